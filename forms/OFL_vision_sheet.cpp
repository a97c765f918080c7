// The clipped drawing sheet and the segment hit test.
#include "OFL_vision_sheet.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "symbol_text.h"

namespace {

// The colour of the outline drawn over each filled figure.
constexpr unsigned black = 56;  // FL_BLACK

// Sums of pixel coordinates are formed in 64 bits so that no coordinate a
// caller may pass overflows; the result is pinned to the int range.
int pin(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// m times a sine or cosine, truncated toward zero.
int64_t offset(double m, double f) {
    // Truncated toward zero. NaN gives 0, and the value is bounded to ±1e15 so that the int64
    // conversion is defined.
    const double v = std::trunc(m * f);
    if (!(v == v)) return 0;
    return static_cast<int64_t>(std::clamp(v, -1e15, 1e15));
}

}  // namespace

void OFL_vision_sheet::define(int x, int y, int w, int h, unsigned col) {
    // Bounds are set through resize, then the fill colour.
    resize(x, y, w, h);
    color = col;
}

void OFL_vision_sheet::resize(int x, int y, int w, int h) {
    xmin = x;
    ymin = y;
    // The far corner is kept pinned, so that x + w past INT_MAX becomes INT_MAX.
    xmax = pin(int64_t{x} + w);
    ymax = pin(int64_t{y} + h);
}

bool OFL_vision_sheet::begin() {
    // When nothing is pushed, false tells end to pop nothing, so pushes and pops stay paired.
    if (!active()) return false;
    // The clip is the sheet's box rebuilt from its corners, with both sizes pinned to int.
    out->push_clip(xmin, ymin, pin(int64_t{xmax} - xmin), pin(int64_t{ymax} - ymin));
    return true;
}

void OFL_vision_sheet::end(bool pushed) {
    if (pushed) out->pop_clip();
}

void OFL_vision_sheet::ofl_line(int x1, int y1, int x2, int y2, int col) {
    const bool pushed = begin();
    out->color(static_cast<unsigned>(col));
    out->line(x1, y1, x2, y2);
    end(pushed);
}

void OFL_vision_sheet::ofl_dash_line(int x1, int y1, int x2, int y2, int col) {
    const bool pushed = begin();
    out->color(static_cast<unsigned>(col));
    // Dashed at width 0, then set back to solid so that later lines are solid.
    out->line_style(1, 0);
    out->line(x1, y1, x2, y2);
    out->line_style(0, 0);
    end(pushed);
}

void OFL_vision_sheet::ofl_break_line(int x1, int y1, int x2, int y2, int col) {
    const int64_t X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
    // For the segment (0,0) to (8,0), r is (2,4) and q is (6,−4). The line zigzags through the
    // points a quarter and three quarters along, offset by half its length on opposite sides.
    const int rx = pin((3 * X1 + X2 + 2 * (Y1 - Y2)) / 4);
    const int ry = pin((3 * Y1 + Y2 + 2 * (X2 - X1)) / 4);
    const int qx = pin((X1 + 3 * X2 + 2 * (Y2 - Y1)) / 4);
    const int qy = pin((Y1 + 3 * Y2 + 2 * (X1 - X2)) / 4);
    const bool pushed = begin();
    out->color(static_cast<unsigned>(col));
    out->line(x1, y1, rx, ry);
    out->line(rx, ry, qx, qy);
    out->line(qx, qy, x2, y2);
    end(pushed);
}

void OFL_vision_sheet::ofl_rect(int x, int y, int w, int h, unsigned col) {
    const bool pushed = begin();
    out->color(col);
    out->rect(x, y, w, h);
    end(pushed);
}

void OFL_vision_sheet::ofl_rectf(int x, int y, int w, int h, unsigned col) {
    const bool pushed = begin();
    out->color(col);
    out->rectf(x, y, w, h);
    end(pushed);
}

void OFL_vision_sheet::ofl_rectbound(int x, int y, int w, int h, unsigned col) {
    const bool pushed = begin();
    out->color(col);
    out->rectf(x, y, w, h);
    // Filled first, then outlined in black over the fill.
    out->color(black);
    out->rect(x, y, w, h);
    end(pushed);
}

void OFL_vision_sheet::ofl_circ(int x, int y, int d, unsigned col) {
    const bool pushed = begin();
    out->color(col);
    // A full circle is an arc from 0 to 360 degrees in the d-by-d box whose top left is (x, y).
    out->arc(x, y, d, d, 0, 360);
    end(pushed);
}

void OFL_vision_sheet::ofl_circf(int x, int y, int d, unsigned col) {
    const bool pushed = begin();
    out->color(col);
    out->pie(x, y, d, d, 0, 360);
    end(pushed);
}

void OFL_vision_sheet::ofl_circbound(int x, int y, int d, unsigned col) {
    const bool pushed = begin();
    out->color(col);
    out->pie(x, y, d, d, 0, 360);
    out->color(black);
    out->arc(x, y, d, d, 0, 360);
    end(pushed);
}

void OFL_vision_sheet::ofl_arrowbound(int x1, int y1, int x2, int y2, unsigned col) {
    const int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
    // The square sum in double: the squares of two int differences need not
    // fit in 64 bits.
    const double dxd = static_cast<double>(dx), dyd = static_cast<double>(dy);
    // L is twice the segment's length, and it sizes the pie box whose top left is the tip (x2,
    // y2).
    const int L = pin(static_cast<int64_t>(2 * std::sqrt(dxd * dxd + dyd * dyd)));
    // t is the segment's direction in degrees, and the sector spans the 40 degrees from 160 − t to
    // 200 − t. A segment pointing right has t 0, so the sector runs from 160 to 200.
    const float t = static_cast<float>(std::atan2(dyd, dxd) * 180 / M_PI);
    const bool pushed = begin();
    out->color(col);
    out->pie(x2, y2, L, L, static_cast<double>(160 - t), static_cast<double>(200 - t));
    out->color(black);
    end(pushed);
}

void OFL_vision_sheet::ofl_drw_text(unsigned align, int x, int y, int w, int h, unsigned col,
                                    int size, int face, const char* text) {
    const bool pushed = begin();
    out->font(face, size);
    out->color(col);
    // Made safe before the target lays it out, so that its clipping measures
    // what the toolkit draws.
    const String safe = velmor::symbol_safe_text(text ? text : "");
    // A null text stays null for the target. Any other is passed in its symbol-safe form.
    out->text(text ? safe.c_str() : nullptr, x, y, w, h, align);
    end(pushed);
}

void OFL_vision_sheet::ofl_drw_String(unsigned align, int x, int y, int w, int h, unsigned col,
                                      int face, int size, const String& text) {
    // size and face change places here, because ofl_drw_text takes size before face.
    ofl_drw_text(align, x, y, w, h, col, size, face, text.c_str());
}

void OFL_vision_sheet::ofl_drw_arrow_line(int x1, int y1, int x2, int y2, int len, double a,
                                          int col) {
    const double m = len;
    const int64_t X2 = x2, Y2 = y2;
    int64_t h1x, h1y, h2x, h2y;
    // Vertical and horizontal segments are handled apart, since the slope below divides by x2 −
    // x1.
    if (x1 == x2) {
        // Pointing down: strokes above the tip; up (or no length): below.
        const int64_t sx = offset(m, std::sin(a));
        const int64_t cy = y1 < y2 ? -offset(m, std::cos(a)) : offset(m, std::cos(a));
        h1x = X2 - sx;
        h2x = X2 + sx;
        h1y = h2y = Y2 + cy;
    } else if (y1 == y2) {
        // A horizontal segment pointing right puts both strokes left of the tip, spread ±m·sin(a)
        // above and below it.
        const int64_t cx = x2 > x1 ? -offset(m, std::cos(a)) : offset(m, std::cos(a));
        const int64_t sy = offset(m, std::sin(a));
        h1x = h2x = X2 + cx;
        h1y = Y2 - sy;
        h2y = Y2 + sy;
    } else {
        const double theta = std::atan(static_cast<double>(int64_t{y2} - y1) /
                                       static_cast<double>(int64_t{x2} - x1));
        // For (0,0) to (10,10) with m 10 and a π/4, theta is π/4 and sign is −1, so the strokes
        // start at (0,10) and (10,0).
        const int64_t sign = x2 > x1 ? -1 : 1;
        h1x = X2 + sign * offset(m, std::cos(theta - a));
        h1y = Y2 + sign * offset(m, std::sin(theta - a));
        h2x = X2 + sign * offset(m, std::cos(theta + a));
        h2y = Y2 + sign * offset(m, std::sin(theta + a));
    }
    const bool pushed = begin();
    out->color(static_cast<unsigned>(col));
    // The offsets stay in 64 bits until here, then are pinned to int for drawing.
    out->line(pin(h1x), pin(h1y), x2, y2);
    out->line(pin(h2x), pin(h2y), x2, y2);
    out->line(x1, y1, x2, y2);
    end(pushed);
}

// Returns 1 when the point lies within tol of the segment. A slanted segment needs the point
// inside its bounding box and a perpendicular distance below tol.
int point_dans_segment(double px, double py, double x1, double y1, double x2, double y2,
                       double tol) {
    const double eps = 1e-10;
    const bool spans_x = std::fabs(x1 - x2) > eps;
    const bool spans_y = std::fabs(y1 - y2) > eps;
    const bool in_x = std::min(x1, x2) <= px && px <= std::max(x1, x2);
    const bool in_y = std::min(y1, y2) <= py && py <= std::max(y1, y2);
    if (spans_x && spans_y) {
        if (!in_x || !in_y) return 0;
        const double len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
        // The distance is the cross product divided by the length. The test is strict, so a
        // distance equal to tol does not count.
        return len > eps && std::fabs((px - x1) * (y1 - y2) - (py - y1) * (x1 - x2)) / len < tol;
    }
    // A segment flat in y needs px inside its x range and py within tol of y1. Otherwise the test
    // is made along y, and a segment that is a single point matches only a py exactly equal to y1.
    if (spans_x) return in_x && std::fabs(py - y1) < tol;
    return in_y && std::fabs(px - x1) < tol;
}
