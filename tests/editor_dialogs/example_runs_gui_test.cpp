// I/O > Runs > OK on the alarm example, where the example lies: its run
// reads lib/timer.vlm, which is shipped beside it, so OK keeps the run with
// the interface it had.
#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

#include "dialog_session.h"
#include "files.h"
#include "vlm_loader.h"
#include "vlm_norm.h"

namespace {

const std::string examples = std::string(VELMOR_SOURCE_DIR) + "/examples/";

TEST(ExampleRuns, OkKeepsTheAlarmsTimer) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_example_runs");
    dir.write("in.vlm", read_file(examples + "syncchart_alarm.vlm"));
    ASSERT_EQ(mkdir(dir.file("lib").c_str(), 0755), 0);
    dir.write("lib/timer.vlm", read_file(examples + "lib/timer.vlm"));

    DialogSession session(dir, {"progs"});
    const unsigned long w = session.wait_window(prog_dialog.size);
    ASSERT_NE(w, 0u);
    // OK; a module that cannot be read would stop here on a box.
    session.click(w, prog_dialog.ok);
    EXPECT_EQ(session.finish(), "result 1");

    // The example as the writer writes it: what the driver writes when
    // nothing changed.
    std::ostringstream announce;
    auto chart = vlm_load_model(dir.file("in.vlm"), announce, "");
    ASSERT_TRUE(chart);
    String why;
    ASSERT_TRUE(chart->put_vlm(dir.file("expected.vlm"), chart->mon_nom_module(), &why)) << why;
    EXPECT_EQ(read_file(dir.file("out.vlm")), read_file(dir.file("expected.vlm")));
}

}  // namespace
