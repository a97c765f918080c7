// One transition line of the Light Esterel automaton.
#include <iostream>

#include "chart_kinds.h"
#include "chart_lookup.h"
#include "le_generator.h"
#include "vlm_tpen_transition.h"

namespace {
// Maps a transition kind to its arrow text. A suspend transition or an unknown kind still gets an
// arrow, after a warning on standard error; the unknown kind's arrow has no trailing space.
const char* le_arrow(int kind) {
    switch (kind) {
        case velmor::transition_weak: return "weak-> ";
        case velmor::transition_strong: return "strong-> ";
        case velmor::transition_termination: return "normalterm-> ";
        case velmor::transition_suspend:
            std::cerr << "Warning in  vlm_tpen_transition::put_le(): a suspend transition is "
                         "not exportable in le format ...\n";
            return "-> ";
        default:
            std::cerr << "Warning in  vlm_tpen_transition::put_le(): found abnormal "
                         "transition ...\n";
            return "->";
    }
}
}  // namespace

std::ostream& vlm_tpen_transition::put_le(std::ostream& os,
                                          const std::vector<vlm_tpen_etat>& states,
                                          const std::vector<String>& table_actions) const {
    // A transition without a source state is written as initial, and one without a target as
    // final. A transition with neither writes both prefixes and no state names.
    if (ident_etat_amont == velmor::no_state) os << "initial-> ";
    if (ident_etat_aval == velmor::no_state) os << "final-> ";
    if (ident_etat_amont != velmor::no_state)
        os << velmor::state_name_at(states, ident_etat_amont) << " ";
    // priority_default writes "other", priority_none writes nothing, and any other value writes
    // the number.
    if (priorite == velmor::priority_default)
        os << "other ";
    else if (priorite != velmor::priority_none)
        os << priorite << " ";
    // A condition that compares values is wrapped as [value:…], so "x>3" becomes " [value:x>3] ",
    // while a signal s becomes " [s] ".
    if (data_LE_expression(receptivite))
        os << " [value:" << receptivite << "] ";
    else
        os << " [" << receptivite << "] ";
    const char* sep = "/ ";
    for (int a : actions) {
        os << sep << velmor::action_text(table_actions, a);
        sep = ",";
    }
    // The arrow and the target name appear only when there is a target. A final transition already
    // got its "final-> " at the front.
    if (ident_etat_aval != velmor::no_state)
        os << " " << le_arrow(type_trans) << velmor::state_name_at(states, ident_etat_aval);
    // Unlike state lines, these coordinates print in the stream's default format rather than
    // through le_state_coordinate.
    return os << " geometry: <" << x_receptivite << "," << y_receptivite << ">;";
}
