// The main window's canvas, where the display-free tests put their chart
// views as the editor does, at the places of canvas_places.h.
#pragma once

#include <vector>

#include "canvas_places.h"
#include "visusynccharts.h"

// The box as the arguments of a recorded call that covers the whole canvas
// (the fill of a full redraw, a clip).
inline std::vector<int> canvas_args() {
    return {canvas_box.x, canvas_box.y, canvas_box.w, canvas_box.h};
}

// The view draws offscreen into `out`, in the canvas.
inline void draw_in_canvas(visusynccharts& view, OFL_drawing& out) {
    view.draw_offscreen(out, canvas_box.x, canvas_box.y, canvas_box.w, canvas_box.h);
}
