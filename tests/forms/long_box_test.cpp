// The message, alert, question and input boxes through forms_demo, on a text
// whose middle line has 300,000 characters: each box lies on the screen,
// draws its three lines, and its rightmost button (Close, No, Cancel) ends
// it. The boxes took their size from the text: such a line made a box far
// wider than the screen, and one whose lines were not drawn at all.
#include <gtest/gtest.h>

#include <string>

#include "long_box_check.h"
#include "scratch_dir.h"

namespace {

TEST(LongTextBoxes, FitTheScreenDrawEveryLineAndEndOnTheirRightmostButton) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const LongBox boxes[] = {{"message", false, "[]\n"},
                             {"alert", false, "[]\n"},
                             {"question", false, "[0]\n"},
                             {"input", true, "[]\n"}};
    const ScratchDir dir("velmor_boxes");
    dir.write("text.in", "\n/dir/" + std::string(300000, 'x') + " NOT WRITTEN!\nthe reason");
    for (const LongBox& box : boxes) check_long_box(box, dir.file("text.in"));
}

}  // namespace
