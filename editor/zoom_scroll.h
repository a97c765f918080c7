// The zoom steps of the main window and the arithmetic of its scroll
// sliders, apart from the toolkit so that it is tested without a display.
#pragma once

#include <array>

namespace velmor {

// Pixels per model unit at each zoom step.
constexpr std::array<int, 9> zoom_steps = {5, 8, 10, 15, 20, 25, 30, 40, 50};
constexpr int initial_zoom_index = 6;
// The scale of a new or loaded chart.
constexpr int initial_scale = zoom_steps[initial_zoom_index];

// One press of "-" (delta -1) or "+" (delta +1) from `index`: the new index
// and the factor (new scale / old scale) that the slider values are
// multiplied by; at either end the index stays and the factor is 1.
struct ZoomStep {
    int index;
    double factor;
    bool moved;
};
ZoomStep zoom_step(int index, int delta);

// The scroll sliders' values run from 0 to these pixels: the fine ones' and
// the coarse ones'.
constexpr int fine_scroll_range = 1000;
constexpr int coarse_scroll_range = 10000;

// The scroll offset in pixels of a coarse and a fine slider value: their
// sum, truncated toward zero.
int scroll_offset(double coarse, double fine);

}  // namespace velmor
