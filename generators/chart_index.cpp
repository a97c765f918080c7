/*
 * Lists each transition under the state it leaves, the state it enters, and every sub-chart
 * holding either end; ends outside the state table are skipped.
 */
#include "chart_index.h"

#include "vlm_norm.h"

namespace velmor {

chart_index::chart_index(const vlm_tpen_fichier& c)
    : touching(c.composantes.size()), leaving(c.table_etats.size()), entering(c.table_etats.size()) {
    const int n = static_cast<int>(c.table_etats.size());
    auto valid = [n](int s) { return s >= 0 && s < n; };
    std::vector<std::vector<int>> sub_charts_of(n);
    int j = 0;
    for (const auto& states : c.composantes) {
        for (int s : states)
            if (valid(s) && (sub_charts_of[s].empty() || sub_charts_of[s].back() != j))
                sub_charts_of[s].push_back(j);
        ++j;
    }
    for (int t = 0; t < c.nbr_transitions(); ++t) {
        const vlm_tpen_transition& tr = c.table_transitions[t];
        const int src = tr.mon_ident_etat_amont(), dst = tr.mon_ident_etat_aval();
        if (valid(src)) leaving[src].push_back(t);
        if (valid(dst)) entering[dst].push_back(t);
        for (int end : {src, dst}) {
            if (!valid(end)) continue;
            for (int k : sub_charts_of[end])
                if (touching[k].empty() || touching[k].back() != t) touching[k].push_back(t);
        }
    }
}

}  // namespace velmor
