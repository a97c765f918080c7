// Small charts for the analyses: boolean inputs, labelled states and
// transitions given by source, target, condition and actions.
#pragma once

#include <list>
#include <vector>

#include "vlm_norm.h"

inline void add_inputs(vlm_tpen_fichier& chart, std::vector<String> const& names)
{
    for (auto const& n : names) chart.add_fin_input(vlm_declaration_variables(String("bool"), n));
}

inline int add_state(vlm_tpen_fichier& chart, String const& label, std::list<int> const& actions = {})
{
    vlm_tpen_etat state(1, &label, 0.0, 0.0, vlm_run_instance(), &actions);
    chart.add_fin_etat(state);
    return chart.nbr_etats() - 1;
}

inline int add_transition(vlm_tpen_fichier& chart, int source, int target, String const& condition,
                          int priority = 0, std::list<int> const& actions = {})
{
    chart.add_fin_transition(vlm_tpen_transition(source, target, 1, 1.0, 1.0, priority, condition, actions));
    return chart.nbr_transitions() - 1;
}
