// Clipping in wide coordinates: lines, boxes, clip rectangles, arcs and
// filled sectors, against the canvas area of the main window.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <utility>

#include "OFL_clip.h"

namespace {

constexpr OFL_area canvas{10, 60, 950, 500};
constexpr double pi = 3.14159265358979323846;

// Distance of (x, y) from the infinite line through the segment.
double off_line(const OFL_line& l, double x, double y) {
    const double dx = double(l.x2) - l.x1, dy = double(l.y2) - l.y1;
    return std::fabs((x - l.x1) * dy - (y - l.y1) * dx) / std::hypot(dx, dy);
}

// Where (x, y) projects on the segment, 0 at its start and 1 at its end.
double along(const OFL_line& l, double x, double y) {
    const double dx = double(l.x2) - l.x1, dy = double(l.y2) - l.y1;
    return ((x - l.x1) * dx + (y - l.y1) * dy) / (dx * dx + dy * dy);
}

TEST(Clip, LinesKeepTheirVisiblePartAndTheirDirection) {
    struct Case {
        const char* what;
        OFL_line line;
        bool shown;
    };
    const Case cases[] = {
        {"inside", {100, 100, 200, 150}, true},
        {"safe, crossing the left edge", {-5000, 300, 500, 300}, true},
        {"safe, wholly right of the area", {2000, 100, 3000, 200}, false},
        {"safe, wholly above", {100, -200, 900, 10}, false},
        {"toward a far state", {85, 120, 44995, 420}, true},
        {"from a far state", {44995, 420, 85, 120}, true},
        {"crossing the left edge from far", {-100000, 300, 500, 310}, true},
        {"crossing the top edge, vertical", {500, -1000000, 500, 300}, true},
        {"crossing the bottom edge, vertical", {500, 300, 500, 1000000}, true},
        {"across the area, horizontal", {-1000000, 300, 1000000, 300}, true},
        {"across the area, diagonal", {-1000000, -1000000, 1000000, 1000000}, true},
        {"through the top right corner",
         {-1000000, 1000000 + 1020, 1000000, -1000000 + 1020},
         true},
        {"passing above the area", {-1000000, 0, 1000000, 0}, false},
        {"passing beside a corner", {-1000000, -1000000 + 1100, 1000000, 1000000 + 1100}, false},
        {"int range, horizontal", {INT_MIN, 300, INT_MAX, 300}, true},
        {"int range, diagonal", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, true},
        {"int range, vertical, upward", {500, INT_MAX, 500, INT_MIN}, true},
        {"a far point", {100000, 100000, 100000, 100000}, false},
    };
    const OFL_bounds area = OFL_bounds::of(canvas);
    const OFL_bounds reach = area.grown(ofl_clip_margin + 2 + 24);
    for (const Case& c : cases) {
        const auto got = ofl_clipped_line(c.line, canvas, 0);
        ASSERT_EQ(got.has_value(), c.shown) << c.what;
        if (!got) continue;
        const OFL_line& l = *got;
        const bool safe = ofl_safe(c.line.x1) && ofl_safe(c.line.y1) && ofl_safe(c.line.x2) &&
                          ofl_safe(c.line.y2);
        if (safe) {
            EXPECT_EQ(l, c.line) << c.what;
            continue;
        }
        for (auto [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
            EXPECT_TRUE(reach.contains(x, y)) << c.what << ": " << x << ", " << y;
            EXPECT_LE(off_line(c.line, x, y), 0.5) << c.what;
        }
        // Same direction, and covering what the area shows of the line.
        EXPECT_LT(along(c.line, l.x1, l.y1), along(c.line, l.x2, l.y2)) << c.what;
        const auto seen = ofl_clip_segment(
            {double(c.line.x1), double(c.line.y1), double(c.line.x2), double(c.line.y2)}, area);
        ASSERT_TRUE(seen) << c.what;
        EXPECT_GE(along(l, seen->x1, seen->y1), -0.001) << c.what;
        EXPECT_LE(along(l, seen->x2, seen->y2), 1.001) << c.what;
    }
}

TEST(Clip, ACutDashedLineKeepsItsPattern) {
    // The bottom edge of a far sub-chart box, drawn from its far end: the
    // start moves a whole number of dash periods along the line.
    const auto l = ofl_clipped_line({45040, 450, 40, 450}, canvas, 0);
    ASSERT_TRUE(l);
    EXPECT_EQ((45040 - l->x1) % 24, 0);
    EXPECT_EQ(l->y1, 450);
    EXPECT_EQ(l->x2, 40);
    // A wide line is kept a little farther out.
    EXPECT_TRUE(ofl_clipped_line({-1000000, 20, 1000000, 20}, canvas, 20));
    EXPECT_FALSE(ofl_clipped_line({-1000000, 20, 1000000, 20}, canvas, 0));
}

TEST(Clip, ClipRectanglesMeet) {
    struct Case {
        OFL_area a, b, common;
    };
    const Case cases[] = {
        {canvas, {0, 0, 100, 100}, {10, 60, 90, 40}},
        {canvas, {100, 100, 10, 10}, {100, 100, 10, 10}},
        {canvas, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {10, 60, 0, 0}},
        {canvas, {-1000000, -1000000, INT_MAX, INT_MAX}, canvas},
        {canvas, {960, 60, 10, 10}, {10, 60, 0, 0}},  // touching the right edge
        {canvas, {2000, 2000, 5, 5}, {10, 60, 0, 0}},
    };
    for (const Case& c : cases) {
        const OFL_area got = ofl_intersection(c.a, c.b);
        EXPECT_EQ(std::vector<int>({got.x, got.y, got.w, got.h}),
                  std::vector<int>({c.common.x, c.common.y, c.common.w, c.common.h}))
            << c.b.x << ", " << c.b.y << ", " << c.b.w << ", " << c.b.h;
    }
}

TEST(Clip, BoxesOutsideInsideOrHuge) {
    struct Case {
        const char* what;
        int64_t x, y, w, h;
        bool meets, safe;
    };
    const Case cases[] = {
        {"a state disc", 55, 135, 30, 30, true, true},
        {"right of the area", 961, 100, 30, 30, false, true},
        {"just within reach", 961, 100, 30, 30, true, true},
        {"covering the area", -100000, -100000, 200000, 200000, true, false},
        {"far right", 45000, 400, 30, 30, false, false},
        {"reaching in from far", -100000, 100, 100100, 30, true, false},
    };
    for (const Case& c : cases) {
        const double reach = std::string(c.what) == "just within reach" ? 2 : 0;
        EXPECT_EQ(ofl_box_meets(c.x, c.y, c.w, c.h, canvas, reach), c.meets) << c.what;
        EXPECT_EQ(ofl_box_safe(c.x, c.y, c.w, c.h), c.safe) << c.what;
    }
}

TEST(Clip, FarRectangleOutlinesAreTheirEdges) {
    EXPECT_EQ(ofl_rect_edges(10, 20, 5, 3),
              (std::vector<OFL_line>{
                  {10, 20, 14, 20}, {14, 20, 14, 22}, {14, 22, 10, 22}, {10, 22, 10, 20}}));
    EXPECT_TRUE(ofl_rect_edges(10, 20, 0, 3).empty());
    const auto far = ofl_rect_edges(INT_MAX - 5, 0, INT_MAX, 10);
    EXPECT_EQ(far[0], (OFL_line{INT_MAX - 5, 0, INT_MAX, 0}));
}

// A circle of radius r centred on (cx, cy) in the toolkit's box.
struct Circle {
    double cx, cy, r;
    int x() const { return static_cast<int>(cx - r); }
    int y() const { return static_cast<int>(cy - r); }
    int d() const { return static_cast<int>(2 * r + 1); }
};

TEST(Clip, FarArcsBecomeCloseVisiblePolylines) {
    // Through (500, 300), centred 99,500 pixels to its right.
    const Circle c{100000, 300, 99500};
    const auto lines = ofl_arc_polylines(c.x(), c.y(), c.d(), c.d(), 0, 360, canvas);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<OFL_pixel>& p = lines[0];
    ASSERT_GE(p.size(), 2u);
    EXPECT_LT(p.size(), 200u);
    const OFL_bounds near = OFL_bounds::of(canvas).grown(ofl_clip_margin + 1);
    double top = 1e9, bottom = -1e9;
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_TRUE(near.contains(p[i].x, p[i].y)) << p[i].x << ", " << p[i].y;
        EXPECT_NEAR(std::hypot(p[i].x - c.cx, p[i].y - c.cy), c.r, 0.75);
        if (i > 0) {  // chord middles stay near the arc
            const double mx = (p[i - 1].x + p[i].x) / 2.0, my = (p[i - 1].y + p[i].y) / 2.0;
            EXPECT_NEAR(std::hypot(mx - c.cx, my - c.cy), c.r, 1.25);
        }
        top = std::min<double>(top, p[i].y);
        bottom = std::max<double>(bottom, p[i].y);
    }
    EXPECT_LE(top, canvas.y);
    EXPECT_GE(bottom, canvas.y + canvas.h);
    // Only the half facing the area shows; an arc over the far side does not.
    EXPECT_EQ(ofl_arc_polylines(c.x(), c.y(), c.d(), c.d(), 90, 180, canvas).size(), 1u);
    EXPECT_TRUE(ofl_arc_polylines(c.x(), c.y(), c.d(), c.d(), -80, 80, canvas).empty());
    // A circle around the whole area draws nothing on it.
    const Circle around{500, 300, 100000};
    EXPECT_TRUE(
        ofl_arc_polylines(around.x(), around.y(), around.d(), around.d(), 0, 360, canvas).empty());
}

TEST(Clip, FilledSectorsAreTheirPixelRows) {
    // A disc around the whole area fills it in one rectangle; its upper half
    // the rows above its centre, its upper right quarter right of it too.
    const int r = 100000;
    const int x = 500 - r, y = 300 - r, d = 2 * r + 1;
    auto spans = [&](double a1, double a2) {
        std::vector<std::vector<int>> out;
        for (const OFL_area& s : ofl_pie_spans(x, y, d, d, a1, a2, canvas))
            out.push_back({s.x, s.y, s.w, s.h});
        return out;
    };
    using S = std::vector<std::vector<int>>;
    EXPECT_EQ(spans(0, 360), (S{{10, 60, 950, 500}}));
    EXPECT_EQ(spans(0, 180), (S{{10, 60, 950, 240}}));
    EXPECT_EQ(spans(0, 90), (S{{500, 60, 460, 240}}));
    EXPECT_EQ(spans(180, 270), (S{{10, 300, 490, 260}}));
    EXPECT_EQ(spans(270, 630), (S{{10, 60, 950, 500}}));
}

TEST(Clip, FilledSectorsFillThePixelsWhoseCentresLieInside) {
    // Truth table over a small area: a pixel is filled when its centre lies
    // in the ellipse and its angle in the sector.
    const OFL_area area{0, 0, 40, 30};
    const int x = 3, y = 2, w = 31, h = 25;  // centre (18, 14), radii 15 and 12
    const double ra = (w - 1) / 2.0, rb = (h - 1) / 2.0, cx = x + ra, cy = y + rb;
    const std::pair<double, double> sectors[] = {{0, 360}, {30, 200}, {200, 30 + 360}, {-45, 45}};
    for (const auto& [a1, a2] : sectors) {
        std::set<std::pair<int, int>> filled;
        for (const OFL_area& s : ofl_pie_spans(x, y, w, h, a1, a2, area))
            for (int j = s.y; j < s.y + s.h; ++j)
                for (int i = s.x; i < s.x + s.w; ++i) EXPECT_TRUE(filled.insert({i, j}).second);
        for (int j = 0; j < area.h; ++j)
            for (int i = 0; i < area.w; ++i) {
                const double u = (i + 0.5 - cx) / ra, v = (cy - j - 0.5) / rb;
                double angle = std::atan2(v, u) * 180 / pi - a1;
                angle = std::fmod(std::fmod(angle, 360) + 360, 360);
                const bool inside = u * u + v * v <= 1 && angle <= a2 - a1;
                EXPECT_EQ(filled.count({i, j}) == 1, inside)
                    << a1 << " to " << a2 << " at " << i << ", " << j;
            }
    }
}

}  // namespace
