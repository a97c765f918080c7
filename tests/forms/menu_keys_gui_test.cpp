// The keys held back from a menu that has lost its selection, in a program
// with one menu button and the guard the editor installs: bursts that close
// the menu or take the pointer off it and then move backward, read in one
// pass (the program held while they are queued), leave it running; the
// backward keys the menu can take still move its selection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files.h"
#include "gui_program.h"
#include "scratch_dir.h"

namespace {

constexpr Point menu_button{70, 35};
// In the program's window, off the opened menu.
constexpr Point off_the_menu{250, 180};

class GuardedMenu : public ::testing::Test {
protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no X display";
        program = std::make_unique<GuiProgram>(command_line(FORMS_DEMO, {"menu", "guarded"}),
                                               ChildIo{"", scratch.file("out")});
        window = program->wait_window("menu demo");
        ASSERT_NE(window, 0u);
    }
    // True once the program has printed `text` in all.
    bool printed(const std::string& text) const {
        return wait_until([&] { return read_file(scratch.file("out")) == text; });
    }

    ScratchDir scratch{"velmor_menu_keys"};
    std::unique_ptr<GuiProgram> program;
    unsigned long window = 0;
};

std::vector<std::string> then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

TEST_F(GuardedMenu, BurstsThatLoseTheSelectionThenMoveBackwardLeaveItRunning) {
    struct Burst {
        const char* name;
        std::vector<std::string> args;
        bool stays_open;  // the pointer left the menu, which nothing closed
    };
    const std::vector<std::string> press_off =
        then(pointer_to(window, off_the_menu), {"click", "1"});
    const Burst bursts[] = {
        {"Escape, BackSpace", {"key", "Escape", "BackSpace"}, false},
        {"Escape, Shift+Tab", {"key", "Escape", "shift+Tab"}, false},
        {"a press off the menu, BackSpace", then(press_off, {"key", "BackSpace"}), false},
        {"a press off the menu, Shift+Tab", then(press_off, {"key", "shift+Tab"}), false},
        {"the pointer off the menu, BackSpace",
         then(pointer_to(window, off_the_menu), {"key", "BackSpace"}), true},
    };
    for (const Burst& burst : bursts) {
        SCOPED_TRACE(burst.name);
        const unsigned long menu = program->open_popup(window, menu_button);
        ASSERT_NE(menu, 0u);
        program->burst(burst.args);
        if (burst.stays_open) program->keys({"Escape"});
        EXPECT_TRUE(program->wait_closed(menu));
        ASSERT_TRUE(program->running());
    }
    program->popup(window, menu_button, {"Down", "Return"});
    EXPECT_TRUE(printed("picked first\n"));
}

TEST_F(GuardedMenu, BackwardKeysTheMenuTakesStillMoveItsSelection) {
    struct Pick {
        const char* name;
        bool leave_and_come_back;
        std::vector<std::string> keys;
        const char* picked;
    };
    const Pick picks[] = {
        // From no selection, backward wraps round to the last item.
        {"BackSpace", false, {"BackSpace", "Return"}, "third"},
        {"Shift+Tab", false, {"shift+Tab", "Return"}, "third"},
        {"Down, Down, BackSpace", false, {"Down", "Down", "BackSpace", "Return"}, "first"},
        // Back on the second item, the menu has its selection again.
        {"the pointer off and back", true, {"BackSpace", "Return"}, "first"},
    };
    std::string expected;
    for (const Pick& pick : picks) {
        SCOPED_TRACE(pick.name);
        const unsigned long menu = program->open_popup(window, menu_button);
        ASSERT_NE(menu, 0u);
        if (pick.leave_and_come_back) {
            // The middle of the menu lies on its second item of three.
            const WindowPlace place = window_place(menu);
            xdotool(then(pointer_to(window, off_the_menu),
                         {"mousemove", std::to_string(place.x + place.width / 2),
                          std::to_string(place.y + place.height / 2)}));
        }
        program->keys(pick.keys);
        EXPECT_TRUE(program->wait_closed(menu));
        expected += std::string("picked ") + pick.picked + "\n";
        EXPECT_TRUE(printed(expected));
    }
}

}  // namespace
