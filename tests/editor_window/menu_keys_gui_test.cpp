// Bursts that close a menu of the main window or a choice of a dialog, or
// take the pointer off it, and then move backward in it (BackSpace,
// Shift+Tab), read in one pass of the editor's loop: the editor is held
// while they are queued, as a quick user or a loaded machine makes them.
// The editor goes on and still answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_driver.h"
#include "files.h"
#include "scratch_dir.h"

namespace {

const std::string examples = std::string(VELMOR_SOURCE_DIR) + "/examples/";

enum class Closer { escape, press_off, pointer_off };

struct Burst {
    Closer closer;
    const char* key;  // xdotool's name of the backward key
};

// Opens the popup at `at` of the window, sends the burst with `off` a point
// of the window off the popup, and closes a popup the pointer only left.
void burst_in_popup(const Editor& editor, unsigned long window, Point at, Burst burst, Point off) {
    const unsigned long popup = editor.open_popup(window, at);
    ASSERT_NE(popup, 0u);
    std::vector<std::string> args =
        burst.closer == Closer::escape ? std::vector<std::string>{} : pointer_to(window, off);
    if (burst.closer == Closer::press_off) args.insert(args.end(), {"click", "1"});
    args.insert(args.end(), {"key"});
    if (burst.closer == Closer::escape) args.push_back("Escape");
    args.push_back(burst.key);
    editor.burst(args);
    if (burst.closer == Closer::pointer_off) editor.keys({"Escape"});
    EXPECT_TRUE(editor.wait_closed(popup));
}

class MenuKeysGui : public ::testing::Test {
protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no X display";
        dir.write("a.vlm", read_file(examples + "syncchart_alarm.vlm"));
        editor = std::make_unique<Editor>(dir.path(), std::vector<std::string>{"a.vlm"});
        ASSERT_NE(editor->window(), 0u);
    }

    ScratchDir dir{"velmor_menu_keys"};
    std::unique_ptr<Editor> editor;
};

TEST_F(MenuKeysGui, MainWindowMenusSurviveABackwardKeyAfterClosing) {
    struct Case {
        MenuButton menu;
        Burst burst;
    };
    const Case cases[] = {
        {file_menu, {Closer::escape, "BackSpace"}},
        {io_menu, {Closer::press_off, "shift+Tab"}},
        {types_menu, {Closer::pointer_off, "BackSpace"}},
        {check_menu, {Closer::escape, "shift+Tab"}},
        {file_menu, {Closer::press_off, "BackSpace"}},
    };
    // The title box: off every menu, and a press there does nothing.
    constexpr Point off = centre(main_place::title_box);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        burst_in_popup(*editor, editor->window(), {c.menu, button_row}, c.burst, off);
        ASSERT_TRUE(editor->running());
    }
    editor->file_about();
    EXPECT_TRUE(editor->dismiss_box());
    EXPECT_EQ(editor->quit(), 0);
}

TEST_F(MenuKeysGui, DialogChoiceSurvivesABackwardKeyAfterClosing) {
    const unsigned long dialog = editor->menu_dialog(io_menu, inputs_item);
    ASSERT_NE(dialog, 0u);
    const Burst bursts[] = {{Closer::escape, "BackSpace"},
                            {Closer::press_off, "shift+Tab"},
                            {Closer::pointer_off, "BackSpace"}};
    const Point off = centre(io_place::table.title);
    for (const Burst& burst : bursts) {
        burst_in_popup(*editor, dialog, io_type_choice, burst, off);
        ASSERT_TRUE(editor->running());
    }
    // The dialog still takes a new input, of the type chosen before.
    editor->type_over(dialog, io_dialog.name, "tick");
    editor->add_line(dialog, io_dialog.add, io_dialog.browser);
    editor->end_dialog(dialog, io_dialog.ok);
    editor->file_save("b.vlm");
    EXPECT_TRUE(wait_until(
        [&] { return read_file(dir.file("b.vlm")).find("tick: pure") != std::string::npos; }));
}

}  // namespace
