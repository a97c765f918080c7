/*
 * Cuts each figure to the top clip before the inner target draws it, and keeps its own stack of
 * clip areas beside the inner target's so that visible() can answer at once. push_clip meets the
 * new box with the current top and pushes the common part both here and in the inner target, and
 * pop_clip pops both, so pushes and pops must pair. Each shape first drops what cannot meet the
 * visible area and passes a box judged safe straight through. Otherwise it breaks the figure into
 * lines, filled rows or text pieces for the inner target to draw.
 */
#include "OFL_clipping_drawing.h"

#include <algorithm>

#include "OFL_clip.h"
#include "OFL_clip_text.h"

namespace {
// The toolkit's alignment of a piece of text: from the box's top left.
constexpr unsigned align_top_left = 1 | 4;
}  // namespace

// With no clip pushed, the inner target's own visible area is the top, so the first push is met
// with the window's bounds.
OFL_area OFL_clipping_drawing::visible() { return clips.empty() ? in.visible() : clips.back(); }

void OFL_clipping_drawing::push_clip(int x, int y, int w, int h) {
    // Negative sizes are raised to zero, so a reversed box gives an empty clip rather than a
    // negative area.
    const OFL_area c = ofl_intersection(visible(), {x, y, std::max(w, 0), std::max(h, 0)});
    clips.push_back(c);
    in.push_clip(c.x, c.y, c.w, c.h);
}

void OFL_clipping_drawing::pop_clip() {
    // An extra pop leaves the local stack empty but is still handed on, so the inner target sees
    // every pop the caller makes.
    if (!clips.empty()) clips.pop_back();
    in.pop_clip();
}

void OFL_clipping_drawing::line(int x1, int y1, int x2, int y2) {
    // The pen width goes with the cut, and nothing is drawn when the helper yields no segment.
    if (const auto l = ofl_clipped_line({x1, y1, x2, y2}, visible(), line_width))
        in.line(l->x1, l->y1, l->x2, l->y2);
}

void OFL_clipping_drawing::rect(int x, int y, int w, int h) {
    // Outlines are tested with a margin of line_width + 1, while rectf tests with none.
    if (w <= 0 || h <= 0 || !ofl_box_meets(x, y, w, h, visible(), line_width + 1.0)) return;
    if (ofl_box_safe(x, y, w, h)) return in.rect(x, y, w, h);
    // A box that is not safe is drawn as its four edges through line(), so each edge is cut on its
    // own.
    for (const OFL_line& e : ofl_rect_edges(x, y, w, h)) line(e.x1, e.y1, e.x2, e.y2);
}

void OFL_clipping_drawing::rectf(int x, int y, int w, int h) {
    const OFL_area v = visible();
    if (w <= 0 || h <= 0 || !ofl_box_meets(x, y, w, h, v, 0)) return;
    if (ofl_box_safe(x, y, w, h)) return in.rectf(x, y, w, h);
    // A far filled box is replaced by its common part with the visible area.
    const OFL_area c = ofl_intersection(v, {x, y, w, h});
    in.rectf(c.x, c.y, c.w, c.h);
}

void OFL_clipping_drawing::arc_lines(int x, int y, int w, int h, double a1, double a2,
                                     const OFL_area& v) {
    // Each polyline is drawn as consecutive segments through line(), which cuts them again to the
    // top clip.
    for (const std::vector<OFL_pixel>& p : ofl_arc_polylines(x, y, w, h, a1, a2, v))
        for (size_t i = 1; i < p.size(); ++i) line(p[i - 1].x, p[i - 1].y, p[i].x, p[i].y);
}

void OFL_clipping_drawing::arc(int x, int y, int w, int h, double a1, double a2) {
    const OFL_area v = visible();
    if (w <= 0 || h <= 0 || !ofl_box_meets(x, y, w, h, v, line_width + 1.0)) return;
    if (ofl_box_safe(x, y, w, h)) return in.arc(x, y, w, h, a1, a2);
    arc_lines(x, y, w, h, a1, a2, v);
}

void OFL_clipping_drawing::pie(int x, int y, int w, int h, double a1, double a2) {
    const OFL_area v = visible();
    if (w <= 0 || h <= 0 || !ofl_box_meets(x, y, w, h, v, line_width + 1.0)) return;
    if (ofl_box_safe(x, y, w, h)) return in.pie(x, y, w, h, a1, a2);
    // The toolkit fills the sector and draws its arc.
    for (const OFL_area& r : ofl_pie_spans(x, y, w, h, a1, a2, v)) in.rectf(r.x, r.y, r.w, r.h);
    arc_lines(x, y, w, h, a1, a2, v);
}

void OFL_clipping_drawing::text(const char* s, int x, int y, int w, int h, unsigned align) {
    const OFL_area v = visible();
    // The fate is judged with the inner target's measures, so the widths match the target that
    // draws.
    switch (ofl_text_fate(s, x, y, w, h, align, in, v)) {
        case OFL_text_fate::hidden: return;
        case OFL_text_fate::as_is: return in.text(s, x, y, w, h, align);
        case OFL_text_fate::cut: break;
    }
    const int height = in.line_height();
    // Each piece is already placed as the requested alignment would place it, so it is drawn
    // top-left in a box one line high.
    for (const OFL_text_piece& p : ofl_text_pieces(s, x, y, w, h, align, in, v))
        in.text(p.text.c_str(), p.x, p.top, p.w, height, align_top_left);
}
