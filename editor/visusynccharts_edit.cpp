// The Edit mode's dialogs: an element edited on a copy, the chart changed
// only by an OK.
#include "visusynccharts.h"

bool visusynccharts::edit_state_dialog(int i) {
    if (!valid_state(i) || !user.edit_state) return false;
    vlm_tpen_etat copy = table_etats[i];
    // The dialog runs the toolkit's loop: the chart is checked again after.
    if (user.edit_state(window, *this, copy) != 1 || !valid_state(i)) return false;
    table_etats[i] = copy;
    homogenise_boucles_etat(i);
    internal_raj_actions();
    return true;
}

bool visusynccharts::edit_transition_dialog(int t) {
    if (!valid_transition(t) || !user.edit_transition) return false;
    vlm_tpen_transition copy = table_transitions[t];
    if (user.edit_transition(window, *this, copy) != 1 || !valid_transition(t)) return false;
    replace_transition(t, copy);
    internal_raj_actions();
    return true;
}
