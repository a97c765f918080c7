/*
 * Builds the chart_index in two passes. The first records which sub-charts list each state. The
 * second appends each transition to its source's leaving list, its target's entering list, and the
 * touching list of every sub-chart that lists either end.
 */
#include "chart_index.h"

#include <algorithm>

#include "vlm_norm.h"

namespace velmor {

chart_index::chart_index(const vlm_tpen_fichier& c)
    : listings(c.table_etats.size()),
      touching(c.composantes.size()),
      leaving(c.table_etats.size()),
      entering(c.table_etats.size()) {
    const int n = static_cast<int>(c.table_etats.size());
    auto valid = [n](int s) { return s >= 0 && s < n; };
    // j rises in composantes order, so each state's listings stay sorted by sub_chart, which
    // times_listed's binary search requires.
    int j = 0;
    for (const auto& states : c.composantes) {
        for (int s : states) {
            if (!valid(s)) continue;
            // A repeated listing increases times instead of adding an entry. If sub-chart 3 lists
            // {5, 5}, then listings[5] is {3, 2}.
            if (listings[s].empty() || listings[s].back().sub_chart != j)
                listings[s].push_back({j, 0});
            ++listings[s].back().times;
        }
        ++j;
    }
    for (int t = 0; t < c.nbr_transitions(); ++t) {
        const vlm_tpen_transition& tr = c.table_transitions[t];
        const int src = tr.mon_ident_etat_amont(), dst = tr.mon_ident_etat_aval();
        // An end outside the table, such as no_state, is skipped. An initial transition therefore
        // appears only in its target's entering list.
        if (valid(src)) leaving[src].push_back(t);
        if (valid(dst)) entering[dst].push_back(t);
        for (int end : {src, dst}) {
            if (!valid(end)) continue;
            for (const listing& l : listings[end])
                if (touching[l.sub_chart].empty() || touching[l.sub_chart].back() != t)
                    touching[l.sub_chart].push_back(t);
        }
    }
}

int chart_index::times_listed(int s, int j) const {
    if (s < 0 || s >= static_cast<int>(listings.size())) return 0;
    const auto& of = listings[s];
    // A j listed for no state, or one out of range, finds nothing and gives 0.
    auto it = std::lower_bound(of.begin(), of.end(), j,
                               [](const listing& l, int k) { return l.sub_chart < k; });
    return it != of.end() && it->sub_chart == j ? it->times : 0;
}

}  // namespace velmor
