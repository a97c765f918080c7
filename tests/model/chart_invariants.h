// Checks the invariants every edit of a chart must keep:
// - each state's incoming and outgoing lists equal a rebuild from the
//   transition table, in transition order;
// - every index in the sub-charts is a state, named at most once;
// - for the kinds that keep sub-charts (all but model_basic_automaton and
//   model_none), each state is in exactly
//   one sub-chart and two states share one exactly when non-initial
//   transitions join them (checked against a union-find of our own);
// - the reported transition capacity is never below the count.
#pragma once

#include <gtest/gtest.h>

#include <list>
#include <numeric>
#include <sstream>
#include <vector>

#include "vlm_norm.h"

inline ::testing::AssertionResult chart_invariants(const vlm_tpen_fichier& c) {
    const int n = c.nbr_etats();
    const auto& ts = c.ma_table_transitions();
    std::vector<std::list<int>> pre(n), post(n);
    for (int j = 0; j < static_cast<int>(ts.size()); ++j) {
        const int s = ts[j].mon_ident_etat_amont(), d = ts[j].mon_ident_etat_aval();
        if (s >= 0 && s < n) post[s].push_back(j);
        if (d >= 0 && d < n) pre[d].push_back(j);
    }
    for (int s = 0; s < n; ++s) {
        const vlm_tpen_etat& e = c.ma_table_etats()[s];
        if (e.mes_transitions_pre() != pre[s])
            return ::testing::AssertionFailure() << "incoming list of state " << s << " is stale";
        if (e.mes_transitions_post() != post[s])
            return ::testing::AssertionFailure() << "outgoing list of state " << s << " is stale";
    }
    std::vector<int> component_of(n, -1);
    int k = 0;
    for (const std::list<int>& comp : c.composantes) {
        for (int s : comp) {
            if (s < 0 || s >= n)
                return ::testing::AssertionFailure()
                       << "sub-chart " << k << " names " << s << ", not a state";
            if (component_of[s] != -1)
                return ::testing::AssertionFailure() << "state " << s << " is in two sub-charts";
            component_of[s] = k;
        }
        ++k;
    }
    if (c.mon_modele() != velmor::model_basic_automaton && c.mon_modele() != velmor::model_none) {
        std::vector<int> root(n);
        std::iota(root.begin(), root.end(), 0);
        auto find = [&](int x) {
            while (root[x] != x) x = root[x] = root[root[x]];
            return x;
        };
        for (const vlm_tpen_transition& t : ts) {
            const int s = t.mon_ident_etat_amont(), d = t.mon_ident_etat_aval();
            if (s >= 0 && s < n && d >= 0 && d < n) root[find(s)] = find(d);
        }
        for (int s = 0; s < n; ++s) {
            if (component_of[s] == -1)
                return ::testing::AssertionFailure() << "state " << s << " is in no sub-chart";
            for (int u = 0; u < s; ++u)
                if ((find(u) == find(s)) != (component_of[u] == component_of[s]))
                    return ::testing::AssertionFailure()
                           << "states " << u << " and " << s << " are split wrongly";
        }
    }
    if (c.capacite_transitions < c.nbr_transitions())
        return ::testing::AssertionFailure() << "capacity below the transition count";
    return ::testing::AssertionSuccess();
}

#define EXPECT_CHART_OK(chart) EXPECT_TRUE(chart_invariants(chart))
