// The charts the editor opens during a run, written into the scratch
// folder: states far from the origin, long texts and "@" texts (with bytes
// above 127), thousands of states, and small random ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace random_gui {

struct ChartOptions {
    int big_states = 3000;
    bool parity = false;  // also the chart whose check takes the parity of 18 inputs
};

// Writes the charts into `folder` (which exists); their names relative to
// it. Throws std::runtime_error when one cannot be written.
std::vector<std::string> write_charts(const std::string& folder, uint32_t seed,
                                      const ChartOptions& options);

}  // namespace random_gui
