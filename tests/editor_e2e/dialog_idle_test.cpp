// A dialog waiting for the user leaves the processor free, whether a menu
// opened it or a press on the canvas did (its loop then runs inside the
// canvas's event handling).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "chart_steps.h"
#include "scratch_dir.h"
#include "x_driver.h"

namespace e2e {
namespace {

TEST(DialogIdle, OpenDialogsLeaveTheProcessorFree) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    ScratchDir dir("velmor_e2e");
    dir.write("door.vlm", fixture("door.vlm"));
    Editor editor(dir.path(), {"door.vlm"});
    ASSERT_NE(editor.window(), 0u);
    const Point star0{canvas_x(3), canvas_y(3)};
    ASSERT_TRUE(wait_until([&] { return editor.colour_at(star0) == white; }));
    editor.mode(edit_mode);

    const long ticks_per_second = sysconf(_SC_CLK_TCK);
    struct Opening {
        const char* what;
        std::function<unsigned long()> open;
        Point cancel;
    };
    const Opening openings[] = {
        {"Inputs", [&] { return editor.menu_dialog(io_menu, inputs_item); }, io_dialog.cancel},
        {"state", [&] { return editor.canvas_dialog(star0, lit(star0)); }, star_dialog.cancel},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.what);
        const unsigned long d = o.open();
        ASSERT_NE(d, 0u);
        // The measure is the point of the test: two seconds of waiting.
        const long before = editor.cpu_ticks();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        EXPECT_LT(editor.cpu_ticks() - before, ticks_per_second * 2 / 10);
        editor.end_dialog(d, o.cancel);
    }
    EXPECT_EQ(editor.quit(), 0);
}

}  // namespace
}  // namespace e2e
