// Where a chart's points are on the main window's canvas: its box from the
// main window's layout and the starting scale from the zoom steps. The GUI
// tests click there (editor_places.h); the display-free tests put their
// chart views in the same box and press at the same places.
#pragma once

#include "editor_layouts.h"
#include "places.h"
#include "zoom_scroll.h"

// A model point (u, v) is drawn at u * scale + x, v * scale + y of the
// canvas's corner (truncated), at the initial scale until the zoom
// changes it.
constexpr Box canvas_box = velmor::layouts::main_window::canvas;
constexpr int start_scale = velmor::initial_scale;
constexpr int canvas_x(double u, int scale = start_scale) {
    return static_cast<int>(u * scale + canvas_box.x);
}
constexpr int canvas_y(double v, int scale = start_scale) {
    return static_cast<int>(v * scale + canvas_box.y);
}
// A point of the canvas that the charts of the tests leave empty.
constexpr Point empty_canvas{700, 450};
// A point of the canvas that shows its background once it is drawn.
constexpr Point canvas_middle{500, 300};
