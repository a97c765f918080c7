// A mode button and a gesture on the canvas read in one pass act in the
// order read, as they do one at a time: the canvas's input waits in the
// main window's queue behind the button's pick, and the loop acts on both
// in turn.
#include <gtest/gtest.h>

// (After gtest: the Forms header defines macros that clash with it.)
#include <FL/Fl.H>

#include <optional>
#include <utility>
#include <vector>

#include "canvas_desk.h"
#include "chart_builder.h"
#include "pick_queue.h"
#include "zoom_scroll.h"

namespace {

using velmor::Control;

// s0, s1 and s2 on a row, two transitions each way between neighbours, bent
// apart above and below the row.
void three_in_a_row(vlm_tpen_fichier& chart) {
    velmor_test::ChartBuilder b(chart);
    const int s[] = {b.state("s0", 2, 2), b.state("s1", 5, 2), b.state("s2", 8, 2)};
    for (int k = 0; k < 2; ++k) {
        const double m = 3.5 + 3 * k;
        for (double y : {1.0, 0.5}) b.trans(s[k], s[k + 1], 1, 0, "", {}, {m, y}, m, y - 0.5);
        for (double y : {3.0, 3.5}) b.trans(s[k + 1], s[k], 1, 0, "", {}, {m, y}, m, y);
    }
}

int mode_of(Control button) {
    switch (button) {
        case Control::ins_button: return MODE_INS;
        case Control::edit_button: return MODE_EDIT;
        case Control::mov_button: return MODE_MOV;
        default: return MODE_DEL;
    }
}

// The main window as its loop drives the canvas: a mode button's or "+"'s
// pick is recorded, the canvas offers its input to the same queue, and the
// loop acts on what waits, oldest first.
struct MainWindow : Desk {
    velmor::PickQueue picks;
    int dialogs = 0;

    explicit MainWindow(int mode) : Desk(velmor::model_basic_automaton, "m", mode) {
        canvas->order = &picks;
        three_in_a_row(view);
        view.user.edit_state = [this](Fl_Window*, visusynccharts&, vlm_tpen_etat&) {
            ++dialogs;
            return 0;
        };
    }
    void loop() {
        while (const std::optional<velmor::Pick> pick = picks.take()) {
            if (velmor::is_canvas_input(pick->control))
                canvas->act(*pick);
            else if (pick->control == Control::zoom_in)
                view.xforms_redraw(velmor::zoom_steps[velmor::initial_zoom_index + 1]);
            else
                view.change_mode(mode_of(pick->control));
            picks.acted();
        }
    }
    // s2's place; none once it is deleted.
    std::optional<std::pair<double, double>> s2() const {
        for (const vlm_tpen_etat& e : view.table_etats)
            if (e.mon_nom() == "s2") return std::make_pair(e.ma_posx(), e.ma_posy());
        return std::nullopt;
    }
};

using Gesture = std::vector<std::pair<int, Point>>;
Gesture click(Point p) { return {{FL_ENTER, p}, {FL_PUSH, p}, {FL_RELEASE, p}}; }

TEST(CanvasOrder, APickThenAGestureActsAfterThePick) {
    const Point s0 = at(2, 2), s1 = at(5, 2), s2 = at(8, 2);
    struct Case {
        const char* what;
        int start;  // the mode before the pick
        Control button;
        Gesture gesture;
        int states, transitions, dialogs;
        std::optional<std::pair<double, double>> s2;
    } cases[] = {
        {"Del, then Mov and a drag of s2 down: s2 moves",
         MODE_DEL,
         Control::mov_button,
         {{FL_ENTER, s2},
          {FL_PUSH, s2},
          {FL_DRAG, at(8, 3.5)},
          {FL_DRAG, at(8, 5)},
          {FL_RELEASE, at(8, 5)}},
         3,
         8,
         0,
         std::make_pair(8.0, 5.0)},
        {"Mov, then Del and a click on s2: s2 and its transitions go", MODE_MOV,
         Control::del_button, click(s2), 2, 4, 0, std::nullopt},
        {"Del, then Edit and a click on s1: its dialog opens", MODE_DEL, Control::edit_button,
         click(s1), 3, 8, 1, std::make_pair(8.0, 2.0)},
        {"Del, then Ins and a drag from s0 to s1: a transition",
         MODE_DEL,
         Control::ins_button,
         {{FL_ENTER, s0}, {FL_PUSH, s0}, {FL_DRAG, s1}, {FL_RELEASE, s1}},
         3,
         9,
         0,
         std::make_pair(8.0, 2.0)},
        {"Mov, then Ins and a click on the empty canvas: a state", MODE_MOV, Control::ins_button,
         click(empty_canvas), 4, 8, 0, std::make_pair(8.0, 2.0)},
        {"Ins, then Mov and a click on the empty canvas: nothing", MODE_INS, Control::mov_button,
         click(empty_canvas), 3, 8, 0, std::make_pair(8.0, 2.0)},
        {"Ins, then \"+\" and a click on the empty canvas: a state where the new scale puts it",
         MODE_INS, Control::zoom_in, click(empty_canvas), 4, 8, 0, std::make_pair(8.0, 2.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One at a time, the loop acting after each input; then all of it
        // read in one pass before the loop acts.
        MainWindow at_pace(c.start), in_one_pass(c.start);
        for (MainWindow* w : {&at_pace, &in_one_pass}) {
            const bool pace = w == &at_pace;
            SCOPED_TRACE(pace ? "at pace" : "in one pass");
            w->picks.record({c.button}, {});
            if (pace) w->loop();
            for (const auto& [event, p] : c.gesture) {
                w->event(event, p);
                if (pace) w->loop();
            }
            w->loop();
            EXPECT_EQ(w->view.nbr_etats(), c.states);
            EXPECT_EQ(w->view.nbr_transitions(), c.transitions);
            EXPECT_EQ(w->dialogs, c.dialogs);
            EXPECT_EQ(w->s2(), c.s2);
        }
        EXPECT_EQ(model_text(in_one_pass.view), model_text(at_pace.view));
    }
}

}  // namespace
