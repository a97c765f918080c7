// The charts the editor opens during a run, written into the scratch
// folder: states far from the origin, long texts and "@" texts (with bytes
// above 127), thousands of states, and small random ones.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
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

// Writes at `path` the chart the sequences sent at a person's pace and in a
// burst start from: three states in a row, two transitions between each
// neighbour pair (one bent above, one below) and an initial one. Returns
// the model points where it has something: the states, the bends and the
// transitions' labels.
// Writes at `path` a chart of one state labelled `label` at (3, 3).
void write_one_state_chart(const std::string& path, const std::string& label);

// The row chart's file, relative to the editor's folder.
inline constexpr const char* row_chart = "charts/row.vlm";
std::vector<std::pair<double, double>> write_row_chart(const std::string& path);

}  // namespace random_gui
