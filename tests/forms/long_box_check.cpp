/*
 * Runs the forms_demo box of one kind on a text file, with its standard output going to a file
 * beside the text. It waits for the box's window and checks that the window lies on the screen. It
 * then waits for a frame that shows the box's lines and checks them, clicks the rightmost button,
 * and compares the exit status and the printed answer.
 */
#include "long_box_check.h"

#include <gtest/gtest.h>

#include "files.h"
#include "gui_program.h"
#include "toolkit_box.h"

WindowPlace check_long_box(const LongBox& c, const std::string& text_file) {
    const std::string answer = text_file + ".answer";
    GuiProgram program(command_line(FORMS_DEMO, {"box", c.kind, text_file}), ChildIo{"", answer});
    const unsigned long box = program.wait_window([](unsigned long) { return true; });
    EXPECT_NE(box, 0u) << c.kind;
    if (box == 0) return {};
    const WindowSize screen = screen_size();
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
    // The child must have ended before the answer file is read, since it is the child that writes
    // the answer there.
    EXPECT_EQ(program.wait(), 0) << c.kind << ": the rightmost button did not end the box";
    EXPECT_EQ(read_file(answer), c.printed) << c.kind;
    return place;
}
