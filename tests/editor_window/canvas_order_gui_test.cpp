// Input read in one pass acts in the order it was read: a mode button
// clicked while the editor is busy, then a gesture on the canvas, acts in
// the new mode. The editor is held while the burst is queued, so that it
// reads the burst in one pass; the saved chart shows what acted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_driver.h"
#include "files.h"
#include "scratch_dir.h"

namespace {

// The chart as Save writes it: s0, s1 and s2 on a row with two transitions
// each way between neighbours, bent apart above and below the row; s2 at
// `s2` ("8 2" where the chart has it), or deleted with its transitions when
// null.
std::string three_in_a_row(const char* s2) {
    std::string text = "Name: three : basic_model:;\n\nType:\nbool\n;\n\n";
    for (const char* part : {"Input", "Sensor", "Output", "Local", "Variable", "Run", "Function",
                             "Constant", "Pre", "Action"})
        text += std::string(part) + ":\n;\n\n";
    const auto rows = [](const std::vector<std::string>& lines) {
        std::string joined;
        for (size_t k = 0; k < lines.size(); ++k)
            joined += lines[k] + (k + 1 < lines.size() ? " ,\n" : " \n");
        return joined;
    };
    std::vector<std::string> states = {"NS: \"s0\" 2 2 : -1 : ", "NS: \"s1\" 5 2 : -1 : "};
    if (s2) states.push_back("NS: \"s2\" " + std::string(s2) + " : -1 : ");
    // Bent at (m, bend), labelled at (m, label).
    std::vector<std::string> transitions;
    const auto transition = [&](size_t from, size_t to, const std::string& m, const char* bend,
                                const char* label) {
        transitions.push_back("From: " + std::to_string(from) + " To: " + std::to_string(to) +
                              " By: " + m + "," + bend + " : " + m + " " + label + " 0 \"\" /");
    };
    for (size_t k = 0; k + 1 < states.size(); ++k) {
        const std::string m = k == 0 ? "3.5" : "6.5";
        transition(k, k + 1, m, "1", "0.5");
        transition(k, k + 1, m, "0.5", "0");
        transition(k + 1, k, m, "3", "3");
        transition(k + 1, k, m, "3.5", "3.5");
    }
    return text + "Star:\n" + rows(states) + ";\n\nTransition:\n" + rows(transitions) + ";\n";
}

constexpr Point s1_place{canvas_x(5), canvas_y(2)}, s2_place{canvas_x(8), canvas_y(2)};

std::vector<std::string> then(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

class CanvasOrderGui : public ::testing::Test {
protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no X display";
        dir.write("three.vlm", three_in_a_row("8 2"));
    }

    ScratchDir dir{"velmor_canvas_order"};
};

// xdotool's arguments that click at p of the window.
std::vector<std::string> click_at(unsigned long window, Point p) {
    return then(pointer_to(window, p), {"click", "1"});
}

TEST_F(CanvasOrderGui, AModeButtonThenAGestureInOneBurstActsInTheNewMode) {
    struct Case {
        const char* what;
        ModeButton start;   // a loaded chart opens in the Mov mode
        ModeButton picked;  // clicked in the burst, before the gesture
        bool drag_down;     // s2 dragged 3 units down; else a click on `clicked`
        Point clicked;
        bool dialog;     // the state dialog opens
        const char* s2;  // where s2 is saved; null: deleted
    } cases[] = {
        {"Del, then Mov and a drag of s2 down: s2 moves",
         del_mode,
         mov_mode,
         true,
         {},
         false,
         "8 5"},
        {"Mov, then Del and a click on s2: s2 and its transitions go", mov_mode, del_mode, false,
         s2_place, false, nullptr},
        {"Del, then Edit and a click on s1: its dialog opens", del_mode, edit_mode, false, s1_place,
         true, "8 2"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Editor editor(dir.path(), {"three.vlm"});
        ASSERT_NE(editor.window(), 0u);
        const unsigned long w = editor.window();
        if (c.start != mov_mode) editor.mode(c.start);
        std::vector<std::string> burst = click_at(w, centre(mode_face(c.picked)));
        if (c.drag_down) {
            burst = then(then(burst, pointer_to(w, s2_place)), {"mousedown", "1"});
            burst = then(burst, pointer_to(w, {canvas_x(8), canvas_y(3.5)}));
            burst = then(then(burst, pointer_to(w, {canvas_x(8), canvas_y(5)})), {"mouseup", "1"});
        } else {
            burst = then(burst, click_at(w, c.clicked));
        }
        editor.burst(burst);
        if (c.dialog) {
            const unsigned long dialog = editor.wait_window(star_dialog.size);
            ASSERT_NE(dialog, 0u) << "no state dialog";
            editor.end_dialog(dialog, star_dialog.cancel);
        }
        // Save and Quit are picked after the burst: they act after it.
        const std::string name = "out" + std::to_string(run++);
        editor.file_save(name);
        EXPECT_EQ(editor.quit(), 0);
        EXPECT_EQ(read_file(dir.file(name + ".vlm")), three_in_a_row(c.s2));
    }
}

// A fine move, a menu opened and closed, a click on the canvas (Ins) and a
// coarse move, at a person's pace and in one burst. Closing the menu holds
// back the rest of the burst, which the editor reads while it acts on the
// fine move: the click waits for that move, then adds its state where the
// move scrolled, before the coarse move scrolls further.
TEST_F(CanvasOrderGui, AClickReadWhileASliderMoveActsWaitsForIt) {
    namespace place = velmor::layouts::main_window;
    const Point fine{centre(place::h_fine_slider)},
        coarse{place::h_coarse_slider.x + place::h_coarse_slider.w / 5,
               centre(place::h_coarse_slider).y};
    std::string saves[2];
    for (const bool burst : {false, true}) {
        SCOPED_TRACE(burst ? "in one burst" : "at pace");
        Editor editor(dir.path(), {"three.vlm"});
        ASSERT_NE(editor.window(), 0u);
        const unsigned long w = editor.window();
        editor.mode(ins_mode);
        if (burst) {
            std::vector<std::string> args = click_at(w, fine);
            args = then(then(args, click_at(w, {centre(place::file_menu).x, button_row})),
                        {"key", "Escape"});
            args = then(then(args, click_at(w, empty_canvas)), click_at(w, coarse));
            editor.burst(args);
        } else {
            // Each waits until the canvas shows it.
            for (const Point& p : {fine, empty_canvas, coarse}) {
                const Frame before = editor.region(canvas_box);
                editor.click(p);
                ASSERT_TRUE(wait_until([&] { return !(editor.region(canvas_box) == before); }));
            }
        }
        editor.file_save(burst ? "burst" : "pace");
        EXPECT_EQ(editor.quit(), 0);
        saves[burst] = read_file(dir.file(burst ? "burst.vlm" : "pace.vlm"));
    }
    EXPECT_NE(saves[0], three_in_a_row("8 2")) << "a state added";
    EXPECT_EQ(saves[1], saves[0]);
}

// A scroll slider dragged from its knob a third of its length, at a
// person's pace and in one burst, then a click on the canvas (Ins): the
// state is added where the drag scrolled, so the saved charts are alike.
// The toolkit hands a burst's pointer motion over after its release.
TEST_F(CanvasOrderGui, ASliderDragReadInOnePassEndsWhereItWasReleased) {
    namespace place = velmor::layouts::main_window;
    const struct Case {
        const char* what;
        Box slider;
        bool horizontal;
    } cases[] = {
        {"horizontal fine", place::h_fine_slider, true},
        {"horizontal coarse", place::h_coarse_slider, true},
        {"vertical fine", place::v_fine_slider, false},
        {"vertical coarse", place::v_coarse_slider, false},
    };
    for (const Case& c : cases) {
        std::string saves[2];
        for (const bool burst : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (burst ? ", in one burst" : ", at pace"));
            Editor editor(dir.path(), {"three.vlm"});
            ASSERT_NE(editor.window(), 0u);
            const unsigned long w = editor.window();
            editor.mode(ins_mode);
            const Box& s = c.slider;
            const Point knob = c.horizontal ? horizontal_knob(s) : vertical_knob(s);
            const Point released = c.horizontal ? Point{s.x + s.w / 3, centre(s).y}
                                                : Point{centre(s).x, s.y + s.h / 3};
            const Point halfway{(knob.x + released.x) / 2, (knob.y + released.y) / 2};
            if (burst) {
                std::vector<std::string> args = then(pointer_to(w, knob), {"mousedown", "1"});
                args = then(then(args, pointer_to(w, halfway)), pointer_to(w, released));
                editor.burst(then(args, {"mouseup", "1"}));
            } else {
                editor.point(knob);
                editor.press();
                for (const Point& p : {halfway, released}) {
                    // The knob follows.
                    const Frame before = editor.region(s);
                    editor.point(p);
                    ASSERT_TRUE(wait_until([&] { return !(editor.region(s) == before); }));
                }
                editor.release();
            }
            editor.click(empty_canvas);
            const std::string name = burst ? "burst" : "pace";
            editor.file_save(name);
            EXPECT_EQ(editor.quit(), 0);
            saves[burst] = read_file(dir.file(name + ".vlm"));
        }
        EXPECT_NE(saves[0], three_in_a_row("8 2")) << c.what << ": a state added";
        EXPECT_EQ(saves[1], saves[0]) << c.what;
    }
}

}  // namespace
