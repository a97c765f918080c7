// Small charts for the model tests, and single transitions to append.
#pragma once

#include <initializer_list>
#include <utility>

#include "chart_builder.h"
#include "chart_invariants.h"
#include "vlm_norm.h"

inline vlm_tpen_transition arc(int source, int target, const String& condition = "") {
    vlm_tpen_transition t(source, target, 0, 0);
    t.modif_receptivite(condition);
    return t;
}

// States "S0", "S1", ... then the transitions (source, target), through
// the shared builder, checking the invariants after each append.
inline void build_chart(vlm_tpen_fichier& c, int kind, int states,
                        std::initializer_list<std::pair<int, int>> arcs) {
    c.def_modele(kind);
    velmor_test::ChartBuilder build(c);
    build.after_each = [](const vlm_tpen_fichier& chart) { EXPECT_CHART_OK(chart); };
    for (int i = 0; i < states; ++i) build.state("S" + std::to_string(i));
    for (const auto& a : arcs) build.trans(a.first, a.second);
}

inline std::list<std::list<int>> L(std::initializer_list<std::list<int>> l) { return l; }
