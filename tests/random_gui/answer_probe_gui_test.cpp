// The sign that the random GUI run takes for an editor that answers: a
// part of its window covered and uncovered is drawn again. A held editor
// must not pass for one that answers, and one let go must.
#include <gtest/gtest.h>

#include <signal.h>

#include "editor_driver.h"
#include "scratch_dir.h"

namespace {

TEST(AnswerProbe, AHeldEditorDoesNotRedrawUntilItGoesOn) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_probe");
    Editor editor(dir.path());
    ASSERT_NE(editor.window(), 0u);
    const Box corner{0, 0, 40, 40};
    EXPECT_TRUE(redraws(editor.window(), corner, 10000));
    kill(editor.pid(), SIGSTOP);
    ASSERT_TRUE(wait_until([&] { return stopped(editor.pid()); }));
    EXPECT_FALSE(redraws(editor.window(), corner, 1000));
    kill(editor.pid(), SIGCONT);
    EXPECT_TRUE(wait_until([&] { return !stopped(editor.pid()); }));
    EXPECT_TRUE(redraws(editor.window(), canvas_box, 10000));
}

}  // namespace
