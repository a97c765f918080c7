// A chart drawn from an empty editor with the mouse and the dialogs, saved,
// then edited, moved and deleted from, and saved again; the files are
// compared with the expected texts.
#include <gtest/gtest.h>

#include <optional>

#include "chart_steps.h"
#include "files.h"
#include "scratch_dir.h"
#include "x_driver.h"

namespace e2e {
namespace {

constexpr int syncharts = 3, light_esterel = 2;

// The three states of the SyncCharts chart, in model units.
constexpr Point star0{canvas_x(3), canvas_y(3)};
constexpr Point star1{canvas_x(9), canvas_y(3)};
constexpr Point star2{canvas_x(6), canvas_y(8)};

bool drawn(const Editor& editor, Point p) {
    const Rgb c = editor.colour_at(p);
    return c == white || c == red;
}

bool cleared(const Editor& editor, Point p) { return editor.colour_at(p) == grey; }

// Draws a state with a click on empty canvas (Ins mode) and waits for it;
// `last` is the state highlighted before, which the pointer leaves.
void add_state(const Editor& editor, Point p, std::optional<Point> last = std::nullopt) {
    editor.tap(p, last ? std::optional<Sign>(left(*last)) : std::nullopt);
    EXPECT_TRUE(wait_until([&] { return drawn(editor, p); }))
        << "no state at " << p.x << "," << p.y;
}

// A press at `from`, a drag to `to` and a release, each place shown taken
// in by its sign.
void drag(const Editor& editor, Point from, const Sign& from_sign, Point to, const Sign& to_sign) {
    editor.point(from, from_sign);
    editor.press();
    editor.point(to, to_sign);
    editor.release();
}

void declare_door_interface(const Editor& editor) {
    // Type names: pure (IO dialogs only), boolean, integer, float, double,
    // string, then the chart's own.
    declare(editor, types_menu, types_modify_item, type_dialog, {{"level"}});
    declare(editor, io_menu, inputs_item, io_dialog, {{"go"}, {"stop"}});
    declare(editor, io_menu, outputs_item, io_dialog, {{"ring"}, {"light"}, {"count", 2}});
    declare(editor, io_menu, locals_item, io_dialog, {{"tick"}});
    declare(editor, io_menu, variables_item, io_dialog, {{"total", 2}});
    declare(editor, io_menu, sensors_item, io_dialog, {{"temp", 2}});
    declare(editor, io_menu, constants_item, constant_dialog, {{"limit", 1, "10"}},
            constant_type_choice);
    declare(editor, io_menu, runs_item, prog_dialog, {{"timer"}});

    declare_function(editor, "scale", 1, 1);  // integer scale(integer)
}

TEST(DrawChart, SyncChartsDrawnDeclaredSavedThenEditedMovedAndDeleted) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    ScratchDir dir("velmor_e2e");
    // The module that a state runs: the Runs dialog reads its interface.
    dir.write("timer.vlm", fixture("timer.vlm"));
    Editor editor(dir.path());
    ASSERT_NE(editor.window(), 0u);

    editor.file_new(syncharts);
    editor.file_name("door");
    declare_door_interface(editor);

    // Ins mode after New: three states, an initial transition into star0,
    // star0 -> star1, a self-loop on star1, star1 -> star2 with a bend.
    add_state(editor, star0);
    add_state(editor, star1, star0);
    add_state(editor, star2, star1);
    drag(editor, {canvas_x(1), canvas_y(1)}, left(star2), star0, lit(star0));
    drag(editor, star0, lit(star0), star1, lit(star1));
    editor.tap(star1, lit(star1));
    drag(editor, star1, lit(star1), star2, lit(star2));
    // A point of the line star1 -> star2, 0.5667 of the way: (7.3, 5.8333).
    const Point bend{canvas_x(7.3), canvas_y(5 + 5.0 / 6)};
    editor.tap(bend, lit(bend));

    editor.mode(edit_mode);
    // star2 becomes the final state alarm_on that runs timer and emits light.
    unsigned long d = editor.canvas_dialog(star2, lit(star2));
    ASSERT_NE(d, 0u);
    editor.click(d, star_dialog.final_button);
    editor.click(d, star_dialog.label);
    editor.keys({"ctrl+a", "BackSpace"});
    editor.type(" alarm on ");
    editor.click(d, star_dialog.run);
    editor.type("timer");
    editor.click(d, star_dialog.action(0));
    editor.type("light");
    editor.end_dialog(d, star_dialog.ok);

    // star0 -> star1: weak, priority 3, a condition and two actions.
    const Point line01{canvas_x(6), canvas_y(3)};  // midway
    d = editor.canvas_dialog(line01, lit(line01));
    ASSERT_NE(d, 0u);
    editor.popup(d, trans_dialog.kind, {"Down", "Return"});
    editor.popup(d, trans_dialog.priority, {"Down", "Down", "Down", "Down", "Down", "Return"});
    editor.click(d, trans_dialog.condition);
    editor.type("go and not stop");
    editor.click(d, trans_dialog.action(0));
    editor.type("ring");
    editor.click(d, trans_dialog.action(7));
    editor.type("count(1)");
    editor.end_dialog(d, trans_dialog.ok);

    editor.file_save("door.vlm");
    ASSERT_TRUE(wait_written(dir.file("door.strl"), ""));
    expect_saved(editor, "door", "door", ".strl");
    const std::string first = read_file(dir.file("door.vlm"));

    // Edit: star0 is renamed, the transition loses its second action (and
    // the chart the action text) and gets the Default priority.
    d = editor.canvas_dialog(star0, lit(star0));
    ASSERT_NE(d, 0u);
    editor.click(d, star_dialog.label);
    editor.keys({"ctrl+a", "BackSpace"});
    editor.type("idle");
    editor.end_dialog(d, star_dialog.ok);
    d = editor.canvas_dialog(line01, lit(line01));
    ASSERT_NE(d, 0u);
    // The dialog shows the actions in order from the first input on.
    editor.popup(d, trans_dialog.priority, {"Down", "Return"});
    editor.click(d, trans_dialog.action(1));
    editor.keys({"ctrl+a", "BackSpace"});
    editor.end_dialog(d, trans_dialog.ok);

    // Mov: the label of star0 -> star1 (its 40 x 20 box at (6.5, 3.5)),
    // taken in its middle, goes 15 pixels up and left of the pointer, to
    // (10.5, 1.56667); the bend of star1 -> star2 onto the pointer,
    // (8.3, 6.83333); star0 to (3, 5) with its initial transition.
    editor.mode(mov_mode);
    const Box label{canvas_x(6.5), canvas_y(3.5), 40, 20};
    const Point label_to{canvas_x(11), canvas_y(2) + 2};
    drag(editor, {label.x + 20, label.y + 13}, Sign{label, true}, label_to,
         Sign{{label_to.x - 15, label_to.y - 15, label.w, label.h}, true});
    const Point moved_bend{canvas_x(8.3), canvas_y(6 + 5.0 / 6)};
    drag(editor, bend, lit(bend), moved_bend, lit(moved_bend));
    const Point moved_star0{star0.x, canvas_y(5)};
    drag(editor, star0, lit(star0), moved_star0, lit(moved_star0));
    EXPECT_TRUE(wait_until([&] { return drawn(editor, moved_star0); }));
    EXPECT_TRUE(wait_until([&] { return cleared(editor, star0); }));

    // Del: the self-loop of star1: its vertical stroke right of the state,
    // joining its bend points, a diameter from the centre at 45 degrees
    // below and above: (9.7071, 3.7071) and (9.7071, 2.2929).
    editor.mode(del_mode);
    const Point loop{canvas_x(9.7071), star1.y};
    EXPECT_FALSE(cleared(editor, loop));
    editor.tap(loop, lit(loop));
    EXPECT_TRUE(wait_until([&] { return cleared(editor, loop); }));

    editor.file_save("door.vlm");
    ASSERT_TRUE(wait_written(dir.file("door.vlm"), first));
    ASSERT_TRUE(
        wait_until([&] { return read_file(dir.file("door.strl")) != fixture("door.strl"); }));
    expect_saved(editor, "door", "door_edited", ".strl");

    EXPECT_EQ(editor.quit(), 0);
}

// The Light Esterel kind has the tables the SyncCharts kind lacks (pres,
// methods) and exit transitions: a state pressed and released on empty
// canvas.
TEST(DrawChart, LightEsterelWithPresMethodsAndAnExitTransition) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    ScratchDir dir("velmor_e2e");
    Editor editor(dir.path());
    ASSERT_NE(editor.window(), 0u);

    editor.file_new(light_esterel);
    editor.file_name("beat");
    // A Light Esterel chart has no built-in type: level is the only one.
    declare(editor, types_menu, types_modify_item, type_dialog, {{"level"}});
    declare(editor, io_menu, inputs_item, io_dialog, {{"tick"}});
    declare(editor, io_menu, outputs_item, io_dialog, {{"pulse"}});
    declare(editor, io_menu, constants_item, constant_dialog, {{"zero", 0, "0"}},
            constant_type_choice);
    // The pre's signal and initial constant start at the first offered.
    declare(editor, io_menu, pres_item, pre_dialog, {{"last"}});

    declare_function(editor, "next", 0, 0);  // level next(level)

    // state0 at (4, 4), an initial transition from (1, 1), an exit
    // transition to (8, 4).
    const Point state0{canvas_x(4), canvas_y(4)};
    add_state(editor, state0);
    drag(editor, {canvas_x(1), canvas_y(1)}, left(state0), state0, lit(state0));
    drag(editor, state0, lit(state0), {canvas_x(8), canvas_y(4)}, left(state0));

    editor.file_save("beat.vlm");
    ASSERT_TRUE(wait_written(dir.file("beat.le"), ""));
    expect_saved(editor, "beat", "beat", ".le");
    EXPECT_EQ(editor.quit(), 0);
}

}  // namespace
}  // namespace e2e
