// A message box on a screen 3840 pixels wide, on a text whose middle line
// has 3,500 capitals: the line is too wide for the box but has fewer
// characters than the box has pixels, so it is measured; measured whole,
// past the toolkit's 16 bits of pixels, it wrapped and seemed to fit, and
// the box opened narrow without drawing it. The test runs its own server.
#include <gtest/gtest.h>

#include <string>

#include "long_box_check.h"
#include "own_server.h"
#include "scratch_dir.h"

namespace {

TEST(WideScreenBox, ALineOfManyCapitalsIsCutToTheScreenAndDrawn) {
    if (!OwnServer::available()) GTEST_SKIP() << "no Xvfb";
    const OwnServer server("3840x2160x24");
    ASSERT_TRUE(server.ready());
    ASSERT_EQ(screen_size().width, 3840);
    const ScratchDir dir("velmor_wide_box");
    dir.write("text.in", "\n/dir/" + std::string(3500, 'M') + " NOT WRITTEN!\nthe reason");
    const WindowPlace place = check_long_box({"message", false, "[]\n"}, dir.file("text.in"));
    // The line cut around the mark fills the room the screen leaves.
    EXPECT_GT(place.width, 3840 / 2);
}

}  // namespace
