// Reads a .fig file with the real fig2dev and checks where its circles land.
#pragma once

#include <string>
#include <vector>

#include "vlm_norm.h"

namespace gentest {

// Converts the .fig to svg and to eps with fig2dev (each run under a time
// limit); returns the svg text, and adds a test failure for any conversion
// that does not end with status 0.
std::string fig2dev_svg(const std::string& fig_path);

// "cx cy r" of every circle of the svg, sorted.
std::vector<std::string> svg_circles(const std::string& svg);
// The same for the chart's states: one circle each, two for a final state.
std::vector<std::string> chart_circles(const vlm_tpen_fichier& chart);

}  // namespace gentest
