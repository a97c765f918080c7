// A chart reaching far beyond X's 16-bit pixel coordinates: state A at
// (2, 2), state B at (1500, 12) and a transition from A to B, which puts B
// about 45,000 pixels right of the canvas at the starting zoom. Sent
// unclipped, the transition ran from A to the canvas's left edge and the
// sub-chart's box kept only its left edge; cut to the canvas, both run
// right across it.
#include <gtest/gtest.h>

#include <string>

#include "editor_driver.h"
#include "scratch_dir.h"

namespace {

const std::string fixture =
    std::string(VELMOR_SOURCE_DIR) + "/tests/editor_window/fixtures/far_transition.vlm";

bool dark(const Rgb& p) { return p.r >= 0 && p.r < 100 && p.g < 100 && p.b < 100; }

bool any_dark(const Frame& f, const Box& b) {
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x)
            if (dark(f.at(x, y))) return true;
    return false;
}

// A row of the box that is dashed from x0 to x1: three black pixels, then
// one of the background.
bool dashed_row(const Frame& f, int y0, int y1, int x0, int x1) {
    const int n = x1 - x0;
    for (int y = y0; y <= y1; ++y)
        if (f.count(x0, y, x1, y, black) > n / 2 && f.count(x0, y, x1, y, grey) > n / 8)
            return true;
    return false;
}

TEST(EditorFarChart, LinesReachingFarRunTowardTheirEnds) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_far");
    dir.write("far.vlm", read_text(fixture));
    Editor editor(dir.path(), {"far.vlm"});
    ASSERT_NE(editor.window(), 0u);
    editor.point(empty_canvas);
    // A's disc, below where a line from its centre runs.
    const Point a{canvas_x(2), canvas_y(2.3)};
    ASSERT_TRUE(wait_until([&] { return editor.colour_at(a) == white; }));
    const Frame f = editor.capture();

    // From A's circle (85, 120) toward B's (44995, 420): at the canvas's
    // right edge the line is about 6 pixels lower than at A.
    EXPECT_TRUE(any_dark(f, {925, 122, 30, 8})) << "line near the right edge";
    EXPECT_TRUE(any_dark(f, {500, 120, 20, 6})) << "line in the middle";
    EXPECT_FALSE(any_dark(f, {12, 114, 24, 14})) << "line running left of A";
    // The sub-chart's box spans units 0.9 to 13 down, 1 to 1501 across.
    EXPECT_TRUE(dashed_row(f, 85, 89, 100, 950)) << "top of the box";
    EXPECT_TRUE(dashed_row(f, 448, 452, 100, 950)) << "bottom of the box";
    EXPECT_TRUE(editor.running());
}

}  // namespace
