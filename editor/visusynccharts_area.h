// Rectangles of window pixels that the chart's items cover when drawn, so
// that ending a highlight repaints the area of the item left, and only what
// lies in it, as a full redraw paints it.
#pragma once

#include <limits>

#include "Stringpp.h"

// Edges included; doubles, so that the far corners of any chart overflow
// nothing. A default area is empty and meets nothing; an area with a
// coordinate that is not a number meets everything.
struct visu_area {
    double x0 = std::numeric_limits<double>::infinity();
    double y0 = std::numeric_limits<double>::infinity();
    double x1 = -std::numeric_limits<double>::infinity();
    double y1 = -std::numeric_limits<double>::infinity();

    static visu_area box(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }
    bool meets(const visu_area& o) const {
        return !(x1 < o.x0 || o.x1 < x0 || y1 < o.y0 || o.y1 < y0);
    }
    bool empty() const { return x1 < x0 || y1 < y0; }
    bool known() const { return x0 == x0 && y0 == y0 && x1 == x1 && y1 == y1; }
    // Grows to cover o too.
    void add(const visu_area& o);
    visu_area grown(double margin) const {
        return {x0 - margin, y0 - margin, x1 + margin, y1 + margin};
    }
};

// The area a text may cover when drawn at that size in the box (x, y, w, h),
// centred in it or from its left edge, centred vertically: the box, widened
// and heightened to bounds that no drawing of the text exceeds (a glyph is
// less than a size and a quarter wide, a tab expands to at most eight
// glyphs, a control character or a symbol takes two, a line is less than
// one and a half sizes high).
visu_area visu_text_area(const String& text, int size, double x, double y, double w, double h,
                         bool centred);
