// Texts longer than any canvas: a chart whose state S is named by 300,000
// characters and whose transition S -> T has a condition as long. Drawn
// whole, either one made a request the X server refused and the editor
// ended; the canvas shows what fits, the file keeps all.
#include <gtest/gtest.h>

#include <string>

#include "editor_driver.h"
#include "files.h"
#include "scratch_dir.h"

namespace {

// As the model-file writer writes it, so that Save writes it back unchanged.
const char* const chart_text = R"(Name: long : synccharts_model:;

Type:
boolean,
integer,
float,
double,
string
;

Input:
a: pure
;

Sensor:
;

Output:
;

Local:
;

Variable:
;

Run:
;

Function:
;

Constant:
;

Pre:
;

Action:
;

Star:
NS: "%NAME%" 2 2 : -1 :  ,
NS: "T" 6 2 : -1 :  
;

Transition:
From: -1 To: 0 Type: 1 By: 1,1 : 0.8 0.6 0 "" / ,
From: 0 To: 1 Type: 0 By: : 4 1.4 0 "%CONDITION%" / 
;
)";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

std::string long_condition() {
    std::string condition = "a";
    while (condition.size() < 300000) condition += " or a";
    return condition;
}

// Whether some pixel of the box has the colour's hue, anti-aliased or not.
bool tinted(const Frame& frame, const Box& box, bool red) {
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) {
            const Rgb p = frame.at(x, y);  // {-1, -1, -1} outside the capture
            const bool dark = p.r >= 0 && p.r < 100 && p.g < 100 && p.b < 100;
            if (red ? p.r > 150 && p.g < 100 && p.b < 100 : dark) return true;
        }
    return false;
}

// At the starting scale the texts run past the canvas's right edge, each
// on a row a unit high: the name of S centred on its row above the state
// (from 1.25 units above its centre (2, 2)), the condition from its anchor
// (4, 1.4) on the row below. Each is looked for in the last 60 columns of
// the canvas, over the 19 middle rows of its row.
constexpr int canvas_end = canvas_box.x + canvas_box.w;
constexpr Box text_end(int row) { return {canvas_end - 60, row + 6, 56, 19}; }
constexpr Box name_end = text_end(canvas_y(2 - 1.25)), condition_end = text_end(canvas_y(1.4));

TEST(EditorLongTexts, DrawnAsFarAsTheCanvasGoesAndSavedWhole) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_long");
    const std::string chart = replaced(replaced(chart_text, "%NAME%", std::string(300000, 'L')),
                                       "%CONDITION%", long_condition());
    dir.write("long.vlm", chart);

    Editor editor(dir.path(), {"long.vlm"});
    ASSERT_NE(editor.window(), 0u);
    editor.point(empty_canvas);
    auto shows = [&](const Box& box, bool red) {
        return wait_until([&] { return tinted(editor.capture(), box, red); });
    };
    EXPECT_TRUE(shows(name_end, false));
    EXPECT_TRUE(shows(condition_end, false));
    // The highlight draws the condition again, in red.
    editor.point({canvas_x(4) + 5, canvas_y(1.4) + 5});
    EXPECT_TRUE(shows(condition_end, true));
    editor.point(empty_canvas);
    ASSERT_TRUE(editor.running()) << read_file(dir.file("stderr.txt"));

    editor.file_save("saved");
    ASSERT_TRUE(wait_until([&] { return !read_file(dir.file("saved.strl")).empty(); }));
    EXPECT_TRUE(read_file(dir.file("saved.vlm")) == chart) << "the saved file differs";
    EXPECT_TRUE(editor.running());
}

}  // namespace
