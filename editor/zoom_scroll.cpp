/*
 * Turns one zoom press into a new table index with the factor that the slider values are
 * multiplied by, and slider values into a clamped integer offset; neither function keeps state.
 */
#include "zoom_scroll.h"

#include <limits>

namespace velmor {

ZoomStep zoom_step(int index, int delta) {
    const int last = static_cast<int>(zoom_steps.size()) - 1;
    // An index outside the table also stays as it is, with factor 1.
    if (index < 0 || index > last) return {index, 1.0, false};
    const int next = index + delta;
    if (delta == 0 || next < 0 || next > last) return {index, 1.0, false};
    // From index 6 (scale 30) by +1: index 7, factor 40 / 30, about 1.333.
    return {next, static_cast<double>(zoom_steps[next]) / zoom_steps[index], true};
}

int scroll_offset(double coarse, double fine) {
    const double sum = coarse + fine;
    // Values scaled by many zoom presses must not overflow the conversion.
    if (!(sum > static_cast<double>(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (!(sum < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return static_cast<int>(sum);
}

}  // namespace velmor
