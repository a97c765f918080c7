// A state ("star") of a chart. It refers to transitions, actions and its
// external module only by index into the chart's tables, so it can be
// copied, edited in a dialog and written back without any fix-up.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <list>
#include <vector>

#include "Stringpp.h"
#include "chart_kinds.h"
#include "vlm_run_instance.h"

class vlm_declaration_progs;

class vlm_tpen_fichier;

// Sixteen letters A-Z from the model's own 15-bit generator, never reseeded,
// so a run names its states the same way every time.
String vlm_norm_genere_nom();

class vlm_tpen_etat {
public:
    // Kind state_normal, label "", centre (0, 0), diameter 1, no run, new internal name.
    vlm_tpen_etat();
    // Mouse editing: label copied from *label (null: ""), actions copied from
    // *actions when not null; diameter 1, new internal name.
    vlm_tpen_etat(int kind, const String* label, double x, double y, const vlm_run_instance& run,
                  const std::list<int>* actions);
    // Reader: every value from the pointed ones; a null pointer keeps the default.
    vlm_tpen_etat(int kind, const String* label, const double* x, const double* y,
                  const vlm_run_instance* run, const std::list<int>* actions);
    // Copies keep the internal name and both transition lists.
    vlm_tpen_etat(const vlm_tpen_etat&) = default;
    vlm_tpen_etat& operator=(const vlm_tpen_etat&) = default;
    // Moves keep the internal name too; the reader moves every state it builds.
    vlm_tpen_etat(vlm_tpen_etat&&) noexcept = default;
    vlm_tpen_etat& operator=(vlm_tpen_etat&&) noexcept = default;

    // Kind: state_normal ("NS") or state_final ("FS"); any other value converts to "".
    int mon_type() const { return type; }
    void normal() { type = velmor::state_normal; }
    void final() { type = velmor::state_final; }
    String convert_type() const;

    String mon_nom() const { return nom; }
    void replace_nom(const String& n) { nom = n; }
    // The label, or the internal name when the label is empty.
    String un_nom() const;

    double ma_posx() const { return posx; }
    double ma_posy() const { return posy; }
    double mon_diametre() const { return diametre; }
    void change_ma_posx(double x) { posx = x; }
    void change_ma_posy(double y) { posy = y; }
    void change_mon_diametre(double d) { diametre = d; }

    int mon_ident_run() const { return run.ident(); }
    String mes_renomages_param_run() const { return run.renomage(); }
    void change_ident_run(int i) { run.ident(i); }
    void change_renomages_param_run(const String& r) { run.renomage(r); }
    // Adds delta to the module index unless it is no_run.
    void translate_ident_run(int delta);

    // Action indices, in the order the user gave them.
    std::list<int> mes_actions() const { return actions; }
    void add_action(int a) { actions.push_back(a); }
    void efface_actions() { actions.clear(); }
    // Every entry equal to old_a becomes new_a; the order is kept.
    void replace_action(int old_a, int new_a);
    bool existe_action(int a) const;
    // True when a listed action has that text in the table. Writes
    // "ident= <i>" and the table's text on stderr for each entry looked at;
    // entries outside the table are skipped.
    bool existe_action(const std::vector<String>& table, const String& text) const;
    // Adds delta to every entry; the order is kept.
    void translate_ident_actions(int delta);

    // Incoming / outgoing transition indices; the chart keeps them in step
    // with its transition table.
    std::list<int> mes_transitions_pre() const { return transitions_pre; }
    std::list<int> mes_transitions_post() const { return transitions_post; }
    void add_pre_transition(int t) { transitions_pre.push_back(t); }
    void add_post_transition(int t) { transitions_post.push_back(t); }
    void sup_pre_transition(int t);   // removes every occurrence
    void sup_post_transition(int t);  // removes every occurrence
    void clear_pre_post_transitions();

    // ---- model-file writer (defined in model/ by the model-file code) ----
    // One "Star:" item; the chart is not needed for the text.
    std::ostream& put_vlm(std::ostream& os, vlm_tpen_fichier& chart) const;
    // ---- end model-file writer ----

    // ---- exports (defined in the velmor_generators library) ----
    // One state line of the Light Esterel automaton, no line end.
    std::ostream& put_le(std::ostream& os, const std::vector<vlm_declaration_progs>& progs,
                         const std::vector<String>& actions) const;
    // The xfig objects of the state, every line ended.
    std::ostream& put_xfig(std::ostream& os, const std::vector<vlm_declaration_progs>& progs,
                           const std::vector<String>& actions) const;
    // ---- end exports ----

private:
    friend class vlm_tpen_fichier;
    friend bool operator!=(const vlm_tpen_etat&, const vlm_tpen_etat&);
    friend std::ostream& operator<<(std::ostream&, const vlm_tpen_etat&);

    int32_t type = velmor::state_normal;
    double posx = 0;
    double posy = 0;
    double diametre = 1.0;
    String nom;
    // Never written to any file; held inline, as a large chart has millions.
    std::array<char, 16> nom_interne;
    std::list<int> transitions_post;
    std::list<int> transitions_pre;
    vlm_run_instance run;
    std::list<int> actions;
};

// True unless kind, x, y, label, run and action list are all equal
// (diameter, internal name and transition lists take no part).
bool operator!=(const vlm_tpen_etat& a, const vlm_tpen_etat& b);
// Debug form, no final line end.
std::ostream& operator<<(std::ostream& os, const vlm_tpen_etat& e);
