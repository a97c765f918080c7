// A chart drawn from an empty editor with the mouse and the dialogs, saved,
// then edited, moved and deleted from, and saved again; the files are
// compared with the expected texts.
#include <gtest/gtest.h>

#include <optional>

#include "chart_steps.h"
#include "scratch_dir.h"
#include "x_driver.h"

namespace e2e {
namespace {

constexpr int syncharts = 3, light_esterel = 2;

// The three states of the SyncCharts chart, in model units.
constexpr Point star0{canvas_x(3), canvas_y(3)};  // (100, 150)
constexpr Point star1{canvas_x(9), canvas_y(3)};  // (280, 150)
constexpr Point star2{canvas_x(6), canvas_y(8)};  // (190, 300)

bool drawn(const Editor& editor, Point p) {
    const Rgb c = editor.capture().at(p.x, p.y);
    return c == white || c == red;
}

bool cleared(const Editor& editor, Point p) { return editor.capture().at(p.x, p.y) == grey; }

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
    declare(editor, types_menu, 1, type_dialog, {{"level"}});
    declare(editor, io_menu, 1, io_dialog, {{"go"}, {"stop"}});
    declare(editor, io_menu, 2, io_dialog, {{"ring"}, {"light"}, {"count", 2}});
    declare(editor, io_menu, 3, io_dialog, {{"tick"}});
    declare(editor, io_menu, 7, io_dialog, {{"total", 2}});
    declare(editor, io_menu, 8, io_dialog, {{"temp", 2}});
    declare(editor, io_menu, 6, constant_dialog, {{"limit", 1, "10"}}, constant_type_choice);
    declare(editor, io_menu, 4, prog_dialog, {{"timer"}});

    // integer scale(integer): the line is selected before a parameter is
    // added to it.
    const unsigned long f = editor.menu_dialog(io_menu, 5);
    ASSERT_NE(f, 0u);
    const Box& b = function_dialog.browser;
    editor.click(f, function_dialog.name.x, function_dialog.name.y);
    editor.type("scale");
    editor.popup(f, function_return_choice.x, function_return_choice.y, {"Down", "Return"});
    editor.add_line(f, function_dialog.add.x, function_dialog.add.y, b.x, b.y, b.w, b.h);
    editor.add_line(f, function_first_line.x, function_first_line.y, b.x, b.y, b.w, b.h);
    editor.popup(f, function_param_choice.x, function_param_choice.y, {"Down", "Return"});
    editor.add_line(f, function_add_param.x, function_add_param.y, b.x, b.y, b.w, b.h);
    editor.end_dialog(f, function_dialog.ok.x, function_dialog.ok.y);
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
    const Point bend{229, 235};
    editor.tap(bend, lit(bend));

    editor.mode(edit_mode);
    // star2 becomes the final state alarm_on that runs timer and emits light.
    unsigned long d = editor.canvas_dialog(star2, lit(star2));
    ASSERT_NE(d, 0u);
    editor.click(d, star_final.x, star_final.y);
    editor.click(d, star_label.x, star_label.y);
    editor.keys({"ctrl+a", "BackSpace"});
    editor.type(" alarm on ");
    editor.click(d, star_run.x, star_run.y);
    editor.type("timer");
    editor.click(d, star_action(0).x, star_action(0).y);
    editor.type("light");
    editor.end_dialog(d, star_ok.x, star_ok.y);

    // star0 -> star1: weak, priority 3, a condition and two actions.
    const Point line01{190, 150};
    d = editor.canvas_dialog(line01, lit(line01));
    ASSERT_NE(d, 0u);
    editor.popup(d, trans_kind.x, trans_kind.y, {"Down", "Return"});
    editor.popup(d, trans_priority.x, trans_priority.y,
                 {"Down", "Down", "Down", "Down", "Down", "Return"});
    editor.click(d, trans_condition.x, trans_condition.y);
    editor.type("go and not stop");
    editor.click(d, trans_action(0).x, trans_action(0).y);
    editor.type("ring");
    editor.click(d, trans_action(7).x, trans_action(7).y);
    editor.type("count(1)");
    editor.end_dialog(d, trans_ok.x, trans_ok.y);

    editor.file_save("door.vlm");
    ASSERT_TRUE(wait_written(dir.file("door.strl"), ""));
    expect_saved(editor, "door", "door", ".strl");
    const std::string first = read_text(dir.file("door.vlm"));

    // Edit: star0 is renamed, the transition loses its second action (and
    // the chart the action text) and gets the Default priority.
    d = editor.canvas_dialog(star0, lit(star0));
    ASSERT_NE(d, 0u);
    editor.click(d, star_label.x, star_label.y);
    editor.keys({"ctrl+a", "BackSpace"});
    editor.type("idle");
    editor.end_dialog(d, star_ok.x, star_ok.y);
    d = editor.canvas_dialog(line01, lit(line01));
    ASSERT_NE(d, 0u);
    // The dialog shows the actions in order from the first input on.
    editor.popup(d, trans_priority.x, trans_priority.y, {"Down", "Return"});
    editor.click(d, trans_action(1).x, trans_action(1).y);
    editor.keys({"ctrl+a", "BackSpace"});
    editor.end_dialog(d, trans_ok.x, trans_ok.y);

    // Mov: the label of star0 -> star1 (its 40 x 20 box at (6.5, 3.5))
    // goes 15 pixels up and left of the pointer, to (10.5, 1.56667); the
    // bend of star1 -> star2 onto the pointer, (8.3, 6.83333); star0 to
    // (3, 5) with its initial transition.
    editor.mode(mov_mode);
    const Sign label_box{{205, 165, 40, 20}, true};
    drag(editor, {225, 178}, label_box, {340, 122}, Sign{{325, 107, 40, 20}, true});
    const Point moved_bend{259, 265};
    drag(editor, bend, lit(bend), moved_bend, lit(moved_bend));
    const Point moved_star0{star0.x, canvas_y(5)};
    drag(editor, star0, lit(star0), moved_star0, lit(moved_star0));
    EXPECT_TRUE(wait_until([&] { return drawn(editor, moved_star0); }));
    EXPECT_TRUE(wait_until([&] { return cleared(editor, star0); }));

    // Del: the self-loop of star1 (its vertical stroke right of the state).
    editor.mode(del_mode);
    const Point loop{301, 150};
    EXPECT_FALSE(cleared(editor, loop));
    editor.tap(loop, lit(loop));
    EXPECT_TRUE(wait_until([&] { return cleared(editor, loop); }));

    editor.file_save("door.vlm");
    ASSERT_TRUE(wait_written(dir.file("door.vlm"), first));
    ASSERT_TRUE(
        wait_until([&] { return read_text(dir.file("door.strl")) != fixture("door.strl"); }));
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
    declare(editor, types_menu, 1, type_dialog, {{"level"}});
    declare(editor, io_menu, 1, io_dialog, {{"tick"}});
    declare(editor, io_menu, 2, io_dialog, {{"pulse"}});
    declare(editor, io_menu, 6, constant_dialog, {{"zero", 0, "0"}}, constant_type_choice);
    // The pre's signal and initial constant start at the first offered.
    declare(editor, io_menu, 7, pre_dialog, {{"last"}});

    const unsigned long m = editor.menu_dialog(io_menu, 5);
    ASSERT_NE(m, 0u);
    const Box& b = function_dialog.browser;
    editor.click(m, function_dialog.name.x, function_dialog.name.y);
    editor.type("next");
    editor.add_line(m, function_dialog.add.x, function_dialog.add.y, b.x, b.y, b.w, b.h);
    editor.add_line(m, function_first_line.x, function_first_line.y, b.x, b.y, b.w, b.h);
    editor.add_line(m, function_add_param.x, function_add_param.y, b.x, b.y, b.w, b.h);
    editor.end_dialog(m, function_dialog.ok.x, function_dialog.ok.y);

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
