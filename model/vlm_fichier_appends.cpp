// Appends to the chart's tables.
#include <algorithm>

#include "vlm_norm.h"

// Appends states, transitions, declarations and actions at the end of the chart's tables, so
// indices already in use never move. A new state gets its own one-state sub-chart. A new
// transition is linked under its own index into the post list of its upstream state and the pre
// list of its downstream state, and only then are the sub-charts updated. Types are kept without
// duplicates, and external modules are looked up by name and created on first use.
void vlm_tpen_fichier::add_fin_etat(const vlm_tpen_etat& e) {
    table_etats.push_back(e);
    composantes.push_back({nbr_etats() - 1});
}

void vlm_tpen_fichier::add_fin_transition(const vlm_tpen_transition& t) {
    const int j = nbr_transitions();
    // This is a counter reported by the dump. It doubles when full, so 8 becomes 16 at the ninth
    // transition, and std::max lifts a capacity of 0 to 1.
    if (j >= capacite_transitions) capacite_transitions = std::max(1, capacite_transitions * 2);
    table_transitions.push_back(t);
    const int s = t.ident_etat_amont, d = t.ident_etat_aval;
    // An end outside the state table is stored in the transition but linked to no state.
    if (s >= 0 && s < nbr_etats()) table_etats[s].add_post_transition(j);
    if (d >= 0 && d < nbr_etats()) table_etats[d].add_pre_transition(j);
    update_simple_connexite();
}

void vlm_tpen_fichier::add_fin_input(const vlm_declaration_variables& v) {
    table_inputs.push_back(v);
}
void vlm_tpen_fichier::add_fin_local(const vlm_declaration_variables& v) {
    table_locals.push_back(v);
}
void vlm_tpen_fichier::add_fin_output(const vlm_declaration_variables& v) {
    table_outputs.push_back(v);
}
void vlm_tpen_fichier::add_fin_pre(const vlm_declaration_pres& p) { table_pres.push_back(p); }
void vlm_tpen_fichier::add_fin_action(const String& a) { table_actions.push_back(a); }
void vlm_tpen_fichier::add_fin_progs_externes(const vlm_declaration_progs& p) {
    table_progs_externes.push_back(p);
}

// A null text adds nothing.
void vlm_tpen_fichier::add_type(const char* t) {
    if (t) add_type(String(t));
}

// Linear search, so a type already present keeps its first position and is not added again.
void vlm_tpen_fichier::add_type(const String& t) {
    if (std::find(table_types.begin(), table_types.end(), t) == table_types.end())
        table_types.push_back(t);
}

// Returns the index of the first module with this name. Otherwise it appends one whose path is "."
// and whose file and module names are both the name, with empty lists, and returns its new last
// index.
int vlm_tpen_fichier::ident_et_add_prog_externe(const String& name) {
    for (int i = 0; i < nbr_progs_externes(); ++i)
        if (table_progs_externes[i].nom_module() == name) return i;
    table_progs_externes.emplace_back(
        String("."), name, name, std::list<vlm_declaration_variables>(),
        std::list<vlm_declaration_variables>(), std::list<vlm_declaration_variables>());
    return nbr_progs_externes() - 1;
}
