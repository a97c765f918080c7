// The chart model: one chart with its states, transitions, declaration
// tables, module name, model kind and sub-charts.
//
// Elements are identified by their index in their table; deleting a state,
// a transition or an action renumbers every reference above it.
// The model kind is one of the model_* values of chart_kinds.h.
#pragma once

#include <iosfwd>
#include <list>
#include <set>
#include <vector>

#include "Stringpp.h"
#include "bounded_input.h"
#include "chart_kinds.h"
#include "vlm_declarations.h"
#include "vlm_run_instance.h"
#include "vlm_tpen_etat.h"
#include "vlm_tpen_transition.h"

// Decision diagrams (bdd/) that the analyses below take; those members are
// defined in generators/, which this library does not link.
class bddpp_manager;
class bdd;

class vlm_tpen_fichier {
public:
    // Empty chart: kind model_none, module "", no states, no transitions,
    // transition capacity 8, every table empty.
    vlm_tpen_fichier();
    // The reader's constructor: each list becomes its table in list order
    // (a null pointer gives an empty table); states and transitions come
    // later through parse_etats / parse_transitions.
    vlm_tpen_fichier(const String* module_name, int model_kind, const std::list<String>* types,
                     const std::list<vlm_declaration_variables>* inputs,
                     const std::list<vlm_declaration_variables>* sensors,
                     const std::list<vlm_declaration_variables>* outputs,
                     const std::list<vlm_declaration_variables>* locals,
                     const std::list<vlm_declaration_variables>* variables,
                     const std::list<vlm_declaration_progs>* progs,
                     const std::list<vlm_declaration_functions>* functions,
                     const std::list<vlm_declaration_constants>* constants,
                     const std::list<vlm_declaration_pres>* pres, const std::list<String>* actions);
    // Takes over every table of a loaded chart; the source is left an empty
    // chart (as default-constructed), safe to use or destroy.
    vlm_tpen_fichier(vlm_tpen_fichier&& source) noexcept;
    // A chart is never copied implicitly.
    vlm_tpen_fichier(const vlm_tpen_fichier&) = delete;
    vlm_tpen_fichier& operator=(const vlm_tpen_fichier&) = delete;
    vlm_tpen_fichier& operator=(vlm_tpen_fichier&&) = delete;
    virtual ~vlm_tpen_fichier();

    // Removes every state, transition, sub-chart and table entry; module
    // name, kind and encapsulation flag stay; transition capacity back to 8.
    void clear();

    // ---- identity ----
    String mon_nom_module() const { return nom_module; }
    void def_nom_module(const String& n) { nom_module = n; }
    // Set the model kind; a kind other than model_basic_automaton and
    // model_none recomputes the sub-charts.
    virtual void select_modele(int m);
    virtual int mon_modele() const;
    virtual void def_modele(int m);
    void set_encapsulation() { encapsulation = 1; }
    int encapsulated() const { return encapsulation; }

    // ---- reader hand-over ----
    // States copied in list order (null: none); sub-charts untouched.
    void parse_etats(const std::list<vlm_tpen_etat>* states);
    // Transitions copied in list order; when they do not fit below the
    // capacity, the capacity becomes their number.
    void parse_transitions(const std::list<vlm_tpen_transition>* transitions);
    // The same, taking the reader's tables over without a copy.
    void parse_etats(std::vector<vlm_tpen_etat>&& states);
    void parse_transitions(std::vector<vlm_tpen_transition>&& transitions);

    // ---- appends (each appends a copy) ----
    // Also appends the sub-chart (new index), whatever the kind.
    void add_fin_etat(const vlm_tpen_etat& e);
    // Doubles the capacity when full; records the transition in its source's
    // outgoing and its target's incoming list (valid indices only);
    // recomputes the sub-charts.
    void add_fin_transition(const vlm_tpen_transition& t);
    void add_fin_input(const vlm_declaration_variables& v);
    void add_fin_local(const vlm_declaration_variables& v);
    void add_fin_output(const vlm_declaration_variables& v);
    void add_fin_pre(const vlm_declaration_pres& p);
    void add_fin_action(const String& a);
    void add_fin_progs_externes(const vlm_declaration_progs& p);
    // Append only when no type name equals it.
    void add_type(const char* t);
    void add_type(const String& t);
    // Index of the first module of that name; when none, appends the module
    // (path ".", file and module name = name, empty lists) and returns its index.
    int ident_et_add_prog_externe(const String& name);

    // ---- deletions and replacements ----
    // Deletes state i and every transition attached to it, renumbers, rebuilds
    // the lists and the sub-charts. Out of range: one line on stderr, no change.
    void sup_etat(int i);
    // Deletes transition j, renumbers, rebuilds. Out of range: one line on
    // stderr, no change.
    void sup_transition(int j);
    // Deletes action text a (nothing may refer to it) and renumbers the
    // references above it; out of range: nothing.
    void sup_action(int a);
    void sup_output(int k);  // out of range: nothing
    void efface_table_inputs() { table_inputs.clear(); }
    void efface_table_locals() { table_locals.clear(); }
    // Replaces transition j when source and target are the same; otherwise
    // one line on stderr. Out of range: nothing.
    void replace_transition(int j, const vlm_tpen_transition& t);
    // replace_action(old, new) on every state, then every transition.
    void replace_action(int old_a, int new_a);
    // Deletes every action text that no state and no transition refers to;
    // references keep naming the same texts.
    void internal_raj_actions();

    // ---- maintenance ----
    // Rebuilds every state's incoming and outgoing lists (transition order).
    void internal_raj_pre_post_transitions();
    void raj_pre_post_transitions();
    // Recomputes the sub-charts, except for model_basic_automaton and
    // model_none, which never do.
    void update_simple_connexite();
    // Light Esterel and SyncCharts: a state running a module gets
    // max(1, name length / 3.4) (a run index outside the module table
    // counts as 1); other kinds: 1.
    void normalise_diametre_etats();
    // Spreads the self-loops of state s around it; out of range: nothing.
    void homogenise_boucles_etat(int s);
    // A basic automaton only: adds a "bootstate" in front of the initial
    // transitions.
    // Other kinds, or no initial transition: a line on stderr, exit status 1.
    void add_bootstate();

    // ---- counts and tables (the tables are the model's own) ----
    int nbr_etats() const { return static_cast<int>(table_etats.size()); }
    const std::vector<vlm_tpen_etat>& ma_table_etats() const { return table_etats; }
    int nbr_transitions() const { return static_cast<int>(table_transitions.size()); }
    const std::vector<vlm_tpen_transition>& ma_table_transitions() const {
        return table_transitions;
    }
    int nbr_types() const { return static_cast<int>(table_types.size()); }
    const std::vector<String>& ma_table_types() const { return table_types; }
    int nbr_inputs() const { return static_cast<int>(table_inputs.size()); }
    const std::vector<vlm_declaration_variables>& ma_table_inputs() const { return table_inputs; }
    int nbr_outputs() const { return static_cast<int>(table_outputs.size()); }
    const std::vector<vlm_declaration_variables>& ma_table_outputs() const { return table_outputs; }
    int nbr_locals() const { return static_cast<int>(table_locals.size()); }
    const std::vector<vlm_declaration_variables>& ma_table_locals() const { return table_locals; }
    int nbr_progs_externes() const { return static_cast<int>(table_progs_externes.size()); }
    const std::vector<vlm_declaration_progs>& ma_table_progs_externes() const {
        return table_progs_externes;
    }
    int nbr_actions() const { return static_cast<int>(table_actions.size()); }
    const std::vector<String>& ma_table_actions() const { return table_actions; }
    // Counts of the tables the queries above do not cover.
    int nbr_sensors() const { return static_cast<int>(table_sensors.size()); }
    int nbr_variables() const { return static_cast<int>(table_variables.size()); }
    int nbr_fonctions() const { return static_cast<int>(table_fonctions.size()); }
    int nbr_constantes() const { return static_cast<int>(table_constantes.size()); }
    int nbr_pres() const { return static_cast<int>(table_pres.size()); }

    // ---- getters by index: out of range writes two lines on stderr ----
    String nom_input(int i) const;                 // fallback "?"
    String type_input(int i) const;                // fallback "?"
    String nom_output(int i) const;                // fallback "?"
    String type_output(int i) const;               // fallback "?"
    String nom_local(int i) const;                 // fallback "?"
    String type_local(int i) const;                // fallback "?"
    String nom_module_prog_externe(int i) const;   // fallback "?"
    String nom_fichier_prog_externe(int i) const;  // fallback "?"
    String chemin_prog_externe(int i) const;       // fallback "?"
    String action(int i) const;                    // fallback "?"
    String nom_etat(int i) const;                  // the label; fallback ""
    String receptivite_transition(int i) const;    // fallback ""
    // Number of actions of state s; out of range: two lines, 0.
    int nbr_actions(int s) const;

    // ---- lookups by name: -1 (no_state for a state) when nothing matches ----
    int ident_etat(const String& name) const;  // first state with that label
    int ident_output(const char* name) const;
    int ident_output(const String& name) const;
    int ident_local(const char* name) const;
    int ident_local(const String& name) const;
    int ident_action(const String& text) const;
    // Names of the inputs of that type, sorted, without repeats.
    std::set<String> ens_entrees(const String& type) const;
    int nbr_inputs_bool() const;  // inputs whose type is exactly "bool"

    // ---- graph queries ----
    // States that are the source of no transition, increasing.
    std::list<int> liste_etats_puits() const;
    // Sources of s's incoming transitions in list order (repeats kept);
    // empty when s is not a state.
    std::list<int> ident_etats_pre(int s) const;
    // Targets of s's outgoing transitions, likewise.
    std::list<int> ident_etats_post(int s) const;

    // ---- sub-charts and extents ----
    int nombre_SC() const { return static_cast<int>(composantes.size()); }
    std::list<int> SC_liste_etats(int k) const;  // empty when out of range
    // One value per sub-chart, in sub-chart order: the box around its states
    // and the transitions touching them, with a margin of 0.5.
    std::list<double> SC_xmax() const;
    std::list<double> SC_ymax() const;
    std::list<double> SC_xmin() const;
    std::list<double> SC_ymin() const;
    double largueur_max() const;  // greatest state x (>= 0) plus 10
    double hauteur_max() const;   // greatest state y (>= 0)

    // ---- model-file writer (defined in model/ by the model-file code) ----
    // Writes the whole chart to path with that module name. The chart is
    // first checked against what the reader can read back (bare words,
    // keywords, '"' in quoted texts, a model kind set, indices in range);
    // the file is written beside the target and renamed over it only when
    // complete. Returns false, with the reason in *why (when given) and any
    // existing file untouched, when the chart breaks a limit or a write fails.
    // `bounds` bound the waits of a path that is not a regular file (a
    // FIFO's reader, room in it, the whole write): the editor's writes
    // never hang.
    bool put_vlm(const String& path, const String& module_name, String* why = nullptr,
                 const velmor::WaitBounds& bounds = velmor::without_end);
    // ---- end model-file writer ----

    // ---- condition utilities and debug dump ----
    // Every whole-word occurrence of name in every condition becomes "1".
    void element_neutre_transitions(String const& name);
    // 1 when the text is one well-formed condition over the inputs, locals,
    // pres, numbers, "1", "0" and "tick" (token level only), else 0.
    int expression_valide(String const& text) const;
    // Debug dump of the whole model.
    void put(std::ostream& os) const;
    // ---- end condition utilities and debug dump ----

    // ---- exports and checks (defined in the velmor_generators library) ----
    // The chart writers: each writes the whole file through a temporary file
    // renamed over path when complete. True when the file was written; else
    // false, path untouched, and *why (when given) says what failed.
    // `bounds` bound the waits of a path that is not a regular file, as
    // for put_vlm.
    bool put_le(const String& path, const String& module_name, String* why = nullptr,
                const velmor::WaitBounds& bounds = velmor::without_end) const;
    bool put_strl5(const String& path, const String& module_name, String* why = nullptr,
                   const velmor::WaitBounds& bounds = velmor::without_end) const;
    bool put_xfig(const String& path, const String& module_name, String* why = nullptr,
                  const velmor::WaitBounds& bounds = velmor::without_end) const;
    // The Esterel block of state s of sub-chart j; module_name names the
    // terminate signal a final state emits.
    void put_strl5_handling_star(std::ostream& os, int s, int j, const String& module_name) const;
    // A copy of the transition indices, in Esterel priority order.
    std::list<int> sort_transitions_list(const std::list<int>& transitions) const;
    // Determinism check: empties report, appends every finding (parse
    // errors, incomplete and overlapping outgoing conditions of each state
    // under their priorities); 1 when there is none, else 0. Reads only.
    int test_determinisme(String& report) const;
    // Determinism check that completes: every state whose outgoing
    // conditions (priorities from their "<n>" prefixes) leave some input
    // values uncovered gets a self-loop whose condition is exactly that
    // part, appended to the chart. Parse errors and conflicts go to stderr.
    // 1 when nothing failed to parse and nothing conflicts; a chart without
    // model kind: 1, unchanged.
    int test_determinisme_avec_auto_completion();
    // Awaited inputs of each state, from the condition of each transition
    // (by transition index) in manager m and the order index of each input's
    // variable (by input number). Per state (arrays by state index): inputs
    // a leaving transition awaits true / false, the prime implicants of the
    // leaving conditions as sets of literal codes (input n true: n, false:
    // number of inputs + n; constant 1: one empty set, constant 0: none),
    // awaited-true inputs that may be false while the state stays, awaited-
    // false inputs that may be true, and a flag: 1 when those two received
    // nothing and the state or one of its outgoing transitions has an action.
    void construction_awaits_triggers(bddpp_manager* m, bdd const* conditions,
                                      long const* input_index, std::set<int>* awaited_true,
                                      std::set<int>* awaited_false,
                                      std::set<std::set<int>>* implicants,
                                      std::set<int>* true_may_be_false,
                                      std::set<int>* false_may_be_true, int* action_flags) const;
    // ---- end exports and checks ----

    // ---- fields ----
    // Read freely. States, transitions, sub-charts and actions change only
    // through the operations above; the declaration tables may be replaced
    // whole by the table dialogs. Counts are the tables' sizes.
    std::vector<vlm_tpen_etat> table_etats;
    std::vector<vlm_tpen_transition> table_transitions;
    // Reported capacity of the transition table: 8 at construction, doubled
    // when full, never below the number of transitions.
    int capacite_transitions = 8;
    // Sub-charts: weakly connected components by non-initial transitions,
    // each a list of state indices.
    std::list<std::list<int>> composantes;
    std::vector<String> table_types;
    std::vector<vlm_declaration_variables> table_inputs;
    std::vector<vlm_declaration_variables> table_outputs;
    std::vector<vlm_declaration_variables> table_locals;
    std::vector<vlm_declaration_variables> table_variables;
    std::vector<vlm_declaration_variables> table_sensors;
    std::vector<vlm_declaration_progs> table_progs_externes;
    std::vector<vlm_declaration_functions> table_fonctions;
    std::vector<vlm_declaration_constants> table_constantes;
    std::vector<vlm_declaration_pres> table_pres;
    std::vector<String> table_actions;
    String nom_module;
    int modele = velmor::model_none;
    int encapsulation = 0;  // 1: the file carried "Encapsulation:"

private:
    // A basic automaton and a chart without kind never recompute sub-charts.
    bool recomputes_subcharts() const {
        return modele != velmor::model_basic_automaton && modele != velmor::model_none;
    }
    // Exchanges every field with other (the hand-over of the move constructor).
    void swap_contents(vlm_tpen_fichier& other) noexcept;
    // Keeps the sub-charts of a basic automaton or a chart without kind,
    // which are never recomputed, free of a deleted state: its index goes,
    // those above move down one.
    void drop_state_from_composantes(int i);
    // The action lists of every state, then of every transition.
    std::vector<std::list<int>*> action_lists();
};

// ---- model-file loader (defined in model/ by the model-file code) ----
// Reads a model file into a new chart (the caller owns it), writing the
// trace file path + ".log" and "reading " + path on stdout; null when the
// file cannot be read ("FILE NOT FOUND !") or is rejected.
vlm_tpen_fichier* parse(const String& path);
// ---- end model-file loader ----
