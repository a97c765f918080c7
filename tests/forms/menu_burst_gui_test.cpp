// Two picks of a menu button queued in one burst (the program held while
// they are queued) and read in one pass: with the pacing the editor
// installs, each picks its own item, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files.h"
#include "gui_program.h"
#include "scratch_dir.h"

namespace {

constexpr Point menu_button{70, 35};

TEST(PacedMenu, TwoPicksInOneBurstEachPickTheirItem) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir scratch{"velmor_menu_burst"};
    GuiProgram program(command_line(FORMS_DEMO, {"menu", "paced"}),
                       ChildIo{"", scratch.file("out")});
    const unsigned long window = program.wait_window("menu demo");
    ASSERT_NE(window, 0u);
    program.burst([&] {
        focus(window);
        for (const std::vector<std::string>& keys :
             {std::vector<std::string>{"Down", "Return"}, {"Down", "Down", "Return"}}) {
            std::vector<std::string> args = pointer_to(window, menu_button);
            args.insert(args.end(), {"click", "1", "key"});
            args.insert(args.end(), keys.begin(), keys.end());
            xdotool(args);
        }
    });
    EXPECT_TRUE(wait_until([&] {
        return read_file(scratch.file("out")) == "picked first\npicked second\n";
    })) << read_file(scratch.file("out"));
}

}  // namespace
