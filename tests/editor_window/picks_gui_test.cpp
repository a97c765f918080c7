// Menu picks made while a command waits for the user or while the editor
// is busy, acted on once the command before them has ended, in order. The
// editor is held while a burst is queued, so that it reads the burst in
// one pass: an answer to a box of the command with a pick, or two picks,
// or a pick and input on the canvas.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor_driver.h"
#include "files.h"
#include "scratch_dir.h"

namespace {

// Three SyncCharts states apart, each a sub-chart without an initial
// transition: Save's export warns about each.
const char* const lone_stars =
    "Name: lone : synccharts_model:;\n"
    "Type: ; Input: ; Sensor: ; Output: ; Local: ; Variable: ; Run: ;\n"
    "Function: ; Constant: ; Pre: ; Action: ;\n"
    "Star:\nNS: \"A\" 2 2 : -1 : ,\nNS: \"B\" 6 2 : -1 : ,\nNS: \"C\" 2 6 : -1 : \n;\n"
    "Transition:\n;\n";
constexpr Point state_c{canvas_x(2), canvas_y(6)};
// The bottom right of the canvas, where no state is.
constexpr Point away{canvas_box.x + canvas_box.w - 50, canvas_box.y + canvas_box.h - 40};

// A menu's item, as the keys from the opened menu reach and pick it.
struct MenuPick {
    MenuButton menu;
    std::vector<std::string> keys;
};
MenuPick item_of(MenuButton menu, int item) {
    std::vector<std::string> keys(static_cast<size_t>(item), "Down");
    keys.push_back("Return");
    return {menu, keys};
}

class PicksGui : public ::testing::Test {
protected:
    // The editor on the lone stars, C deleted in the Del mode and not saved:
    // a Save warns twice.
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no X display";
        dir.write("lone.vlm", lone_stars);
        editor = std::make_unique<Editor>(dir.path(), std::vector<std::string>{"lone.vlm"});
        ASSERT_NE(editor->window(), 0u);
        ASSERT_TRUE(wait_until([&] { return editor->colour_at(state_c) == white; }));
        editor->mode(del_mode);
        editor->tap(state_c);
        ASSERT_TRUE(wait_until([&] { return editor->colour_at(state_c) == grey; }));
    }

    // A Save to first.vlm whose two warnings are answered each with a pick.
    void save_picking(const MenuPick& first, const MenuPick& second) {
        editor->menu(file_menu, save_item);
        // A box opens under the pointer: away from the menus, it leaves
        // them to the picks.
        editor->point(away);
        ASSERT_TRUE(editor->choose(save_chooser, "first"));
        for (const MenuPick* pick : {&first, &second}) {
            const unsigned long warning = next_warning();
            ASSERT_NE(warning, 0u);
            editor->burst([&] {
                focus(warning);
                editor->keys({"Return"});
                // The box is gone when the keys are read: they go to the
                // main window, which hands them to its open menu.
                focus(editor->window());
                xdotool(pick_args(*pick));
            });
            ASSERT_TRUE(editor->wait_gone(warning));
        }
        EXPECT_TRUE(wait_until([&] { return !read_file(dir.file("first.strl")).empty(); }));
    }

    // The picks queued in one burst, each made as in `pick_args`.
    void burst_picks(const std::vector<MenuPick>& picks) const {
        editor->burst([&] {
            focus(editor->window());
            for (const MenuPick& pick : picks) xdotool(pick_args(pick));
        });
    }

    // A click on the menu, the keys that pick the item, and the pointer
    // back away.
    std::vector<std::string> pick_args(const MenuPick& pick) const {
        std::vector<std::string> args = pointer_to(editor->window(), {pick.menu, button_row});
        args.insert(args.end(), {"click", "1", "key"});
        args.insert(args.end(), pick.keys.begin(), pick.keys.end());
        const std::vector<std::string> back = pointer_to(editor->window(), away);
        args.insert(args.end(), back.begin(), back.end());
        return args;
    }

    // The first window the editor shows besides the main one; 0 when none
    // came.
    unsigned long any_box() const {
        std::vector<unsigned long> boxes;
        return wait_until([&] { return !(boxes = editor->others()).empty(); }) ? boxes[0] : 0;
    }
    // The next warning; 0 when none came. The first one comes alone: the
    // others are told apart from a pick's menu by its size.
    unsigned long next_warning() {
        if (warning_size.width) return editor->wait_window(warning_size);
        const unsigned long first = any_box();
        if (first) warning_size = window_size(first);
        return first;
    }

    // The picked Save: its chooser, answered with `name`, and its warnings.
    void picked_save(const std::string& name) {
        ASSERT_TRUE(editor->choose(save_chooser, name));
        for (int k = 0; k < 2; ++k) {
            const unsigned long warning = next_warning();
            ASSERT_NE(warning, 0u) << "warning " << k;
            ASSERT_TRUE(editor->dismiss(warning)) << "warning " << k;
        }
    }

    void picked_save_then_about();

    ScratchDir dir{"velmor_picks"};
    std::unique_ptr<Editor> editor;
    WindowSize warning_size{};
};

// The lone stars less C, as Save writes them: with the types of the
// SyncCharts kind.
const char* const saved_without_c =
    "Name: lone : synccharts_model:;\n\n"
    "Type:\nboolean,\ninteger,\nfloat,\ndouble,\nstring\n;\n\n"
    "Input:\n;\n\nSensor:\n;\n\nOutput:\n;\n\nLocal:\n;\n\nVariable:\n;\n\nRun:\n;\n\n"
    "Function:\n;\n\nConstant:\n;\n\nPre:\n;\n\nAction:\n;\n\n"
    "Star:\nNS: \"A\" 2 2 : -1 :  ,\nNS: \"B\" 6 2 : -1 :  \n;\n\n"
    "Transition:\n;\n";

// The picked Save to s.vlm, then the About box, then Quit.
void PicksGui::picked_save_then_about() {
    ASSERT_NO_FATAL_FAILURE(picked_save("s"));
    const unsigned long about = any_box();
    ASSERT_NE(about, 0u);
    EXPECT_NE(window_size(about).width, warning_size.width) << "a box other than a warning";
    EXPECT_TRUE(editor->dismiss(about));
    EXPECT_EQ(read_file(dir.file("s.vlm")), saved_without_c);
    EXPECT_EQ(editor->quit(), 0);
}

TEST_F(PicksGui, SaveThenQuitSavesBeforeQuitting) {
    ASSERT_NO_FATAL_FAILURE(
        save_picking(item_of(file_menu, save_item), item_of(file_menu, quit_item)));
    ASSERT_NO_FATAL_FAILURE(picked_save("s"));
    EXPECT_EQ(editor->wait(), 0);
    EXPECT_EQ(read_file(dir.file("s.vlm")), saved_without_c);
}

TEST_F(PicksGui, SaveThenAboutSavesThenShowsAbout) {
    ASSERT_NO_FATAL_FAILURE(
        save_picking(item_of(file_menu, save_item), item_of(file_menu, about_item)));
    picked_save_then_about();
}

// Two picks read in one pass: the second one's press on its menu comes to
// the first menu before its loop has seen the Return that ended it.
TEST_F(PicksGui, SaveThenQuitInOneBurstSavesBeforeQuitting) {
    burst_picks({item_of(file_menu, save_item), item_of(file_menu, quit_item)});
    ASSERT_NO_FATAL_FAILURE(picked_save("s"));
    EXPECT_EQ(editor->wait(), 0);
    EXPECT_EQ(read_file(dir.file("s.vlm")), saved_without_c);
}

TEST_F(PicksGui, SaveThenAboutInOneBurstSavesThenShowsAbout) {
    burst_picks({item_of(file_menu, save_item), item_of(file_menu, about_item)});
    picked_save_then_about();
}

// The second pick from another menu.
TEST_F(PicksGui, SaveThenAnIoItemInOneBurstSavesThenOpensItsDialog) {
    burst_picks({item_of(file_menu, save_item), item_of(io_menu, variables_item)});
    ASSERT_NO_FATAL_FAILURE(picked_save("s"));
    const unsigned long dialog = editor->wait_window(io_dialog.size);
    ASSERT_NE(dialog, 0u);
    editor->end_dialog(dialog, io_dialog.cancel);
    EXPECT_EQ(read_file(dir.file("s.vlm")), saved_without_c);
    EXPECT_EQ(editor->quit(), 0);
}

// A press on state A (the Del mode deletes it) and keys after the pick:
// they come during the command, and the press waits until it has ended.
TEST_F(PicksGui, CanvasInputAfterAPickInOneBurstActsAfterIt) {
    constexpr Point state_a{canvas_x(2), canvas_y(2)};
    editor->burst([&] {
        focus(editor->window());
        xdotool(pick_args(item_of(file_menu, save_item)));
        std::vector<std::string> args = pointer_to(editor->window(), state_a);
        args.insert(args.end(), {"click", "1", "key", "Down", "Return"});
        xdotool(args);
    });
    ASSERT_NO_FATAL_FAILURE(picked_save("s"));
    EXPECT_EQ(read_file(dir.file("s.vlm")), saved_without_c);
    EXPECT_TRUE(wait_until([&] { return editor->colour_at(state_a) == grey; })) << "A deleted";
    EXPECT_EQ(editor->quit(), 0);
}

// Load, then the I/O menu's Variables, picked from the SyncCharts menu. The
// Load brings a Light Esterel chart, whose menu has Pres at that place: the
// pick acts as the item the user picked.
TEST_F(PicksGui, AnIoPickActsAsTheItemOfTheMenuItWasPickedFrom) {
    dir.write("light.vlm",
              read_file(std::string(VELMOR_SOURCE_DIR) + "/examples/light_single.vlm"));
    ASSERT_NO_FATAL_FAILURE(
        save_picking(item_of(file_menu, load_item), item_of(io_menu, variables_item)));
    ASSERT_TRUE(editor->choose(load_chooser, "light.vlm"));
    const unsigned long dialog = editor->wait_window(io_dialog.size);
    ASSERT_NE(dialog, 0u) << "the Variables dialog, not the Pres one";
    editor->end_dialog(dialog, io_dialog.cancel);
    EXPECT_EQ(editor->quit(), 0);
}

}  // namespace
