// With a display, a generator warning of a batch run is shown in the
// toolkit's message box and the run waits until it is dismissed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "run_process.h"
#include "scratch_dir.h"
#include "test_charts.h"
#include "x_driver.h"

namespace {

TEST(BatchWithDisplay, WarningBoxWaitsUntilDismissed) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir scratch("velmor_cli_gui");
    const std::string& dir = scratch.path();
    scratch.write("n.vlm", chart_without_initial);
    {
        Child velmor({VELMOR_EXE, dir + "/n", "-esterel"});
        // Its own box: a window of an earlier test may still be going away.
        const std::string id =
            xdotool({"search", "--sync", "--onlyvisible", "--pid", std::to_string(velmor.pid())});
        const unsigned long box = std::strtoul(id.c_str(), nullptr, 10);
        ASSERT_NE(box, 0u);
        EXPECT_TRUE(velmor.running());  // the box is shown and the run waits on it
        focus(box);
        xdotool({"key", "Return"});
        EXPECT_EQ(velmor.wait(), 0);
    }
    struct stat s;
    EXPECT_EQ(stat((dir + "/n.strl").c_str(), &s), 0);
}

}  // namespace
