// The clip sheet's primitives through the recording target, and the
// segment hit test.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <utility>

#include "OFL_clipping_drawing.h"
#include "OFL_vision_sheet.h"

namespace {

using K = OFL_drawn::Kind;

// Collects the arguments of every recorded line call in recording order, so a test can compare
// whole segment lists at once.
std::vector<std::vector<int>> lines(const OFL_recording_drawing& rec) {
    std::vector<std::vector<int>> out;
    for (const OFL_drawn& d : rec.of_kind(K::line)) out.push_back(d.args());
    return out;
}

// An active rectangle needs a positive width and height: a zero or negative side gives no clip at
// all, while a 1 by 1 rectangle still clips. Every push must carry exactly the rectangle given to
// define.
TEST(VisionSheet, ClipsOnlyWhenTheRectangleIsActive) {
    struct Case {
        int x, y, w, h;
        bool clips;
    } cases[] = {{10, 60, 950, 500, true},
                 {10, 60, 0, 500, false},
                 {10, 60, 950, -1, false},
                 {0, 0, 0, 0, false},
                 {5, 5, 1, 1, true}};
    for (const Case& c : cases) {
        OFL_recording_drawing rec;
        OFL_vision_sheet sheet(rec);
        sheet.define(c.x, c.y, c.w, c.h, 50);
        sheet.ofl_line(1, 2, 3, 4, 88);
        sheet.ofl_circbound(1, 2, 3, 255);
        sheet.ofl_drw_String(0, 1, 2, 3, 4, 56, 8, 12, "x");
        EXPECT_EQ(rec.clip_depth(), 0);
        const auto pushes = rec.of_kind(K::push_clip);
        // One push per primitive, circbound included, since it fills and outlines under the same
        // clip; a depth of 0 means each push met its pop.
        EXPECT_EQ(pushes.size(), c.clips ? 3u : 0u) << c.w << "x" << c.h;
        for (const OFL_drawn& p : pushes)
            EXPECT_EQ(p.args(), (std::vector<int>{c.x, c.y, c.w, c.h}));
    }
}

// Each of the thirteen primitives, drawn alone on an active sheet, must open with the clip push,
// set its own colour next, end with the pop and push only once.
TEST(VisionSheet, EveryPrimitivePushesItsClipFirstAndPopsItLast) {
    using Draw = std::function<void(OFL_vision_sheet&)>;
    const std::pair<const char*, Draw> primitives[] = {
        {"line", [](OFL_vision_sheet& s) { s.ofl_line(1, 2, 3, 4, 88); }},
        {"dash_line", [](OFL_vision_sheet& s) { s.ofl_dash_line(1, 2, 3, 4, 88); }},
        {"break_line", [](OFL_vision_sheet& s) { s.ofl_break_line(1, 2, 30, 4, 88); }},
        {"rect", [](OFL_vision_sheet& s) { s.ofl_rect(1, 2, 3, 4, 88); }},
        {"rectf", [](OFL_vision_sheet& s) { s.ofl_rectf(1, 2, 3, 4, 88); }},
        {"rectbound", [](OFL_vision_sheet& s) { s.ofl_rectbound(1, 2, 3, 4, 88); }},
        {"circ", [](OFL_vision_sheet& s) { s.ofl_circ(1, 2, 3, 88); }},
        {"circf", [](OFL_vision_sheet& s) { s.ofl_circf(1, 2, 3, 88); }},
        {"circbound", [](OFL_vision_sheet& s) { s.ofl_circbound(1, 2, 3, 88); }},
        {"arrowbound", [](OFL_vision_sheet& s) { s.ofl_arrowbound(1, 2, 3, 4, 88); }},
        {"drw_text", [](OFL_vision_sheet& s) { s.ofl_drw_text(0, 1, 2, 3, 4, 88, 12, 8, "t"); }},
        {"drw_String",
         [](OFL_vision_sheet& s) { s.ofl_drw_String(0, 1, 2, 3, 4, 88, 8, 12, "t"); }},
        {"drw_arrow_line",
         [](OFL_vision_sheet& s) { s.ofl_drw_arrow_line(1, 2, 30, 4, 6, 0.3, 88); }},
    };
    for (const auto& [name, draw] : primitives) {
        OFL_recording_drawing rec;
        OFL_vision_sheet sheet(rec);
        sheet.define(10, 60, 950, 500, 50);
        draw(sheet);
        // Four calls at least: push, colour, the draw and pop.
        ASSERT_GE(rec.calls.size(), 4u) << name;
        EXPECT_EQ(rec.calls.front().kind, K::push_clip) << name;
        EXPECT_EQ(rec.calls.front().args(), (std::vector<int>{10, 60, 950, 500})) << name;
        // The primitive's own colour comes right after the clip (after the
        // font for the texts).
        const size_t c = rec.calls[1].kind == K::font ? 2 : 1;
        EXPECT_EQ(rec.calls[c].kind, K::color) << name;
        EXPECT_EQ(rec.calls[c].colour, 88u) << name;
        EXPECT_EQ(rec.calls.back().kind, K::pop_clip) << name;
        EXPECT_EQ(rec.of_kind(K::push_clip).size(), 1u) << name;
        EXPECT_EQ(rec.clip_depth(), 0) << name;
    }
}

// Without define the sheet is inactive, so no clip calls appear: the fill sits at index 1 in the
// caller's colour, and the outline at index 3 in 56 over the same rectangle.
TEST(VisionSheet, BoundFiguresFillInTheColourThenOutlineInBlack) {
    OFL_recording_drawing rec;
    OFL_vision_sheet sheet(rec);
    sheet.ofl_rectbound(1, 2, 3, 4, 95);
    ASSERT_EQ(rec.calls.size(), 4u);
    EXPECT_EQ(rec.calls[1].kind, K::rectf);
    EXPECT_EQ(rec.calls[1].colour, 95u);
    EXPECT_EQ(rec.calls[3].kind, K::rect);
    EXPECT_EQ(rec.calls[3].colour, 56u);
    EXPECT_EQ(rec.calls[3].args(), (std::vector<int>{1, 2, 3, 4}));
}

// A default sheet is inactive with colour 56; define's last argument replaces the colour, and
// resize(10, 20, 30, 40) gives xmax 40 = 10 + 30 and ymax 60 = 20 + 40.
TEST(VisionSheet, NewSheetIsInactiveAndBlack) {
    OFL_vision_sheet sheet;
    EXPECT_FALSE(sheet.active());
    EXPECT_EQ(sheet.color, 56u);
    sheet.define(1, 2, 3, 4, 50);
    sheet.resize(10, 20, 30, 40);
    EXPECT_EQ(sheet.color, 50u);
    EXPECT_EQ(sheet.xmax, 40);
    EXPECT_EQ(sheet.ymax, 60);
}

// With no clip each primitive records two calls, colour then draw, so the draws fall on odd
// indices. A circle is recorded as an arc whose last two box arguments both hold the radius 7 and
// whose a2 is 360; a filled circle is a pie.
TEST(VisionSheet, EachPrimitiveSetsItsColourAndDraws) {
    OFL_recording_drawing rec;
    OFL_vision_sheet sheet(rec);
    sheet.ofl_rect(1, 2, 3, 4, 63);
    sheet.ofl_circ(5, 6, 7, 95);
    sheet.ofl_circf(5, 6, 7, 49);
    ASSERT_EQ(rec.calls.size(), 6u);
    EXPECT_EQ(rec.calls[1].kind, K::rect);
    EXPECT_EQ(rec.calls[1].colour, 63u);
    EXPECT_EQ(rec.calls[3].kind, K::arc);
    EXPECT_EQ(rec.calls[3].args(), (std::vector<int>{5, 6, 7, 7}));
    EXPECT_EQ(rec.calls[3].a2, 360);
    EXPECT_EQ(rec.calls[5].kind, K::pie);
    EXPECT_EQ(rec.calls[5].colour, 49u);
}

// The fill keeps the caller's 255 and the outline switches to 56, with the radius 30 in both last
// arguments.
TEST(VisionSheet, CircboundFillsThenOutlinesInBlack) {
    OFL_recording_drawing rec;
    OFL_vision_sheet sheet(rec);
    sheet.ofl_circbound(55, 135, 30, 255);
    const auto pies = rec.of_kind(K::pie);
    const auto arcs = rec.of_kind(K::arc);
    ASSERT_EQ(pies.size(), 1u);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(pies[0].colour, 255u);
    EXPECT_EQ(arcs[0].colour, 56u);
    EXPECT_EQ(arcs[0].args(), (std::vector<int>{55, 135, 30, 30}));
}

// Dashing is set with style {1, 0} before the line and reset to {0, 0} after, so lines drawn later
// come out solid.
TEST(VisionSheet, DashLineReturnsToSolid) {
    OFL_recording_drawing rec;
    OFL_vision_sheet sheet(rec);
    sheet.ofl_dash_line(0, 0, 10, 0, 56);
    const auto styles = rec.of_kind(K::line_style);
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(styles[0].args(), (std::vector<int>{1, 0}));
    EXPECT_EQ(styles[1].args(), (std::vector<int>{0, 0}));
}

// A break line is three segments. In the first case the bends sit at x 2 and 6, a quarter and
// three quarters along the 8-pixel run, displaced by +4 and -4 in y.
TEST(VisionSheet, BreakLineTruncatesTowardZero) {
    struct Case {
        int x1, y1, x2, y2;
        std::vector<std::vector<int>> expected;
    } cases[] = {
        {0, 0, 8, 0, {{0, 0, 2, 4}, {2, 4, 6, -4}, {6, -4, 8, 0}}},
        // 3*0 + 1 + 2*(0 - 2) = -3: -3 / 4 gives 0, not -1.
        {0, 0, 1, 2, {{0, 0, 0, 1}, {0, 1, 1, 1}, {1, 1, 1, 2}}},
    };
    for (const Case& c : cases) {
        OFL_recording_drawing rec;
        OFL_vision_sheet sheet(rec);
        sheet.ofl_break_line(c.x1, c.y1, c.x2, c.y2, 56);
        EXPECT_EQ(lines(rec), c.expected);
    }
}

// Corners at INT_MIN and INT_MAX must still give the usual shapes: three lines for a break line,
// one pie for arrowbound, three lines per arrow line, and balanced clips.
TEST(VisionSheet, ExtremeCoordinatesDoNotOverflow) {
    OFL_recording_drawing rec;
    OFL_vision_sheet sheet(rec);
    sheet.define(INT_MAX, INT_MIN, INT_MAX, INT_MAX, 56);
    sheet.ofl_break_line(INT_MAX, INT_MIN, INT_MIN, INT_MAX, 56);
    EXPECT_EQ(rec.of_kind(K::line).size(), 3u);
    sheet.ofl_arrowbound(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 63);
    const auto pies = rec.of_kind(K::pie);
    ASSERT_EQ(pies.size(), 1u);
    EXPECT_EQ(pies[0].args()[2], INT_MAX);  // twice the length, pinned
    sheet.ofl_drw_arrow_line(INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX, 0.3, 88);
    sheet.ofl_drw_arrow_line(0, INT_MIN, 0, INT_MAX, INT_MAX, 0.3, 88);
    // 9 lines: the break line's 3 plus 3 for each of the two arrow lines.
    EXPECT_EQ(rec.of_kind(K::line).size(), 9u);
    EXPECT_EQ(rec.clip_depth(), 0);
}

// arrowbound draws one pie boxed at the end point, with width and height twice the segment's
// length: 10 for the 3-4-5 segment, 20 for the 10-pixel one. It then restores colour 56. The
// sector runs from 160 - t to 200 - t degrees, t being the segment's angle: for (3, 4) t is about
// 53.13, giving about 106.87 to 146.87.
TEST(VisionSheet, ArrowboundSector) {
    struct Case {
        int x1, y1, x2, y2;
        std::vector<int> box;
        double t;
    } cases[] = {{0, 0, 3, 4, {3, 4, 10, 10}, std::atan2(4.0, 3.0) * 180 / M_PI},
                 {0, 0, 10, 0, {10, 0, 20, 20}, 0}};
    for (const Case& c : cases) {
        OFL_recording_drawing rec;
        OFL_vision_sheet sheet(rec);
        sheet.ofl_arrowbound(c.x1, c.y1, c.x2, c.y2, 63);
        const auto pies = rec.of_kind(K::pie);
        ASSERT_EQ(pies.size(), 1u);
        EXPECT_EQ(pies[0].args(), c.box);
        EXPECT_EQ(pies[0].colour, 63u);
        EXPECT_NEAR(pies[0].a1, 160 - c.t, 1e-4);
        EXPECT_NEAR(pies[0].a2, 200 - c.t, 1e-4);
        EXPECT_EQ(rec.calls.back().kind, K::color);
        EXPECT_EQ(rec.calls.back().colour, 56u);
    }
}

TEST(VisionSheet, ArrowLineHeadPoints) {
    // Head points of 6 pixels at 0.3 rad: 6 cos 0.3 = 5.73 -> 5, 6 sin 0.3 = 1.77 -> 1.
    struct Case {
        int x1, y1, x2, y2;
        std::vector<int> h1, h2;
    } cases[] = {
        {0, 0, 10, 0, {5, -1}, {5, 1}},  // right
        {10, 0, 0, 0, {5, -1}, {5, 1}},  // left
        {0, 0, 0, 10, {-1, 5}, {1, 5}},  // down: strokes above the tip
        {0, 10, 0, 0, {-1, 5}, {1, 5}},  // up: strokes below the tip
        {0, 0, 0, 0, {-1, 5}, {1, 5}},   // no length: as pointing up
        {0, 0, 10, 10, {5, 8}, {8, 5}},  // slanted right-down
        {10, 10, 0, 0, {5, 2}, {2, 5}},  // slanted left-up
    };
    // The two head strokes come first, each from a head point to the tip (x2, y2), then the shaft
    // from start to tip. For the rightward case the head points are the tip moved back 5 in x and
    // 1 either way in y: (5, -1) and (5, 1).
    for (const Case& c : cases) {
        OFL_recording_drawing rec;
        OFL_vision_sheet sheet(rec);
        sheet.ofl_drw_arrow_line(c.x1, c.y1, c.x2, c.y2, 6, 0.3, 88);
        const auto l = lines(rec);
        ASSERT_EQ(l.size(), 3u);
        EXPECT_EQ(l[0], (std::vector<int>{c.h1[0], c.h1[1], c.x2, c.y2}))
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
        EXPECT_EQ(l[1], (std::vector<int>{c.h2[0], c.h2[1], c.x2, c.y2}));
        EXPECT_EQ(l[2], (std::vector<int>{c.x1, c.y1, c.x2, c.y2}));
    }
}

// The text call keeps the rectangle 1, 2, 300, 30 and puts drw_String's first argument, 4, after
// it. Its face 8 and size 12 match the font call at index 0, which leaves index 1 for the colour.
TEST(VisionSheet, TextPrimitivesSetFontThenColourThenDraw) {
    OFL_recording_drawing rec;
    OFL_vision_sheet sheet(rec);
    sheet.ofl_drw_String(4, 1, 2, 300, 30, 88, 8, 12, "<2> a/emit x");
    ASSERT_EQ(rec.calls.size(), 3u);
    EXPECT_EQ(rec.calls[0].kind, K::font);
    EXPECT_EQ(rec.calls[0].args(), (std::vector<int>{8, 12}));
    EXPECT_EQ(rec.calls[2].kind, K::text);
    EXPECT_EQ(rec.calls[2].str, "<2> a/emit x");
    EXPECT_EQ(rec.calls[2].args(), (std::vector<int>{1, 2, 300, 30, 4}));
    EXPECT_EQ(rec.calls[2].colour, 88u);
    EXPECT_EQ(rec.calls[2].face, 8);
    EXPECT_EQ(rec.calls[2].size, 12);
}

TEST(VisionSheet, FarTextShowsAnUnknownNameAsWritten) {
    // Cut to the canvas, a label reaching far shows its tail, its last
    // name too, which the toolkit would look up with a byte above 127.
    OFL_recording_drawing rec;
    // The clipping target sits between the sheet and the recorder, so only what it passes on is
    // recorded.
    OFL_clipping_drawing clip(rec);
    OFL_vision_sheet sheet(clip);
    sheet.define(10, 60, 950, 500, 56);
    const String name = "@\xC5\xAA";
    // Starting 8 × 20000 pixels left of 10, the run of a's ends exactly at the canvas's left edge,
    // so the name begins on the canvas.
    sheet.ofl_drw_String(4, 10 - 8 * 20000, 102, 300, 30, 56, 8, 12, String(20000, 'a') + name);
    const auto texts = rec.of_kind(K::text);
    ASSERT_EQ(texts.size(), 1u);
    // From 32 pixels left of the canvas, 8 a character: four "a".
    EXPECT_EQ(texts[0].str, String(4, 'a') + "@@\xC5\xAA");
}

// The table expects 1 only when the point is strictly nearer than tol to the line and inside the
// segment's bounding box. In the first case the distance to y = x / 2 is |50 - 2 × 27| / √5 = 4 /
// 2.236 ≈ 1.79; a horizontal point exactly tol away and one 0.1 past an end both give 0.
TEST(PointDansSegment, Table) {
    struct Case {
        double px, py, x1, y1, x2, y2, tol;
        int expected;
        const char* why;
    } cases[] = {
        {50, 27, 0, 0, 100, 50, 5, 1, "slanted, distance 1.79"},
        {101, 50, 0, 0, 100, 50, 5, 0, "outside the box, though within tol of the end"},
        {0, 0, 0, 0, 100, 50, 5, 1, "exactly on an end"},
        {100, 50, 0, 0, 100, 50, 5, 1, "exactly on the other end"},
        {50, 35, 0, 0, 100, 50, 5, 0, "slanted, distance 8.9"},
        {100, 4.9, 0, 0, 100, 0, 5, 1, "horizontal, 4.9 away"},
        {100, 5, 0, 0, 100, 0, 5, 0, "horizontal, exactly tol away"},
        {100.1, 0, 0, 0, 100, 0, 5, 0, "horizontal, beyond the end"},
        {4.9, 50, 0, 0, 0, 100, 5, 1, "vertical"},
        {5, 50, 0, 0, 0, 100, 5, 0, "vertical, tol away"},
        {0, 101, 0, 0, 0, 100, 5, 0, "vertical, beyond the end"},
        {3, 0, 0, 0, 0, 0, 5, 1, "single point treated as vertical"},
        {0, 1, 0, 0, 0, 0, 5, 0, "single point, off in y"},
        {2, 1e-11, 0, 0, 1e-11, 1e-11, 5, 1, "ends within 1e-10: vertical"},
        {50, 25, 100, 50, 0, 0, 5, 1, "reversed slanted segment"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(point_dans_segment(c.px, c.py, c.x1, c.y1, c.x2, c.y2, c.tol), c.expected)
            << c.why;
}

}  // namespace
