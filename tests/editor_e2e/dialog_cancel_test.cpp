// Every dialog left with its cancel button or closed from the window
// manager after a change: the chart is saved byte-identical to the file it
// was loaded from, with the same export, and is still drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

#include "chart_steps.h"
#include "files.h"
#include "scratch_dir.h"
#include "x_driver.h"

namespace e2e {
namespace {

// These are the two ways of leaving a dialog without OK; each parameterised test runs once per
// value.
enum class Leave { cancel_button, window_close };

// googletest calls this to name the parameter in its messages.
void PrintTo(Leave how, std::ostream* os) {
    *os << (how == Leave::cancel_button ? "the cancel button" : "a window close");
}

// Each case says how to open one dialog, how to edit it so that leaving without OK has something
// to discard, and where its cancel button is.
struct DialogCase {
    const char* what;
    std::function<unsigned long(const Editor&)> open;
    std::function<void(const Editor&, unsigned long)> change;
    Point cancel;
};

std::function<unsigned long(const Editor&)> from_menu(MenuButton button, int item) {
    return [=](const Editor& e) { return e.menu_dialog(button, item); };
}

std::function<unsigned long(const Editor&)> from_canvas(Point p) {
    return [=](const Editor& e) { return e.canvas_dialog(p, lit(p)); };
}

// A line typed and added to the dialog's table.
std::function<void(const Editor&, unsigned long)> add_to(const TableDialog& t) {
    // t is captured by reference, so it must outlive the returned function; the dialog layouts it
    // receives are namespace-level constants.
    return [&t](const Editor& e, unsigned long d) {
        e.click(d, t.name);
        e.type("zz");
        e.add_line(d, t.add, t.browser);
    };
}

DialogCase table_case(const char* what, MenuButton button, int item, const TableDialog& t) {
    return {what, from_menu(button, item), add_to(t), t.cancel};
}

// The door chart's star0 at (3, 3) and its transition to star1.
constexpr Point door_star0{canvas_x(3), canvas_y(3)};
constexpr Point door_line01{190, 150};

const std::vector<DialogCase>& door_cases() {
    // The list is built once, on the first call. The cases run in this order on one editor, each
    // checked against the chart as it was loaded.
    static const std::vector<DialogCase> cases{
        table_case("Inputs", io_menu, inputs_item, io_dialog),
        table_case("Outputs", io_menu, outputs_item, io_dialog),
        table_case("Locals", io_menu, locals_item, io_dialog),
        table_case("Runs", io_menu, runs_item, prog_dialog),
        table_case("Functions", io_menu, functions_item, function_dialog),
        table_case("Constants", io_menu, constants_item, constant_dialog),
        table_case("Variables", io_menu, variables_item, io_dialog),
        table_case("Sensors", io_menu, sensors_item, io_dialog),
        table_case("Types", types_menu, types_modify_item, type_dialog),
        {"state", from_canvas(door_star0),
         [](const Editor& e, unsigned long d) {
             // Marks the state final, then types into its label and into its fourth action input.
             e.click(d, star_dialog.final_button);
             e.click(d, star_dialog.label);
             e.type("zz");
             e.click(d, star_dialog.action(3));
             e.type("zz");
         },
         star_dialog.cancel},
        {"transition", from_canvas(door_line01),
         [](const Editor& e, unsigned long d) {
             // Changes the kind and priority choices, then types into the condition and into the
             // ninth action input, the second of the right column.
             e.popup(d, trans_dialog.kind, {"Down", "Down", "Return"});
             e.popup(d, trans_dialog.priority, {"Down", "Return"});
             e.click(d, trans_dialog.condition);
             e.type("zz");
             e.click(d, trans_dialog.action(8));
             e.type("zz");
         },
         trans_dialog.cancel},
    };
    return cases;
}

const std::vector<DialogCase>& beat_cases() {
    // beat is a Light Esterel chart, the kind that has a Pres table.
    static const std::vector<DialogCase> cases{table_case("Pres", io_menu, pres_item, pre_dialog)};
    return cases;
}

class DialogLeft : public testing::TestWithParam<Leave> {
protected:
    // Loads the fixture chart, runs the cases, and after each one saves
    // the chart under a new name and compares.
    void run(const std::string& chart, const std::string& extension, Point state,
             const std::vector<DialogCase>& cases) {
        // The test is skipped, not failed, where no X display is reachable.
        if (!have_display()) GTEST_SKIP() << "no X display";
        ScratchDir dir("velmor_e2e");
        // timer.vlm sits beside the chart, because the Runs dialog reads the interface of the
        // modules its lines name.
        dir.write("timer.vlm", fixture("timer.vlm"));
        dir.write(chart + ".vlm", fixture(chart + ".vlm"));
        Editor editor(dir.path(), {chart + ".vlm"});
        ASSERT_NE(editor.window(), 0u);
        // The state turning white shows the chart is loaded and drawn before any dialog opens.
        ASSERT_TRUE(wait_until([&] { return editor.colour_at(state) == white; }));
        editor.mode(edit_mode);
        int n = 0;
        for (const DialogCase& c : cases) {
            SCOPED_TRACE(c.what);
            const unsigned long d = c.open(editor);
            ASSERT_NE(d, 0u);
            c.change(editor, d);
            if (GetParam() == Leave::cancel_button)
                editor.click(d, c.cancel);
            else
                close_window(d);
            // The dialog must be gone before File Save is driven, so the save comes after the
            // cancel or close has taken effect.
            ASSERT_TRUE(editor.wait_gone(d));

            // Each case gets a new name (after0, after1, ...), so each save writes fresh files and
            // the export wait below sees no earlier content.
            const std::string base = "after" + std::to_string(n++);
            editor.file_save(base + ".vlm");
            // Non-empty export text shows the save has produced its output.
            ASSERT_TRUE(wait_written(dir.file(base + extension), ""));
            // Both files are compared with the loaded chart's fixtures, because leaving without OK
            // must change nothing.
            EXPECT_EQ(read_file(dir.file(base + ".vlm")), fixture(chart + ".vlm"));
            EXPECT_EQ(read_file(dir.file(base + extension)), fixture(chart + extension));
            const Rgb disc = editor.colour_at(state);
            // White or red: either colour means the state is still painted.
            EXPECT_TRUE(disc == white || disc == red) << "the chart is no longer drawn";
        }
        EXPECT_EQ(editor.quit(), 0);
    }
};

TEST_P(DialogLeft, SyncChartsDialogsKeepTheChart) {
    // door's state star0 is checked for drawing after every case.
    run("door", ".strl", door_star0, door_cases());
}

TEST_P(DialogLeft, PreDialogKeepsTheChart) {
    // beat's only state is at (4, 4).
    run("beat", ".le", {canvas_x(4), canvas_y(4)}, beat_cases());
}

// A condition with a double quote would make the model file unreadable: OK
// refuses it with a box, the dialog stays open, and its Cancel then leaves
// the chart as it was.
TEST(DialogRefusal, ConditionTheFileCannotHoldKeepsTheDialogOpen) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    ScratchDir dir("velmor_e2e");
    dir.write("door.vlm", fixture("door.vlm"));
    Editor editor(dir.path(), {"door.vlm"});
    ASSERT_NE(editor.window(), 0u);
    ASSERT_TRUE(wait_until([&] { return editor.colour_at(door_star0) == white; }));
    editor.mode(edit_mode);

    const unsigned long d = editor.canvas_dialog(door_line01, lit(door_line01));
    ASSERT_NE(d, 0u);
    editor.click(d, trans_dialog.condition);
    // Clears the old condition so the field holds only the quoted text.
    editor.keys({"ctrl+a", "BackSpace"});
    editor.type("say \"hi\"");
    // Records the windows open before OK, so the refusal box can be found as the one new window.
    const std::vector<unsigned long> before = editor.others();
    editor.click(d, trans_dialog.ok);
    const unsigned long box = editor.wait_new_window(before);
    ASSERT_NE(box, 0u) << "OK took a condition the model file cannot hold";
    // The box takes the focus so that Return goes to it and dismisses it.
    focus(box);
    editor.keys({"Return"});
    ASSERT_TRUE(editor.wait_gone(box));
    const std::vector<unsigned long> shown = editor.others();
    // The dialog's window must still be listed after the box closes.
    EXPECT_NE(std::find(shown.begin(), shown.end(), d), shown.end()) << "the dialog was closed";
    editor.end_dialog(d, trans_dialog.cancel);

    editor.file_save("after.vlm");
    // After Cancel, the saved file must match the loaded one: the refused condition left no trace.
    ASSERT_TRUE(wait_written(dir.file("after.strl"), ""));
    EXPECT_EQ(read_file(dir.file("after.vlm")), fixture("door.vlm"));
    EXPECT_EQ(editor.quit(), 0);
}

// Gives the instances the names CancelButton and WindowClose in the test names.
INSTANTIATE_TEST_SUITE_P(Ways, DialogLeft,
                         testing::Values(Leave::cancel_button, Leave::window_close),
                         [](const testing::TestParamInfo<Leave>& info) {
                             return info.param == Leave::cancel_button ? "CancelButton"
                                                                       : "WindowClose";
                         });

}  // namespace
}  // namespace e2e
