// A seeded generator of random charts, for the write/read property test and
// the loading benchmark.
#pragma once

#include <cstdint>
#include <memory>

#include "vlm_norm.h"

struct RandomChartShape {
    int states = 6;
    int transitions = 10;
    int declarations = 3;     // upper bound of each declaration table's size
    bool with_faults = true;  // now and then an element the writer must refuse
};

std::unique_ptr<vlm_tpen_fichier> random_chart(uint32_t seed, const RandomChartShape& shape);
