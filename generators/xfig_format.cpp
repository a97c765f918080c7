/*
 * Converts chart coordinates and texts into the forms that the xfig writers print.
 */
#include "xfig_format.h"

#include <climits>
#include <cmath>

namespace velmor {

const char* const xfig_text_left = "4 0 0 50 -1 0 24 0.0000 4 135 780 ";
const char* const xfig_text_centered = "4 1 0 50 -1 0 24 0.0000 4 135 780 ";

// For example, 1234.9 gives 1234, -0.7 gives 0, and 1e12 gives INT_MAX.
int xfig_int(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

String xfig_text(const String& text) {
    String out;
    // For example, a\b becomes a\\b.
    for (char c : text) {
        if (c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace velmor
