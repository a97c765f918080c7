// The real velmor editor in an X server, driven with xdotool: the chart's
// pixels, the highlight, zoom and scroll, and the document commands judged
// by the files they write.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <memory>
#include <sstream>
#include <string>

#include "check_charts.h"
#include "comparator_chart.h"
#include "determinism_report.h"
#include "editor_driver.h"
#include "fifo_writer.h"
#include "files.h"
#include "run_process.h"
#include "sanitized.h"
#include "scratch_dir.h"
#include "vlm_loader.h"
#include "vlm_norm.h"
#include "x_driver.h"

namespace {

const std::string examples = std::string(VELMOR_SOURCE_DIR) + "/examples/";

// The alarm and traffic lights examples have a state at (2, 2), Idle and
// Red, and one at (6, 2), Armed and Green. Their discs are white; the
// second is looked at below its centre, where no label crosses it.
constexpr Point first_state{canvas_x(2), canvas_y(2)};
constexpr Point second_state{canvas_x(6), canvas_y(2) + 7};
// The state a click adds at (13, 8), looked at below its centre, clear of
// its label.
constexpr Point state_added{canvas_x(13), canvas_y(8) + 7};
// The pointer on the first state, beside the pixel looked at.
constexpr Point on_first_state{first_state.x + 2, first_state.y + 2};
// The alarm's line from Idle to Armed, midway: 21 pixels of it and the
// rows above and below.
constexpr Box idle_to_armed{canvas_x(4) - 10, canvas_y(2) - 1, 21, 3};

// Whether some pixel of the box has the colour.
bool any_in(const Frame& f, const Box& b, Rgb colour) {
    return f.any(b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, colour);
}

// A SyncCharts chart whose state S0 leaves on "a" and on "b" with the same
// priority: not deterministic. `det` leaves on "a" and "not a".
const char* const nondeterministic =
    "Name: nd : synccharts_model:;\n"
    "Type: ; Input: a: pure, b: pure ; Sensor: ; Output: ; Local: ; Variable: ; Run: ;\n"
    "Function: ; Constant: ; Pre: ; Action: ;\n"
    "Star:\nNS: \"S0\" 2 2 : -1 : ,\nNS: \"S1\" 5 2 : -1 : \n;\n"
    "Transition:\nFrom: -1 To: 0 Type: 0 By: 1,1 : 1 1 0 \"\" / ,\n"
    "From: 0 To: 1 Type: 0 By: : 3 1 0 \"a\" / ,\n"
    "From: 0 To: 1 Type: 0 By: 3.5,3 : 3 3 0 \"b\" / \n;\n";
const char* const deterministic =
    "Name: det : synccharts_model:;\n"
    "Type: ; Input: a: pure ; Sensor: ; Output: ; Local: ; Variable: ; Run: ;\n"
    "Function: ; Constant: ; Pre: ; Action: ;\n"
    "Star:\nNS: \"S0\" 2 2 : -1 : ,\nNS: \"S1\" 5 2 : -1 : \n;\n"
    "Transition:\nFrom: -1 To: 0 Type: 0 By: 1,1 : 1 1 0 \"\" / ,\n"
    "From: 0 To: 1 Type: 0 By: : 3 1 0 \"a\" / ,\n"
    "From: 0 To: 1 Type: 0 By: 3.5,3 : 3 3 0 \"not a\" / \n;\n";

class EditorGui : public ::testing::Test {
protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no X display";
        dir = std::make_unique<ScratchDir>("velmor_editor");
    }
    void TearDown() override {
        editor.reset();
        dir.reset();
    }
    // Copies an example chart into the scratch directory under `name`.
    void copy_example(const std::string& example, const std::string& name) {
        dir->write(name, read_file(examples + example));
    }
    void start(const std::vector<std::string>& args) {
        editor = std::make_unique<Editor>(dir->path(), args);
        ASSERT_NE(editor->window(), 0u);
        // The window opens under the pointer: move it off the chart.
        editor->point(empty_canvas);
    }
    // The editor on a copy of basic_lights (l.vlm), drawn, in `mode`.
    void start_on_lights(ModeButton mode) {
        copy_example("basic_lights.vlm", "l.vlm");
        ASSERT_NO_FATAL_FAILURE(start({"l.vlm"}));
        ASSERT_TRUE(shows({{second_state, white}}));
        editor->mode(mode);
    }
    // The editor started on the chart, written as c.vlm.
    void start_on(vlm_tpen_fichier& chart) {
        chart.add_type("bool");  // what the editor adds to a Basic Automaton chart it loads
        String why;
        ASSERT_TRUE(chart.put_vlm(dir->file("c.vlm"), chart.mon_nom_module(), &why)) << why;
        ASSERT_NO_FATAL_FAILURE(start({"c.vlm"}));
    }
    // After a check that ended with a box: no "Messages" window, and the
    // editor goes on with the chart as it was, which Save writes whole.
    void expect_chart_kept() {
        EXPECT_TRUE(xdotool({"search", "--onlyvisible", "--name", "^Messages$"}).empty());
        EXPECT_TRUE(editor->running());
        editor->file_save("saved");
        ASSERT_TRUE(file_exists("saved.vlm"));
        EXPECT_EQ(read_file(dir->file("saved.vlm")), read_file(dir->file("c.vlm")));
    }
    // Waits until every (x, y) of the list shows its colour.
    bool shows(const std::vector<std::pair<Point, Rgb>>& points, int timeout_ms = 10000) {
        return wait_until(
            [&] {
                const Frame f = grab(editor->window());
                for (const auto& [at, colour] : points)
                    if (!(f.at(at.x, at.y) == colour)) return false;
                return true;
            },
            timeout_ms);
    }
    bool file_exists(const std::string& name) {
        return wait_until([&] { return !read_file(dir->file(name)).empty(); });
    }
    // An export of a chart without initial transition may warn in a box
    // before the file is written: dismisses it when it comes.
    void answer_export_warning(const std::string& export_file) {
        ASSERT_TRUE(wait_until([&] {
            return !read_file(dir->file(export_file)).empty() || !editor->others().empty();
        }));
        if (read_file(dir->file(export_file)).empty()) {
            EXPECT_TRUE(editor->dismiss_box());
        }
    }
    // Return for the box and a click at p of the main window, read by the
    // editor at once: it is stopped while they are queued.
    void answer_with_click(unsigned long box, Point p) {
        editor->burst([&] {
            focus(box);
            editor->keys({"Return"});
            editor->click(p);
        });
        ASSERT_TRUE(editor->wait_gone(box));
    }
    std::string err() const { return read_file(dir->file("stderr.txt")); }
    bool other_windows_none() const { return editor->others().empty(); }
    // Waits until the chart is drawn: some white disc in the canvas's top
    // left part.
    bool chart_drawn() {
        return wait_until([&] {
            return grab(editor->window()).any(canvas_box.x, canvas_box.y, 500, 400, white);
        });
    }
    // The alarm chart drawn at scale s: the centres of Idle (2, 2) and
    // Armed (6, 2) are white.
    bool alarm_at_scale(int s) {
        return wait_until([&] {
            const Frame f = grab(editor->window());
            for (double u : {2.0, 6.0})
                if (!f.any(canvas_x(u, s) - 1, canvas_y(2, s) - 1, canvas_x(u, s) + 1,
                           canvas_y(2, s) + 1, white))
                    return false;
            return true;
        });
    }
    // The editor on the lights chart with a state added by a click at
    // (13, 8) and not saved, beside a FIFO fifo.vlm that nothing else opens.
    void start_on_edited_lights_beside_a_fifo() {
        ASSERT_TRUE(make_fifo(dir->file("fifo.vlm")));
        ASSERT_NO_FATAL_FAILURE(start_on_lights(ins_mode));
        editor->tap({canvas_x(13), canvas_y(8)});
        editor->point(empty_canvas);
        ASSERT_TRUE(shows({{state_added, white}}));
    }
    bool shows_edited_lights() {
        return shows({{first_state, white}, {second_state, white}, {state_added, white}});
    }
    // Save writes the lights chart with that state, as the writer writes it:
    // the example, the type the editor gives a Basic Automaton and the state.
    void expect_lights_with_added_state_saved() {
        editor->file_save("kept");
        ASSERT_TRUE(file_exists("kept.vlm"));
        std::ostringstream announce;
        auto chart = vlm_load_model(dir->file("l.vlm"), announce, "");
        ASSERT_TRUE(chart);
        chart->add_type("bool");
        const String label = "state4";
        chart->add_fin_etat(
            vlm_tpen_etat(velmor::state_normal, &label, 13, 8, vlm_run_instance(), nullptr));
        String why;
        ASSERT_TRUE(chart->put_vlm(dir->file("expected.vlm"), "lights", &why)) << why;
        EXPECT_EQ(read_file(dir->file("kept.vlm")), read_file(dir->file("expected.vlm")));
    }
    void minus() { editor->click(zoom_out_button); }
    void plus() { editor->click(zoom_in_button); }

    std::unique_ptr<ScratchDir> dir;
    std::unique_ptr<Editor> editor;
};

// The alarm chart at the starting scale: Idle (2, 2), Armed (6, 2),
// Ring (2, 6), the final Stopped (2, 10); Ring leaves on a strong
// transition (red disc), Delay (6, 6) on a normal termination (green
// wedge) and on a suspend self-loop (yellow disc).
TEST_F(EditorGui, DrawsTheChartInItsColours) {
    copy_example("syncchart_alarm.vlm", "a.vlm");
    ASSERT_NO_FATAL_FAILURE(start({"a.vlm"}));
    const Point stopped{canvas_x(2), canvas_y(10)};
    ASSERT_TRUE(shows({{first_state, white}, {second_state, white}, {stopped, white}}));
    const Frame f = grab(editor->window());
    EXPECT_EQ(f.at(empty_canvas.x, empty_canvas.y), grey);
    // Discs of diameter 1; the final state's inner ring 3/8 of a unit
    // from its centre.
    EXPECT_TRUE(any_in(f, around({canvas_x(2), canvas_y(1.5)}, 1), black)) << "outline of Idle";
    EXPECT_TRUE(any_in(f, {stopped.x - 1, canvas_y(10 - 0.375), 3, 3}, black))
        << "inner ring of the final state";
    EXPECT_EQ(f.at(stopped.x, canvas_y(9.5) + 1), white) << "between the two rings";
    // The strong transition's disc 0.7 unit below Ring's centre, on the way
    // to Stopped; the wedge left of Delay, toward Ring; the self-loop's disc
    // above and right of Delay.
    EXPECT_TRUE(any_in(f, around({canvas_x(2), canvas_y(6.7)}, 1), red))
        << "disc of the strong transition";
    const Point delay{canvas_x(6), canvas_y(6)};
    EXPECT_TRUE(any_in(f, {delay.x - 50, delay.y - 12, 41, 25}, green))
        << "wedge of the normal termination";
    EXPECT_TRUE(any_in(f, {delay.x + 5, delay.y - 25, 31, 31}, yellow))
        << "disc of the suspend transition";
    EXPECT_TRUE(any_in(f, idle_to_armed, black)) << "line from Idle to Armed";
    // The sub-chart box: a dashed line, black and background in turn.
    int dashed_rows = 0;
    for (int y = 60; y < 80; ++y) {
        if (f.count(20, y, 380, y, black) > 60 && f.count(20, y, 380, y, grey) > 60) ++dashed_rows;
    }
    EXPECT_GE(dashed_rows, 1) << "top of the sub-chart box";
}

TEST_F(EditorGui, HighlightFollowsThePointerAndGoesAway) {
    copy_example("syncchart_alarm.vlm", "a.vlm");
    ASSERT_NO_FATAL_FAILURE(start({"a.vlm"}));
    ASSERT_TRUE(shows({{first_state, white}}));
    editor->point(on_first_state);
    EXPECT_TRUE(shows({{first_state, red}})) << "state under the pointer";
    editor->point(empty_canvas);
    EXPECT_TRUE(shows({{first_state, white}})) << "highlight removed";
    // The line from Idle to Armed, 2 pixels below it.
    editor->point({canvas_x(4), canvas_y(2) + 2});
    EXPECT_TRUE(wait_until([&] { return any_in(grab(editor->window()), idle_to_armed, red); }));
    editor->point(empty_canvas);
    EXPECT_TRUE(wait_until([&] {
        const Frame f = grab(editor->window());
        return !any_in(f, idle_to_armed, red) && any_in(f, idle_to_armed, black);
    }));
}

// The states and transitions of a model file.
std::string elements(const std::string& model) { return model.substr(model.find("\nStar:")); }

// Red, or any red tint: a smoothed text's edge drawn red, then black.
int reddish(const Frame& f) {
    return static_cast<int>(std::count_if(f.pixels.begin(), f.pixels.end(), [](const Rgb& c) {
        return c.r - std::max(c.g, c.b) >= 40;
    }));
}

// The traffic lights (a Basic Automaton chart: nothing red of its own).
// Leaving a transition, a label or a state leaves no red behind, and once
// the pointer has left them all the canvas is what it was before.
TEST_F(EditorGui, LeavingAnItemLeavesTheCanvasAsItWas) {
    copy_example("basic_lights.vlm", "l.vlm");
    ASSERT_NO_FATAL_FAILURE(start({"l.vlm"}));
    ASSERT_TRUE(shows({{first_state, white}, {second_state, white}}));
    auto canvas = [&] { return editor->region(canvas_box); };
    Frame before;  // once two captures agree: the chart is drawn
    ASSERT_TRUE(wait_until([&] {
        const Frame now = canvas();
        const bool settled = now == before;
        before = now;
        return settled;
    }));
    ASSERT_EQ(reddish(before), 0);
    // Each item at the starting scale: a line midway, a label right of and
    // below its anchor, a state off its centre, a bend point.
    const std::pair<const char*, Point> items[] = {
        {"line from Amber to Red", {canvas_x(3), canvas_y(3.5)}},
        {"label second", {canvas_x(5), canvas_y(1.5) + 3}},
        {"label second and not night", {canvas_x(2.5) + 5, canvas_y(4) + 18}},
        {"state Green", {canvas_x(6) + 5, canvas_y(2) - 10}},
        {"bend of Green to Amber", {canvas_x(5.5), canvas_y(4)}},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& [item, at] : items) {
            editor->point(at);
            EXPECT_TRUE(wait_until([&] { return reddish(canvas()) > 0; })) << item;
            editor->point(empty_canvas);
            EXPECT_TRUE(wait_until([&] { return reddish(canvas()) == 0; })) << item;
        }
    EXPECT_TRUE(wait_until([&] { return canvas() == before; }));
}

// Del mode: the pointer rests on Green, then goes to empty canvas and clicks
// there at once; the press acts where it is, so Green stays.
TEST_F(EditorGui, APressSentWithAMoveActsWhereItIs) {
    ASSERT_NO_FATAL_FAILURE(start_on_lights(del_mode));
    editor->point({canvas_x(6) + 5, canvas_y(2) - 10});
    ASSERT_TRUE(shows({{second_state, red}}));
    xdotool({"mousemove", "--window", std::to_string(editor->window()),
             std::to_string(empty_canvas.x), std::to_string(empty_canvas.y), "click", "1"});
    EXPECT_TRUE(shows({{second_state, white}}));
    editor->file_save("s");
    ASSERT_TRUE(file_exists("s.vlm"));
    EXPECT_EQ(elements(read_file(dir->file("s.vlm"))),
              elements(read_file(examples + "basic_lights.vlm")));
}

// A state made by a press on the canvas and a release above it, in the menu
// bar, sits on the canvas's top edge, not above it where nothing reaches it.
TEST_F(EditorGui, AReleaseAboveTheCanvasPlacesTheStateOnIt) {
    ASSERT_NO_FATAL_FAILURE(start_on_lights(ins_mode));
    const std::string w = std::to_string(editor->window());
    // Down at (13, 8), up at the window's row 2, in the menu bar.
    const std::string x = std::to_string(canvas_x(13));
    xdotool({"mousemove", "--window", w, x, std::to_string(canvas_y(8)), "mousedown", "1"});
    xdotool({"mousemove", "--window", w, x, std::to_string(canvas_y(3)), "mousemove", "--window", w,
             x, "2", "mouseup", "1"});
    // The new state (13, 0): the lower half of its disc shows at the top.
    EXPECT_TRUE(shows({{{canvas_x(13), canvas_y(0) + 8}, white}}));
    editor->file_save("s");
    ASSERT_TRUE(file_exists("s.vlm"));
    EXPECT_NE(read_file(dir->file("s.vlm")).find("NS: \"state4\" 13 0 :"), std::string::npos)
        << read_file(dir->file("s.vlm"));
}

// Ins mode: a press on Red (2, 2), then a move onto Off (8, 5) and the
// release sent at once; the release acts where it is, so the new transition
// ends on Off.
TEST_F(EditorGui, AReleaseSentWithAMoveActsWhereItIs) {
    ASSERT_NO_FATAL_FAILURE(start_on_lights(ins_mode));
    const std::string w = std::to_string(editor->window());
    xdotool({"mousemove", "--window", w, std::to_string(canvas_x(2)), std::to_string(canvas_y(2)),
             "mousedown", "1"});
    xdotool({"mousemove", "--window", w, std::to_string(canvas_x(8)), std::to_string(canvas_y(5)),
             "mouseup", "1"});
    editor->file_save("s");
    ASSERT_TRUE(file_exists("s.vlm"));
    const std::string saved = read_file(dir->file("s.vlm"));
    EXPECT_NE(saved.find("From: 0 To: 3 By: : 5.5 4 0 \"\" / \n;"), std::string::npos) << saved;
}

TEST_F(EditorGui, ZoomGoesThroughEveryStepAndStopsAtBothEnds) {
    copy_example("syncchart_alarm.vlm", "a.vlm");
    ASSERT_NO_FATAL_FAILURE(start({"a.vlm"}));
    ASSERT_TRUE(alarm_at_scale(start_scale));
    for (int s : {25, 20, 15, 10, 8, 5, 5}) {
        minus();
        EXPECT_TRUE(alarm_at_scale(s)) << "minus to " << s;
    }
    for (int s : {8, 10, 15, 20, 25, 30, 40, 50, 50}) {
        plus();
        EXPECT_TRUE(alarm_at_scale(s)) << "plus to " << s;
    }
}

// A Load that keeps the chart keeps its zoom step: the next "-" goes one
// step down from the scale the chart is drawn at, not from the starting one.
TEST_F(EditorGui, LoadThatKeepsTheChartKeepsItsZoom) {
    copy_example("syncchart_alarm.vlm", "a.vlm");
    dir->write("bad.vlm", "Name: bad : nonsense");
    // The two steps above the starting scale.
    const int larger = velmor::zoom_steps[velmor::initial_zoom_index + 1];
    const int largest = velmor::zoom_steps[velmor::initial_zoom_index + 2];
    ASSERT_NO_FATAL_FAILURE(start({"a.vlm"}));
    ASSERT_TRUE(alarm_at_scale(start_scale));
    plus();
    ASSERT_TRUE(alarm_at_scale(larger));
    plus();
    ASSERT_TRUE(alarm_at_scale(largest));
    editor->file_load("bad.vlm");
    EXPECT_TRUE(editor->dismiss_box());
    minus();
    EXPECT_TRUE(alarm_at_scale(larger)) << "after a rejected file";
    editor->file_load_cancelled();
    minus();
    EXPECT_TRUE(alarm_at_scale(start_scale)) << "after a cancelled chooser";
    // A Load that succeeds starts again at the starting scale.
    editor->file_load("a.vlm");
    plus();
    EXPECT_TRUE(alarm_at_scale(larger)) << "after a new chart";
}

TEST_F(EditorGui, BothScrollSlidersMoveTheChart) {
    copy_example("syncchart_alarm.vlm", "a.vlm");
    ASSERT_NO_FATAL_FAILURE(start({"a.vlm"}));
    ASSERT_TRUE(shows({{first_state, white}, {second_state, white}}));
    // A press on a slider's knob gives it the keyboard; each arrow key
    // moves it by a hundredth of its range, in pixels whatever the scale.
    constexpr int fine = velmor::fine_scroll_range / 100;
    constexpr int coarse = velmor::coarse_scroll_range / 100;
    editor->click(h_fine_knob);
    editor->keys({"Right", "Right", "Right"});
    const int left = 3 * fine;
    EXPECT_TRUE(shows({{{first_state.x - left, first_state.y}, white},
                       {{second_state.x - left, second_state.y}, white}}))
        << "fine: three steps left";
    editor->click(h_coarse_knob);
    editor->keys({"Right"});
    EXPECT_TRUE(
        shows({{{second_state.x - left - coarse, second_state.y}, white}, {second_state, grey}}))
        << "coarse: one more step left";
    // Vertical, on Delay (6, 6), now as far left: half a unit below its
    // centre is inside its disc, a unit below is empty canvas. The knobs are
    // at the top.
    const Point in_delay{canvas_x(6) - left - coarse, canvas_y(6) + start_scale / 2};
    const Point below_delay{in_delay.x, canvas_y(6) + start_scale};
    auto up = [](Point p, int pixels) { return Point{p.x, p.y - pixels}; };
    editor->click(v_fine_knob);
    editor->keys({"Down", "Down"});
    EXPECT_TRUE(shows({{up(in_delay, 2 * fine), white}, {up(below_delay, 2 * fine), grey}}))
        << "fine: two steps up";
    editor->click(v_coarse_knob);
    editor->keys({"Down"});
    EXPECT_TRUE(shows({{up(in_delay, 2 * fine + coarse), white}, {up(in_delay, 2 * fine), grey}}))
        << "coarse: one more step up";
}

TEST_F(EditorGui, NewOfEachKindIsNamedAndSavedWithItsExport) {
    copy_example("syncchart_alarm.vlm", "a.vlm");
    ASSERT_NO_FATAL_FAILURE(start({"a.vlm"}));
    ASSERT_TRUE(shows({{first_state, white}}));
    const char* const tags[] = {
        "basic_model:", "par_automata_model:", "light_esterel_model:", "synccharts_model:"};
    for (int kind = 0; kind < 4; ++kind) {
        editor->file_new(kind);
        EXPECT_TRUE(shows({{first_state, grey}})) << "the new chart is empty";
        const std::string name = "m" + std::to_string(kind);
        editor->file_name(name);
        editor->file_save(name);
        if (kind >= 2) answer_export_warning(name + (kind == 2 ? ".le" : ".strl"));
        ASSERT_TRUE(file_exists(name + ".vlm")) << kind;
        EXPECT_EQ(read_file(dir->file(name + ".vlm"))
                      .rfind("Name: " + name + " : " + tags[kind] + ";\n", 0),
                  0u);
        EXPECT_EQ(!read_file(dir->file(name + ".le")).empty(), kind == 2);
        EXPECT_EQ(!read_file(dir->file(name + ".strl")).empty(), kind == 3);
    }
    EXPECT_TRUE(editor->running());
}

TEST_F(EditorGui, SaveWritesTheModelFileAndTheExportOfTheBatch) {
    copy_example("light_single.vlm", "l.vlm");
    ASSERT_NO_FATAL_FAILURE(start({"l.vlm"}));
    ASSERT_TRUE(chart_drawn());
    editor->file_save("out");
    ASSERT_TRUE(file_exists("out.le"));
    EXPECT_EQ(read_file(dir->file("out.le")), read_file(examples + "light_single.le"));
    // The saved model file gives the batch the same export.
    ScratchDir batch("velmor_batch");
    batch.write("b.vlm", read_file(dir->file("out.vlm")));
    ProcessResult r = run_process({VELMOR_EXE, "b", "-le"}, batch.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read_file(batch.file("b.le")), read_file(dir->file("out.le")));
}

// Two Light Esterel sub-charts, A to B and C to D, neither entered by an
// initial transition: Save's export warns about the first, then the second.
const char* const two_subcharts =
    "Name: two : light_esterel_model:;\n"
    "Type: ; Input: ; Sensor: ; Output: ; Local: ; Variable: ; Run: ;\n"
    "Function: ; Constant: ; Pre: ; Action: ;\n"
    "Star:\nNS: \"A\" 2 2 : -1 : ,\nNS: \"B\" 6 2 : -1 : ,\n"
    "NS: \"C\" 2 6 : -1 : ,\nNS: \"D\" 6 6 : -1 : \n;\n"
    "Transition:\nFrom: 0 To: 1 Type: 1 By: : 4 2.5 0 \"\" / ,\n"
    "From: 2 To: 3 Type: 1 By: : 4 6.5 0 \"\" / \n;\n";

// Ins mode: the first warning's Return and a click on empty canvas reach the
// editor in one read. The click waits until the Save has ended: the export
// goes on over the chart it started with, as the batch exports it, and the
// click adds its state after.
TEST_F(EditorGui, AClickReadWithASaveWarningsAnswerActsAfterTheSave) {
    dir->write("two.vlm", two_subcharts);
    ASSERT_NO_FATAL_FAILURE(start({"two.vlm"}));
    ASSERT_TRUE(shows({{first_state, white}}));
    editor->mode(ins_mode);
    const std::vector<unsigned long> before = editor->others();
    editor->menu(file_menu, save_item);
    ASSERT_TRUE(editor->choose(save_chooser, "out"));
    const unsigned long warning = editor->wait_new_window(before);
    ASSERT_NE(warning, 0u);
    ASSERT_NO_FATAL_FAILURE(answer_with_click(warning, empty_canvas));
    EXPECT_TRUE(editor->dismiss_box()) << "the second sub-chart's warning";
    ASSERT_TRUE(file_exists("out.le"));
    ScratchDir batch("velmor_batch");
    batch.write("b.vlm", two_subcharts);
    // Without a display its warnings go to the standard error stream.
    const ProcessResult r = run_process({VELMOR_EXE, "b", "-le"}, batch.path(), {"DISPLAY"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read_file(dir->file("out.le")), read_file(batch.file("b.le")));
    const std::string saved = read_file(dir->file("out.vlm"));
    size_t states = 0;
    for (size_t at = saved.find("NS: "); at != std::string::npos; at = saved.find("NS: ", at + 1))
        ++states;
    EXPECT_EQ(states, 4u) << saved;
    // Under the pointer, it is drawn highlighted.
    EXPECT_TRUE(wait_until([&] { return editor->red_in(around(empty_canvas)); }))
        << "the click's state";
}

// The Del button pressed with the answer to Load's warning: the Load puts
// the chart in the Mov mode, then the Del press is acted on, and the
// buttons show the mode the mouse is in.
TEST_F(EditorGui, AModeButtonReadWithALoadWarningsAnswerActsAfterIt) {
    copy_example("basic_lights.vlm", "old.sct");
    ASSERT_NO_FATAL_FAILURE(start({}));
    const Frame del_up = editor->region(mode_face(del_mode)),
                mov_up = editor->region(mode_face(mov_mode));
    const std::vector<unsigned long> before = editor->others();
    editor->menu(file_menu, load_item);
    ASSERT_TRUE(editor->choose(load_chooser, "old.sct"));
    const unsigned long warning = editor->wait_new_window(before);
    ASSERT_NE(warning, 0u);
    ASSERT_NO_FATAL_FAILURE(answer_with_click(warning, centre(mode_face(del_mode))));
    ASSERT_TRUE(shows({{second_state, white}}));
    // Del is drawn pressed at the click, then Mov by the Load, then Del
    // again: only the last state shows the order.
    EXPECT_TRUE(wait_until([&] {
        return !(editor->region(mode_face(del_mode)) == del_up) &&
               editor->region(mode_face(mov_mode)) == mov_up;
    }));
    editor->tap(second_state);
    EXPECT_TRUE(shows({{second_state, grey}})) << "a press in the Del mode deletes the state";
}

TEST_F(EditorGui, ExportXfigWritesTheBatchDrawing) {
    copy_example("syncchart_alarm.vlm", "a.vlm");
    ASSERT_NO_FATAL_FAILURE(start({"a.vlm"}));
    ASSERT_TRUE(shows({{first_state, white}}));
    editor->file_export_xfig("pic");
    ASSERT_TRUE(file_exists("pic.fig"));
    EXPECT_EQ(read_file(dir->file("pic.fig")), read_file(examples + "syncchart_alarm.fig"));
}

// A file that is missing, rejected by the reader or encapsulated gets its
// box, and the chart on the canvas stays the current one.
TEST_F(EditorGui, RejectedLoadKeepsTheChartDrawnAndSavable) {
    copy_example("syncchart_alarm.vlm", "a.vlm");
    dir->write("bad.vlm", "Name: bad : nonsense");
    dir->write("enc.vlm",
               "Name: enc : synccharts_model:;\n"
               "Type: ; Input: ; Sensor: ; Output: ; Local: ; Variable: ; Run: ;\n"
               "Function: ; Constant: ; Pre: ; Action: ;\nEncapsulation: ;\n");
    ASSERT_NO_FATAL_FAILURE(start({"a.vlm"}));
    ASSERT_TRUE(shows({{first_state, white}}));
    // The chooser hands over the absolute path; what the loader says next.
    const std::pair<const char*, std::string> loads[] = {
        {"missing.vlm", "FILE NOT FOUND !\n"},
        {"bad.vlm", "syntax error, unexpected WORD\nERROR about loading file : " +
                        dir->file("bad.vlm") + "\n"},
        {"enc.vlm", ""},
    };
    for (const auto& [file, then] : loads) {
        editor->file_load(file);
        EXPECT_TRUE(editor->dismiss_box()) << file;
        const std::string lines = "ouverture de " + dir->file(file) + "\n" + then;
        EXPECT_NE(err().find(lines), std::string::npos) << err();
        EXPECT_TRUE(shows({{first_state, white}, {second_state, white}})) << file;
        editor->point(on_first_state);
        EXPECT_TRUE(shows({{first_state, red}}))
            << "the chart still answers the pointer after " << file;
        editor->point(empty_canvas);
        EXPECT_TRUE(shows({{first_state, white}}));
    }
    editor->file_save("kept");
    ASSERT_TRUE(file_exists("kept.strl"));
    EXPECT_EQ(read_file(dir->file("kept.strl")), read_file(examples + "syncchart_alarm.strl"));
}

// What the loader says of a file that is not a regular file and gave no
// data within the editor's moment.
std::string no_data_line(const std::string& path) {
    return "ouverture de " + path + "\nNO DATA ! " + path +
           " is not a regular file and gave nothing to read for 1000 ms\n";
}

// Load of a FIFO without writer: a box after a moment, and the chart on the
// canvas keeps its unsaved new state, answers the mouse and is saved whole.
TEST_F(EditorGui, LoadOfAFifoWithoutWriterKeepsTheEditedChart) {
    ASSERT_NO_FATAL_FAILURE(start_on_edited_lights_beside_a_fifo());
    editor->file_load("fifo.vlm");
    ASSERT_TRUE(editor->dismiss_box()) << "an editor that waits on the FIFO shows no box";
    EXPECT_NE(err().find(no_data_line(dir->file("fifo.vlm"))), std::string::npos) << err();
    EXPECT_TRUE(shows_edited_lights());
    editor->point(on_first_state);
    EXPECT_TRUE(shows({{first_state, red}})) << "the chart still answers the pointer";
    ASSERT_NO_FATAL_FAILURE(expect_lights_with_added_state_saved());
}

// Save to a FIFO that no program reads: its box after a moment, and the
// chart keeps its unsaved new state, which a Save to a file writes whole.
TEST_F(EditorGui, SaveToAFifoWithoutReaderKeepsTheEditedChart) {
    ASSERT_NO_FATAL_FAILURE(start_on_edited_lights_beside_a_fifo());
    editor->file_save("fifo");
    ASSERT_TRUE(editor->dismiss_box()) << "an editor that waits on the FIFO shows no box";
    EXPECT_TRUE(shows_edited_lights());
    ASSERT_NO_FATAL_FAILURE(expect_lights_with_added_state_saved());
}

// Export xfig to a FIFO whose reader reads: the drawing, larger than a
// pipe holds, arrives whole, as the batch writes it.
TEST_F(EditorGui, ExportXfigToAFifoWhoseReaderReadsGivesItWhole) {
    std::string chart = read_file(examples + "syncchart_alarm.vlm");
    chart.replace(chart.find("\"Idle\""), 6, "\"Idle" + std::string(1 << 17, 'x') + "\"");
    dir->write("a.vlm", chart);
    ASSERT_NO_FATAL_FAILURE(start({"a.vlm"}));
    ASSERT_TRUE(shows({{second_state, white}}));
    FifoReader reader(dir->file("pic.fig"));
    ASSERT_TRUE(reader.made());
    editor->file_export_xfig("pic");
    ScratchDir batch("velmor_batch");
    batch.write("b.vlm", chart);
    const ProcessResult r = run_process({VELMOR_EXE, "b", "-xfig"}, batch.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(reader.received() == read_file(batch.file("b.fig")))
        << reader.received().size() << " bytes received";
    EXPECT_TRUE(other_windows_none());
}

// The editor started on a FIFO: one whose writer writes is loaded; one
// without writer is refused with a box after a moment, and the editor goes
// on.
TEST_F(EditorGui, StartedOnAFifoLoadsWhatItGivesAndRefusesASilentOne) {
    {
        const FifoWriter writer(dir->file("fed.vlm"), read_file(examples + "syncchart_alarm.vlm"));
        ASSERT_TRUE(writer.made());
        ASSERT_NO_FATAL_FAILURE(start({"fed.vlm"}));
        EXPECT_TRUE(alarm_at_scale(start_scale));
    }
    ASSERT_EQ(editor->quit(), 0);
    ASSERT_TRUE(make_fifo(dir->file("silent.vlm")));
    ASSERT_NO_FATAL_FAILURE(start({"silent.vlm"}));
    EXPECT_TRUE(editor->dismiss_box());
    EXPECT_EQ(err(), no_data_line("silent.vlm"));
    editor->file_about();
    EXPECT_TRUE(editor->dismiss_box()) << "the editor answers";
    EXPECT_EQ(editor->quit(), 0);
}

// I/O > Runs > OK with a module whose model file is a FIFO without writer:
// its box after a moment, then the box of a module that cannot be read;
// the run leaves the table and the chart is saved without it.
TEST_F(EditorGui, RunsModuleThatIsAFifoWithoutWriterLeavesTheTable) {
    copy_example("syncchart_alarm.vlm", "a.vlm");
    ASSERT_EQ(mkdir(dir->file("lib").c_str(), 0755), 0);
    ASSERT_TRUE(make_fifo(dir->file("lib/timer.vlm")));
    ASSERT_NO_FATAL_FAILURE(start({"a.vlm"}));
    ASSERT_TRUE(shows({{first_state, white}}));
    const unsigned long dialog = editor->menu_dialog(io_menu, runs_item);
    ASSERT_NE(dialog, 0u);
    editor->click(dialog, prog_dialog.ok);
    for (const char* box : {"FILE GIVES NO DATA!", "Parsing Error about file: lib/timer.vlm"}) {
        const unsigned long shown = editor->wait_new_window({dialog});
        ASSERT_NE(shown, 0u) << box;
        EXPECT_TRUE(editor->dismiss(shown)) << box;
    }
    EXPECT_TRUE(editor->wait_gone(dialog));
    EXPECT_NE(err().find(no_data_line("lib/timer.vlm")), std::string::npos) << err();
    editor->file_save("kept");
    answer_export_warning("kept.strl");
    ASSERT_TRUE(file_exists("kept.strl"));
    const std::string kept = read_file(dir->file("kept.vlm"));
    EXPECT_NE(kept.find("Run:\n;"), std::string::npos) << kept;
    EXPECT_EQ(kept.find("Timer"), std::string::npos) << kept;
}

// Name answered with an empty field, or cancelled, keeps the module name.
TEST_F(EditorGui, AnEmptyOrCancelledNameKeepsTheModuleName) {
    copy_example("syncchart_alarm.vlm", "a.vlm");
    ASSERT_NO_FATAL_FAILURE(start({"a.vlm"}));
    ASSERT_TRUE(shows({{first_state, white}}));
    editor->file_name_keys({"ctrl+a", "BackSpace", "Return"});  // the field emptied
    editor->file_name_keys({"ctrl+a", "x", "Escape"});
    editor->file_save("s");
    ASSERT_TRUE(file_exists("s.strl"));
    EXPECT_EQ(read_file(dir->file("s.vlm")).rfind("Name: alarm : synccharts_model:;\n", 0), 0u);
    EXPECT_EQ(read_file(dir->file("s.strl")), read_file(examples + "syncchart_alarm.strl"));
}

// A module name the model file cannot hold: Save says so in a box and the
// file it would have replaced is untouched.
TEST_F(EditorGui, RefusedSaveLeavesThePreviousFile) {
    copy_example("syncchart_alarm.vlm", "a.vlm");
    ASSERT_NO_FATAL_FAILURE(start({"a.vlm"}));
    ASSERT_TRUE(shows({{first_state, white}}));
    editor->file_name("two words");
    editor->file_save("a");
    EXPECT_TRUE(editor->dismiss_box());
    EXPECT_EQ(read_file(dir->file("a.vlm")), read_file(examples + "syncchart_alarm.vlm"));
    EXPECT_TRUE(read_file(dir->file("a.strl")).empty()) << "no export beside a refused model file";
    EXPECT_TRUE(editor->running());
}

TEST_F(EditorGui, MissingFileOnTheCommandLineLeavesAnEmptyEditor) {
    ASSERT_NO_FATAL_FAILURE(start({"missing.vlm"}));
    EXPECT_TRUE(editor->dismiss_box());
    EXPECT_NE(err().find("ouverture de missing.vlm\nFILE NOT FOUND !\n"), std::string::npos)
        << err();
    EXPECT_TRUE(editor->running());
    // The initial chart stays: a model kind and a name make it savable.
    // Choosing SyncCharts twice brings its five types in once.
    editor->file_change_model(3);
    editor->file_change_model(3);
    editor->file_name("fresh");
    editor->file_save("fresh");
    answer_export_warning("fresh.strl");
    ASSERT_TRUE(file_exists("fresh.strl"));
    EXPECT_EQ(
        read_file(dir->file("fresh.vlm"))
            .rfind("Name: fresh : "
                   "synccharts_model:;\n\nType:\nboolean,\ninteger,\nfloat,\ndouble,\nstring\n;\n",
                   0),
        0u)
        << read_file(dir->file("fresh.vlm"));
}

// The one argument is the file, unchanged: "m" is not "m.vlm".
TEST_F(EditorGui, TheArgumentIsOpenedWithoutAddingAnExtension) {
    copy_example("basic_lights.vlm", "m.vlm");
    ASSERT_NO_FATAL_FAILURE(start({"m"}));
    EXPECT_TRUE(editor->dismiss_box()) << "FILE NOT FOUND!";
    EXPECT_NE(err().find("ouverture de m\nFILE NOT FOUND !\n"), std::string::npos) << err();
    ASSERT_EQ(editor->quit(), 0);
    ASSERT_NO_FATAL_FAILURE(start({"m.vlm"}));
    EXPECT_TRUE(shows({{first_state, white}}));
    EXPECT_EQ(err().find("ouverture de m.vlm\n"), 0u) << err();
}

// A toolkit switch as the only argument is taken by the toolkit: no file.
TEST_F(EditorGui, AToolkitSwitchIsNoFileToOpen) {
    ASSERT_NO_FATAL_FAILURE(start({"-nokbd"}));
    // Whatever a load would have shown comes before the loop answers About.
    editor->file_about();
    EXPECT_TRUE(editor->dismiss_box());
    EXPECT_TRUE(other_windows_none());
    EXPECT_EQ(err(), "");
}

TEST_F(EditorGui, OldExtensionIsLoadedAfterAWarning) {
    copy_example("basic_lights.vlm", "old.sct");
    ASSERT_NO_FATAL_FAILURE(start({"old.sct"}));
    EXPECT_TRUE(editor->dismiss_box()) << "BE CAREFUL !";
    // Red (2, 2) is drawn, and the trace is beside the file read.
    EXPECT_TRUE(shows({{first_state, white}}));
    EXPECT_TRUE(file_exists("old.sct.log"));
    EXPECT_NE(err().find("ouverture de old.sct\n"), std::string::npos);
}

TEST_F(EditorGui, ChangeModelGivesTheInitialChartAKindButSaveWantsAName) {
    ASSERT_NO_FATAL_FAILURE(start({}));
    editor->menu(file_menu, name_item);
    EXPECT_TRUE(editor->dismiss_box()) << "Name: CREATE OR LOAD AN AUTOMATON FIRST!";
    editor->menu(io_menu, inputs_item);
    EXPECT_TRUE(editor->dismiss_box())
        << "Inputs: CREATE, CHANGE MODEL OR LOAD AN AUTOMATON FIRST!";
    // The guard answers before any file chooser.
    editor->menu(file_menu, save_item);
    EXPECT_TRUE(editor->dismiss_box()) << "CREATE, CHANGE MODEL OR LOAD AN AUTOMATON FIRST!";
    editor->file_change_model(2);
    editor->menu(file_menu, save_item);
    EXPECT_TRUE(editor->dismiss_box()) << "NAME THE AUTOMATON MODULE FIRST!";
    editor->file_name("relay");
    editor->file_save("relay");
    answer_export_warning("relay.le");
    ASSERT_TRUE(file_exists("relay.le"));
    EXPECT_EQ(read_file(dir->file("relay.vlm")).rfind("Name: relay : light_esterel_model:;\n", 0),
              0u);
}

TEST_F(EditorGui, DeterminismShowsTheReportOrTheNoErrorBox) {
    dir->write("nd.vlm", nondeterministic);
    ASSERT_NO_FATAL_FAILURE(start({"nd.vlm"}));
    editor->check_determinism();
    const unsigned long report = editor->wait_window("Messages");
    ASSERT_NE(report, 0u);
    // 80 characters of 6 pixels, and the margin.
    EXPECT_EQ(window_size(report).width, 490);
    EXPECT_EQ(window_size(report).height, 570);
    close_window(report);
    EXPECT_TRUE(editor->wait_gone(report));
    EXPECT_TRUE(editor->running());

    dir->write("det.vlm", deterministic);
    editor->file_load("det.vlm");
    editor->check_determinism();
    // The box shows "No error detected ...": it has the size of the message
    // box of that text, and what it shows right of the icon (whose frame
    // takes the editor's colours) and above the button row is drawn alike.
    dir->write("no_error.txt", "No error detected ...");
    // Shown under the pointer, away from the editor's box: neither covers
    // the other.
    const WindowSize screen = screen_size();
    xdotool({"mousemove", std::to_string(screen.width - 100), std::to_string(screen.height - 100)});
    GuiProgram reference(command_line(FORMS_DEMO, {"box", "message", dir->file("no_error.txt")}),
                         ChildIo{dir->path()});
    const unsigned long expected = reference.wait_window([](unsigned long) { return true; });
    ASSERT_NE(expected, 0u);
    const WindowSize size = window_size(expected);
    const unsigned long box = editor->wait_window(size);
    ASSERT_NE(box, 0u) << "no box of the size of that text's";
    const Point background{size.width - 5, 5};
    ASSERT_NE(editor->drawn(box, background).width, 0);
    ASSERT_NE(reference.drawn(expected, background).width, 0);
    const Box text{70, 0, size.width - 70, size.height - 40};
    EXPECT_TRUE(grab(box, text.x, text.y, text.w, text.h) ==
                grab(expected, text.x, text.y, text.w, text.h));
    EXPECT_TRUE(reference.dismiss(expected));
    EXPECT_EQ(reference.wait(), 0);
    EXPECT_TRUE(editor->dismiss(box));
    EXPECT_TRUE(xdotool({"search", "--onlyvisible", "--name", "^Messages$"}).empty());
}

// A chart too large for the decision diagrams: the check ends with a box,
// and once it is dismissed the editor goes on with the chart as it was.
TEST_F(EditorGui, DeterminismOfAChartTooLargeToCheckEndsWithABox) {
    ASSERT_NO_FATAL_FAILURE(start_on(*velmor_test::comparator_chart(12)));
    editor->check_determinism();
    // The check fills its budget first: a few seconds, more under a sanitizer.
    EXPECT_TRUE(editor->dismiss_box(60000));
    expect_chart_kept();
}

// A check that would run for hours: the wait window comes, Escape in it
// stops the check, a box says so, and the chart is saved whole.
TEST_F(EditorGui, EscapeInTheWaitWindowStopsALongCheck) {
    ASSERT_NO_FATAL_FAILURE(start_on(*velmor_test::parity_chart(18)));
    editor->check_determinism();
    const unsigned long wait = editor->wait_window(wait_window_title);
    ASSERT_NE(wait, 0u);
    focus(wait);
    editor->keys({"Escape"});
    EXPECT_TRUE(editor->wait_gone(wait));
    EXPECT_TRUE(editor->dismiss_box());
    expect_chart_kept();
}

// The wait window stands centred over the canvas, whatever the pointer is
// on: Check is picked with the pointer on the menu row, which a window
// under the pointer would cover. It is modal: a mode button clicked
// meanwhile does nothing, then or after the check.
TEST_F(EditorGui, TheWaitWindowStandsOverTheCanvas) {
    ASSERT_NO_FATAL_FAILURE(start_on(*velmor_test::parity_chart(18)));
    const Frame ins_face = editor->region(mode_face(ins_mode));
    editor->check_determinism();
    const unsigned long wait = editor->wait_window(wait_window_title);
    ASSERT_NE(wait, 0u);
    const WindowPlace main = window_place(editor->window()), shown = window_place(wait);
    const Point canvas = centre(main_place::canvas);
    EXPECT_NEAR(shown.x + shown.width / 2, main.x + canvas.x, 1);
    EXPECT_NEAR(shown.y + shown.height / 2, main.y + canvas.y, 1);
    editor->click({del_mode, button_row});
    focus(wait);
    editor->keys({"Escape"});
    EXPECT_TRUE(editor->wait_gone(wait));
    EXPECT_TRUE(editor->dismiss_box());
    // A pick acted on after any the click would have made.
    editor->file_about();
    EXPECT_TRUE(editor->dismiss_box());
    EXPECT_TRUE(editor->region(mode_face(ins_mode)) == ins_face) << "Ins is still the mode";
}

// A report of 2.4 GB (a label of 292,950 letters quoted by each of 8,128
// findings) under an address space of 4 GB: the check ends with a box
// instead of the editor running out of memory.
TEST_F(EditorGui, AReportTooLargeEndsWithABoxUnderAnAddressSpaceLimit) {
    if (sanitized) GTEST_SKIP() << "the sanitizer's shadow memory takes more than any such limit";
    ASSERT_NO_FATAL_FAILURE(start_on(*velmor_test::long_label_chart(292950, 128)));
    const rlim_t address_space = 4000000ull * 1024;
    const rlimit limit{address_space, address_space};
    ASSERT_EQ(prlimit(editor->pid(), RLIMIT_AS, &limit, nullptr), 0);
    editor->check_determinism();
    EXPECT_TRUE(editor->dismiss_box(60000));
    expect_chart_kept();
}

// The I/O and Types menus reach the table dialogs; closing a dialog cancels it.
TEST_F(EditorGui, DeclarationMenusOpenTheirDialogs) {
    copy_example("syncchart_alarm.vlm", "a.vlm");
    ASSERT_NO_FATAL_FAILURE(start({"a.vlm"}));
    const std::pair<MenuButton, int> picks[] = {
        {io_menu, inputs_item}, {io_menu, sensors_item}, {types_menu, types_modify_item}};
    for (const auto& [menu, entry] : picks) {
        const unsigned long dialog = editor->menu_dialog(menu, entry);
        ASSERT_NE(dialog, 0u);
        close_window(dialog);
        EXPECT_TRUE(wait_until([&] { return editor->others().empty(); }));
    }
    EXPECT_TRUE(editor->running());
}

TEST_F(EditorGui, AboutEscapeQuit) {
    ASSERT_NO_FATAL_FAILURE(start({}));
    editor->file_about();
    EXPECT_TRUE(editor->dismiss_box());
    focus(editor->window());
    editor->keys({"Escape"});
    // Escape is not a close: the editor still answers its menus.
    editor->file_about();
    EXPECT_TRUE(editor->dismiss_box());
    EXPECT_TRUE(editor->running());
    EXPECT_EQ(editor->quit(), 0);
}

TEST_F(EditorGui, ClosingTheWindowEndsTheEditor) {
    ASSERT_NO_FATAL_FAILURE(start({}));
    close_window(editor->window());
    EXPECT_EQ(editor->wait(), 0);
}

// Over two idle seconds the editor, and the editor with its "Messages"
// window open, use far less than one core.
TEST_F(EditorGui, IdleLoopsLeaveTheProcessorFree) {
    dir->write("nd.vlm", nondeterministic);
    ASSERT_NO_FATAL_FAILURE(start({"nd.vlm"}));
    ASSERT_TRUE(chart_drawn());
    const long ticks_per_second = sysconf(_SC_CLK_TCK);
    auto idle_ticks = [&] {
        const long before = editor->cpu_ticks();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        return editor->cpu_ticks() - before;
    };
    EXPECT_LT(idle_ticks(), ticks_per_second * 2 / 10) << "main window";
    editor->check_determinism();
    ASSERT_NE(editor->wait_window("Messages"), 0u);
    EXPECT_LT(idle_ticks(), ticks_per_second * 2 / 10) << "Messages window";
}

}  // namespace
