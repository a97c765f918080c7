// Clipping in wide pixel coordinates, before a figure reaches the toolkit.
// X carries pixel coordinates as 16-bit integers, so a figure reaching
// beyond them is drawn elsewhere than asked: it is cut here to the visible
// area, keeping its geometry, and only what lies there is sent. No toolkit
// call: every function is plain arithmetic.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "OFL_shown_text.h"

// Coordinates well inside X's 16-bit range: a figure whose coordinates all
// lie within +-ofl_safe_coordinate is sent as it is and X clips it exactly.
constexpr int64_t ofl_safe_coordinate = 16000;
// How far beyond the visible area a cut figure still reaches, so that its
// ends, caps and dash pattern are not seen.
constexpr double ofl_clip_margin = 32;

bool ofl_safe(int64_t v);

// A rectangle by its edges, right and bottom excluded; doubles, so that no
// sum of coordinates overflows.
struct OFL_bounds {
    double x0, y0, x1, y1;
    static OFL_bounds of(const OFL_area& a) {
        return {double(a.x), double(a.y), double(a.x) + a.w, double(a.y) + a.h};
    }
    OFL_bounds grown(double m) const { return {x0 - m, y0 - m, x1 + m, y1 + m}; }
    bool meets(const OFL_bounds& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    bool contains(double x, double y) const { return x0 <= x && x < x1 && y0 <= y && y < y1; }
};

// The common part of two areas; width and height 0 at the first one's
// corner when they do not meet.
OFL_area ofl_intersection(const OFL_area& a, const OFL_area& b);

struct OFL_segment {
    double x1, y1, x2, y2;
};

// The part of the segment inside the bounds (edges included), running the
// same way; nothing when the segment misses them.
std::optional<OFL_segment> ofl_clip_segment(const OFL_segment& s, const OFL_bounds& b);

struct OFL_pixel {
    int x, y;
    bool operator==(const OFL_pixel& o) const { return x == o.x && y == o.y; }
};

struct OFL_line {
    int x1, y1, x2, y2;
    bool operator==(const OFL_line& o) const {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2;
    }
};

// What of the line (drawn `width` pixels wide) to send for the visible
// area: the line itself when all its coordinates are safe and it comes near
// the area; nothing when it misses the area; else its part within the area
// widened by the margin, its ends rounded to whole pixels, starting a whole
// number of dash periods from the original start so that a dashed line
// keeps its pattern.
std::optional<OFL_line> ofl_clipped_line(const OFL_line& l, const OFL_area& visible, int width);

// The outline drawn by a toolkit rectangle (x, y, w, h), as its four edges
// (the last pixel row and column are x + w - 1 and y + h - 1).
std::vector<OFL_line> ofl_rect_edges(int x, int y, int w, int h);

// Whether a figure in the box (x, y, w, h) can show in the visible area
// (the box grown by `reach` pixels meets it).
bool ofl_box_meets(int64_t x, int64_t y, int64_t w, int64_t h, const OFL_area& visible,
                   double reach);
// Whether every corner of the box is safe.
bool ofl_box_safe(int64_t x, int64_t y, int64_t w, int64_t h);

// The elliptic arc that the toolkit draws in the box (x, y, w, h) from a1
// to a2 degrees (counter-clockwise from 3 o'clock, on the ellipse's own
// parameter), cut to the visible area widened by the margin: polylines
// whose chords stray from the arc by less than half a pixel, their
// vertices rounded to whole pixels. Their number of points is bounded.
std::vector<std::vector<OFL_pixel>> ofl_arc_polylines(int x, int y, int w, int h, double a1,
                                                      double a2, const OFL_area& visible);

// The pixels of the filled sector that the toolkit fills in that box, within
// the visible area: rectangles, rows of equal extent merged.
std::vector<OFL_area> ofl_pie_spans(int x, int y, int w, int h, double a1, double a2,
                                    const OFL_area& visible);
