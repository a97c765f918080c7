// Construction, hand-over, clearing, model kind and the reader's hand-over.
#include <utility>

#include "vlm_norm.h"

namespace {
// Builds a chart model from the reader's lists, hands one model over to another, empties it and
// sets its model kind. Each list passed by pointer is copied into a vector table in the same
// order, and a null pointer gives an empty table. The move constructor goes through swap_contents,
// which exchanges the members one by one. The parse calls replace the states or the transitions
// wholesale without touching the other tables.
template <class T>
std::vector<T> to_table(const std::list<T>* l) {
    if (!l) return {};
    return std::vector<T>(l->begin(), l->end());
}
// The transition capacity that clear() restores.
constexpr int initial_transition_capacity = 8;
}  // namespace

vlm_tpen_fichier::vlm_tpen_fichier() = default;

// States, transitions and sub-charts are not given here and keep their defaults. A null module
// name gives an empty name.
vlm_tpen_fichier::vlm_tpen_fichier(const String* module_name, int model_kind,
                                   const std::list<String>* types,
                                   const std::list<vlm_declaration_variables>* inputs,
                                   const std::list<vlm_declaration_variables>* sensors,
                                   const std::list<vlm_declaration_variables>* outputs,
                                   const std::list<vlm_declaration_variables>* locals,
                                   const std::list<vlm_declaration_variables>* variables,
                                   const std::list<vlm_declaration_progs>* progs,
                                   const std::list<vlm_declaration_functions>* functions,
                                   const std::list<vlm_declaration_constants>* constants,
                                   const std::list<vlm_declaration_pres>* pres,
                                   const std::list<String>* actions)
    : table_types(to_table(types)),
      table_inputs(to_table(inputs)),
      table_outputs(to_table(outputs)),
      table_locals(to_table(locals)),
      table_variables(to_table(variables)),
      table_sensors(to_table(sensors)),
      table_progs_externes(to_table(progs)),
      table_fonctions(to_table(functions)),
      table_constantes(to_table(constants)),
      table_pres(to_table(pres)),
      table_actions(to_table(actions)),
      nom_module(module_name ? *module_name : String()),
      modele(model_kind) {}

// Starts from the class's default members and swaps them with the source, so the source is left
// holding those defaults.
vlm_tpen_fichier::vlm_tpen_fichier(vlm_tpen_fichier&& source) noexcept { swap_contents(source); }

vlm_tpen_fichier::~vlm_tpen_fichier() = default;

// Each member is listed by hand. A member left out here keeps its default in a moved-to model and
// stays behind in the source.
void vlm_tpen_fichier::swap_contents(vlm_tpen_fichier& o) noexcept {
    using std::swap;
    swap(table_etats, o.table_etats);
    swap(table_transitions, o.table_transitions);
    swap(capacite_transitions, o.capacite_transitions);
    swap(composantes, o.composantes);
    swap(table_types, o.table_types);
    swap(table_inputs, o.table_inputs);
    swap(table_outputs, o.table_outputs);
    swap(table_locals, o.table_locals);
    swap(table_variables, o.table_variables);
    swap(table_sensors, o.table_sensors);
    swap(table_progs_externes, o.table_progs_externes);
    swap(table_fonctions, o.table_fonctions);
    swap(table_constantes, o.table_constantes);
    swap(table_pres, o.table_pres);
    swap(table_actions, o.table_actions);
    swap(nom_module, o.nom_module);
    swap(modele, o.modele);
    swap(encapsulation, o.encapsulation);
}

// The module name, model kind and encapsulation survive a clear. Only the tables and the capacity
// are reset.
void vlm_tpen_fichier::clear() {
    table_etats.clear();
    table_transitions.clear();
    capacite_transitions = initial_transition_capacity;
    // Sub-charts name states; with no state left none may remain.
    composantes.clear();
    table_types.clear();
    table_inputs.clear();
    table_outputs.clear();
    table_locals.clear();
    table_variables.clear();
    table_sensors.clear();
    table_progs_externes.clear();
    table_fonctions.clear();
    table_constantes.clear();
    table_pres.clear();
    table_actions.clear();
}

void vlm_tpen_fichier::select_modele(int m) {
    modele = m;
    // A kind that keeps sub-charts must not carry ones made under another kind.
    update_simple_connexite();
}
void vlm_tpen_fichier::def_modele(int m) { vlm_tpen_fichier::select_modele(m); }
int vlm_tpen_fichier::mon_modele() const { return modele; }

// Replaces the states wholesale. The transitions and sub-charts are left untouched.
void vlm_tpen_fichier::parse_etats(const std::list<vlm_tpen_etat>* states) {
    table_etats = to_table(states);
}

void vlm_tpen_fichier::parse_transitions(const std::list<vlm_tpen_transition>* transitions) {
    parse_transitions(to_table(transitions));
}

void vlm_tpen_fichier::parse_etats(std::vector<vlm_tpen_etat>&& states) {
    table_etats = std::move(states);
}

// Capacity only grows to match: 20 transitions over a capacity of 8 set it to 20, while 5 leave it
// at 8. Unlike add_fin_transition, no state links are made and the sub-charts are not updated.
void vlm_tpen_fichier::parse_transitions(std::vector<vlm_tpen_transition>&& transitions) {
    table_transitions = std::move(transitions);
    const int n = nbr_transitions();
    if (n >= capacite_transitions) capacite_transitions = n;
}
