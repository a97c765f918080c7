// Builds small charts for the model tests through the chart's own appends,
// checking the chart's invariants after each one.
#pragma once

#include <initializer_list>
#include <utility>

#include "chart_invariants.h"
#include "vlm_norm.h"

inline vlm_tpen_transition arc(int source, int target, const String& condition = "") {
    vlm_tpen_transition t(source, target, 0, 0);
    t.modif_receptivite(condition);
    return t;
}

inline void build_chart(vlm_tpen_fichier& c, int kind, int states,
                        std::initializer_list<std::pair<int, int>> arcs) {
    c.def_modele(kind);
    for (int i = 0; i < states; ++i) {
        vlm_tpen_etat e;
        e.replace_nom("S" + std::to_string(i));
        c.add_fin_etat(e);
        EXPECT_CHART_OK(c);
    }
    for (const auto& a : arcs) {
        c.add_fin_transition(arc(a.first, a.second));
        EXPECT_CHART_OK(c);
    }
}

inline std::list<std::list<int>> L(std::initializer_list<std::list<int>> l) { return l; }
