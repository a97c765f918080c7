// Charts generated for the benchmarks: every state has 2 to 10 outgoing
// transitions whose conditions are small sums of products over a few of
// the chart's inputs, with priorities drawn among none, 1 to 10 and Default.
#pragma once

#include <vector>

#include "vlm_norm.h"

struct generated_workload {
    int inputs;                      // named i0, i1, ...
    std::vector<String> conditions;  // in transition order
    std::vector<int> sources;
    std::vector<int> priorities;
};

// Same seed, same workload.
generated_workload generate_workload(int states, int inputs, unsigned seed);
// A SyncCharts chart holding the workload.
void build_chart(generated_workload const& w, int states, vlm_tpen_fichier& chart);
