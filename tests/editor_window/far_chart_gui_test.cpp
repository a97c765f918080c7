// Charts reaching far beyond X's 16-bit pixel coordinates. In the first,
// state A at (2, 2), state B at (1500, 12) and a transition from A to B put
// B about 45,000 pixels right of the canvas at the starting zoom; in the
// second, B is at (6, 2) but the transition's label of 4,000 characters
// stretches the sub-chart's box as far. Sent unclipped, the transition ran
// from A to the canvas's left edge and the box kept only its left edge;
// cut to the canvas, both run right across it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor_driver.h"
#include "files.h"
#include "scratch_dir.h"

namespace {

const std::string fixture =
    std::string(VELMOR_SOURCE_DIR) + "/tests/editor_window/fixtures/far_transition.vlm";

bool any_dark(const Frame& f, const Box& b) { return dark_pixels(f, b) > 0; }

// A row of the box that is dashed from x0 to x1: three black pixels, then
// one of the background.
bool dashed_row(const Frame& f, int y0, int y1, int x0, int x1) {
    const int n = x1 - x0;
    for (int y = y0; y <= y1; ++y)
        if (f.count(x0, y, x1, y, black) > n / 2 && f.count(x0, y, x1, y, grey) > n / 8)
            return true;
    return false;
}

class EditorFarChart : public ::testing::Test {
protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no X display";
    }
    // The editor on the chart, once A is drawn and the window has stopped
    // changing (the transitions and boxes are drawn after the states).
    Frame drawn(const std::string& chart) {
        dir.write("far.vlm", chart);
        editor = std::make_unique<Editor>(dir.path(), std::vector<std::string>{"far.vlm"});
        EXPECT_NE(editor->window(), 0u);
        editor->point(empty_canvas);
        // A's disc, below where a line from its centre runs.
        const Point a{canvas_x(2), canvas_y(2.3)};
        EXPECT_TRUE(wait_until([&] { return editor->colour_at(a) == white; }));
        return editor->drawn(editor->window(), a);
    }
    const ScratchDir dir{"velmor_far"};
    std::unique_ptr<Editor> editor;
};

TEST_F(EditorFarChart, ALineToAFarStateRunsTowardIt) {
    const Frame f = drawn(read_file(fixture));
    // From A's circle (85, 120) toward B's (44995, 420): at the canvas's
    // right edge the line is about 6 pixels lower than at A.
    EXPECT_TRUE(any_dark(f, {925, 122, 30, 8})) << "line near the right edge";
    EXPECT_TRUE(any_dark(f, {500, 120, 20, 6})) << "line in the middle";
    EXPECT_FALSE(any_dark(f, {12, 114, 24, 14})) << "line running left of A";
    // The sub-chart's box spans units 0.9 to 13 down, 1 to 1501 across.
    EXPECT_TRUE(dashed_row(f, 85, 89, 100, 950)) << "top of the box";
    EXPECT_TRUE(dashed_row(f, 448, 452, 100, 950)) << "bottom of the box";
    EXPECT_TRUE(editor->running());
}

TEST_F(EditorFarChart, ABoxStretchedByALongLabelRunsAcross) {
    std::string chart = read_file(fixture);
    std::string condition = "a";
    while (condition.size() < 4000) condition += " or a";
    chart.replace(chart.find("\"B\" 1500 12"), 12, "\"B\" 6 2");
    chart.replace(chart.find("\"\" /"), 2, '"' + condition + '"');
    const Frame f = drawn(chart);
    // Units 0.9 to 3 down: the rows 87 and 150.
    EXPECT_TRUE(dashed_row(f, 85, 89, 300, 950)) << "top of the box";
    EXPECT_TRUE(dashed_row(f, 148, 152, 300, 950)) << "bottom of the box";
    EXPECT_TRUE(editor->running());
}

}  // namespace
