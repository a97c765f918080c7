// Places in a window, in pixels from its top left corner: where a GUI test
// clicks and which pixels it looks at. A box is a widget's box, so that the
// places of a window are taken from the layout it is built from.
#pragma once

#include "widget_box.h"

struct Point {
    int x, y;
};
using Box = velmor::WidgetBox;
// The square of side 2 r + 1 centred on p.
constexpr Box around(Point p, int r = 2) { return {p.x - r, p.y - r, 2 * r + 1, 2 * r + 1}; }
// The middle of a widget, where a click reaches it.
constexpr Point centre(const Box& b) { return {b.x + b.w / 2, b.y + b.h / 2}; }
