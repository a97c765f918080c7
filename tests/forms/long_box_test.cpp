// The message, alert, question and input boxes through forms_demo, on a text
// whose middle line has 300,000 characters: each box lies on the screen,
// draws its three lines, and its rightmost button (Close, No, Cancel) ends
// it. The boxes took their size from the text: such a line made a box far
// wider than the screen, and one whose lines were not drawn at all.
#include <gtest/gtest.h>

#include <string>

#include "scratch_dir.h"
#include "toolkit_box.h"
#include "x_driver.h"

namespace {

bool any_dark(const Image& image, const Box& box) {
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x)
            if (x < image.width && y < image.height && image.dark(x, y)) return true;
    return false;
}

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
        Child child({FORMS_DEMO, "box", c.kind, dir.file("text.in")}, dir.file("answer.out"));
        const unsigned long box = find_window_of(child.pid());
        ASSERT_NE(box, 0u) << c.kind;
        const WindowPlace place = window_place(box);
        EXPECT_GE(place.x, 0) << c.kind;
        EXPECT_GE(place.y, 0) << c.kind;
        EXPECT_LE(place.x + place.width, screen.width) << c.kind;
        EXPECT_LE(place.y + place.height, screen.height) << c.kind;

        const ToolkitBox layout{place.width, place.height, c.input};
        const Image image = wait_image(box, [&](const Image& shown) {
            return any_dark(shown, layout.line(1)) && any_dark(shown, layout.line(2));
        });
        EXPECT_FALSE(any_dark(image, layout.line(0))) << c.kind << ": the first line is empty";
        EXPECT_TRUE(any_dark(image, layout.line(1))) << c.kind << ": the long line is drawn";
        EXPECT_TRUE(any_dark(image, layout.line(2))) << c.kind << ": the last line is drawn";

        const Point button = layout.right_button();
        click(box, button.x, button.y);
        EXPECT_EQ(child.wait(), 0) << c.kind << ": the rightmost button did not end the box";
        EXPECT_EQ(read_text(dir.file("answer.out")), c.printed) << c.kind;
    }
}

}  // namespace
