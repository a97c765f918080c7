// One pass over a chart's transitions that the writers then look up, so an
// export costs time in proportion to the chart's size rather than to the
// product of its states (or sub-charts) and transitions.
#pragma once

#include <vector>

class vlm_tpen_fichier;

namespace velmor {

struct chart_index {
    explicit chart_index(const vlm_tpen_fichier& chart);
    // Per state: the sub-charts that list it, in increasing number, each
    // with the number of times it lists the state.
    struct listing {
        int sub_chart;
        int times;
    };
    std::vector<std::vector<listing>> listings;
    // Per sub-chart: the transitions whose source or target is one of its
    // states, in increasing index order.
    std::vector<std::vector<int>> touching;
    // Per state: the transitions leaving it / entering it, in index order.
    std::vector<std::vector<int>> leaving;
    std::vector<std::vector<int>> entering;

    // How many times sub-chart j lists state s (0 for a state outside the table).
    int times_listed(int s, int j) const;
};

}  // namespace velmor
