// fl_show_Sinput through forms_demo, answered with the keyboard.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "scratch_dir.h"
#include "x_driver.h"

namespace {

// Opens the input box with a default text, sends `keys`, returns what the
// program printed ("[answer]") or "" when it did not end.
std::string answer_after(const std::vector<std::string>& keys) {
    const ScratchDir scratch("velmor_input");
    const std::string out = scratch.file("answer.out");
    std::string printed;
    {
        Child child({FORMS_DEMO, "input", "Name @->?", "dflt"}, out);
        // The box has no title: it is the window this program shows. A window
        // of the previous test that is still going away must not take the keys.
        const unsigned long window = find_window_of(child.pid());
        if (window == 0) return "";
        focus(window);
        std::vector<std::string> args{"key", "--delay", "50"};
        args.insert(args.end(), keys.begin(), keys.end());
        xdotool(args);
        if (child.wait() != 0) return "";
    }
    std::ifstream in(out);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(InputBox, ConfirmedCancelledAndEmptyAnswers) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    EXPECT_EQ(answer_after({"Return"}), "[dflt]\n");
    EXPECT_EQ(answer_after({"Escape"}), "[]\n");
    EXPECT_EQ(answer_after({"ctrl+a", "BackSpace", "Return"}), "[]\n");
}

}  // namespace
