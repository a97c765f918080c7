// The fixed metric of targets that draw nowhere.
#include "OFL_drawing.h"

#include "utf8_step.h"

double OFL_drawing::text_width(const char* s, int n) {
    if (n <= 0) return 0;
    return 8.0 * static_cast<double>(velmor::utf8_count({s, static_cast<size_t>(n)}));
}
