// fl_show_Sinput through forms_demo, answered with the keyboard.
#include <gtest/gtest.h>

#include "files.h"
#include "gui_program.h"
#include "scratch_dir.h"

namespace {

// Opens the input box with a default text, sends `keys`, returns what the
// program printed ("[answer]") or "" when it did not end.
std::string answer_after(const std::vector<std::string>& keys) {
    const ScratchDir scratch("velmor_input");
    const std::string out = scratch.file("answer.out");
    {
        GuiProgram program(command_line(FORMS_DEMO, {"input", "Name @->?", "dflt"}),
                           ChildIo{"", out});
        // The box has no title: it is the window this program shows. A window
        // of the previous test that is still going away must not take the keys.
        const unsigned long window = program.wait_window([](unsigned long) { return true; });
        if (window == 0) return "";
        focus(window);
        program.keys(keys);
        if (program.wait() != 0) return "";
    }
    return read_file(out);
}

TEST(InputBox, ConfirmedCancelledAndEmptyAnswers) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    EXPECT_EQ(answer_after({"Return"}), "[dflt]\n");
    EXPECT_EQ(answer_after({"Escape"}), "[]\n");
    EXPECT_EQ(answer_after({"ctrl+a", "BackSpace", "Return"}), "[]\n");
}

}  // namespace
