// The message, alert, question and input boxes through forms_demo, on a text
// whose middle line has 300,000 characters: each box lies on the screen,
// draws its three lines, and its rightmost button (Close, No, Cancel) ends
// it. The boxes took their size from the text: such a line made a box far
// wider than the screen, and one whose lines were not drawn at all.
#include <gtest/gtest.h>

#include <string>

#include "files.h"
#include "gui_program.h"
#include "scratch_dir.h"
#include "toolkit_box.h"

namespace {

TEST(LongTextBoxes, FitTheScreenDrawEveryLineAndEndOnTheirRightmostButton) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    struct Case {
        const char* kind;
        bool input;
        const char* printed;  // the answer of the rightmost button
    };
    const Case cases[] = {{"message", false, "[]\n"},
                          {"alert", false, "[]\n"},
                          {"question", false, "[0]\n"},
                          {"input", true, "[]\n"}};
    const ScratchDir dir("velmor_boxes");
    dir.write("text.in", "\n/dir/" + std::string(300000, 'x') + " NOT WRITTEN!\nthe reason");
    const WindowSize screen = screen_size();
    for (const Case& c : cases) {
        GuiProgram program(command_line(FORMS_DEMO, {"box", c.kind, dir.file("text.in")}),
                           ChildIo{"", dir.file("answer.out")});
        const unsigned long box = program.wait_window([](unsigned long) { return true; });
        ASSERT_NE(box, 0u) << c.kind;
        const WindowPlace place = window_place(box);
        EXPECT_GE(place.x, 0) << c.kind;
        EXPECT_GE(place.y, 0) << c.kind;
        EXPECT_LE(place.x + place.width, screen.width) << c.kind;
        EXPECT_LE(place.y + place.height, screen.height) << c.kind;

        const ToolkitBox layout{place.width, place.height, c.input};
        const Frame frame = wait_frame(box, [&](const Frame& shown) {
            return dark_pixels(shown, layout.line(1)) > 0 && dark_pixels(shown, layout.line(2)) > 0;
        });
        EXPECT_EQ(dark_pixels(frame, layout.line(0)), 0) << c.kind << ": the first line is empty";
        EXPECT_GT(dark_pixels(frame, layout.line(1)), 0) << c.kind << ": the long line is drawn";
        EXPECT_GT(dark_pixels(frame, layout.line(2)), 0) << c.kind << ": the last line is drawn";

        program.click(box, layout.right_button());
        EXPECT_EQ(program.wait(), 0) << c.kind << ": the rightmost button did not end the box";
        EXPECT_EQ(read_file(dir.file("answer.out")), c.printed) << c.kind;
    }
}

}  // namespace
