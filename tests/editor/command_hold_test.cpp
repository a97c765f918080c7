// Pointer events that arrive while a command waits for the user: a box
// that closes hands the rest of the events read with its answer to the
// main window, so the scripted user's answer below also clicks on the
// canvas. Nothing of that may edit the chart the command is walking, nor
// come back after it.
#include <gtest/gtest.h>

// (After gtest: the Forms header defines macros that clash with it.)
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <functional>
#include <vector>

#include "canvas_desk.h"
#include "chart_builder.h"
#include "chart_hold.h"
#include "document_fixture.h"
#include "file_commands.h"

namespace {

using namespace document_test;

// A Light Esterel chart of two sub-charts, neither with an initial
// transition: its export warns once for each.
void two_light_esterel_subcharts(vlm_tpen_fichier& chart) {
    velmor_test::ChartBuilder b(chart);
    for (double y : {2, 6}) {
        const int left = b.state("", 2, y);
        b.trans(left, b.state("", 5, y));
    }
}
// Three SyncCharts states apart, three sub-charts without initial transition.
void three_lone_stars(vlm_tpen_fichier& chart) {
    velmor_test::ChartBuilder b(chart);
    for (int k = 0; k < 3; ++k) b.state("s" + std::to_string(k), 2 + 4 * k, 2);
}

TEST(CommandHold, ClicksWhileACommandWaitsEditNothing) {
    using Command = std::function<void(Desk&)>;
    const Command save = [](Desk& d) {
        d.scripted.chosen = d.dir.file("out.vlm");
        velmor::save_command(&d.view, d.scripted.user());
    };
    struct Case {
        const char* what;
        int kind;
        int mode;
        std::function<void(vlm_tpen_fichier&)> build;
        Command command;
        int answer;                 // the answer (0: the first) that comes with the clicks
        std::vector<Point> clicks;  // on the canvas, with that answer
        const char* written;        // the file the command writes, if any
    } cases[] = {
        {"Save: the Light Esterel export warns; Ins adds a state",
         velmor::model_light_esterel,
         MODE_INS,
         two_light_esterel_subcharts,
         save,
         1,
         {empty_canvas},
         "out.le"},
        {"Save: the Esterel export warns; Del deletes three states",
         velmor::model_synccharts,
         MODE_DEL,
         three_lone_stars,
         save,
         1,
         {at(2, 2), at(6, 2), at(10, 2)},
         "out.strl"},
        {"Export xfig: the file chooser",
         velmor::model_synccharts,
         MODE_INS,
         three_lone_stars,
         [](Desk& d) {
             d.scripted.chosen = d.dir.file("pic");
             velmor::export_xfig_command(&d.view, d.scripted.user());
         },
         0,
         {empty_canvas},
         "pic.fig"},
        {"Name: the input box",
         velmor::model_synccharts,
         MODE_DEL,
         three_lone_stars,
         [](Desk& d) {
             d.scripted.typed = "m";
             velmor::name_command(&d.view, d.scripted.user());
         },
         0,
         {at(2, 2)},
         nullptr},
        {"Load: a missing file's box",
         velmor::model_synccharts,
         MODE_DEL,
         three_lone_stars,
         [](Desk& d) {
             testing::internal::CaptureStderr();
             velmor::load_document(d.dir.file("missing.vlm").c_str(), d.scripted.user());
             testing::internal::GetCapturedStderr();
         },
         0,
         {at(2, 2)},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk d(c.kind, "m", c.mode);
        c.build(d.view);
        const std::string before = model_text(d.view);
        int answers = 0;
        d.scripted.meanwhile = [&] {
            if (answers++ != c.answer) return;
            for (const Point& p : c.clicks) d.click(p);
            EXPECT_EQ(model_text(d.view), before) << "under the command";
        };
        {
            // As the editor's loop runs every command.
            const velmor::ChartHold hold;
            c.command(d);
        }
        EXPECT_GT(answers, c.answer);
        EXPECT_EQ(model_text(d.view), before) << "after the command";
        if (c.written) {
            EXPECT_TRUE(exists(d.dir.file(c.written)));
        }
        // Without the hold the same click acts.
        const int states = d.view.nbr_etats();
        d.click(c.clicks.front());
        EXPECT_NE(d.view.nbr_etats(), states);
    }
}

// A press made while a box is up whose release comes after the command:
// the whole gesture is dropped, the release does not add a state alone.
TEST(CommandHold, AGestureStartedDuringACommandIsDroppedWhole) {
    Desk d(velmor::model_synccharts, "m", MODE_INS);
    d.scripted.meanwhile = [&] {
        d.event(FL_ENTER, empty_canvas);
        d.event(FL_PUSH, empty_canvas);
    };
    {
        const velmor::ChartHold hold;
        velmor::name_command(&d.view, d.scripted.user());
    }
    d.event(FL_DRAG, at(3, 3));
    d.event(FL_RELEASE, at(3, 3));
    EXPECT_EQ(d.view.nbr_etats(), 0);
    d.click(empty_canvas);
    EXPECT_EQ(d.view.nbr_etats(), 1);
}

// The canvas's own handling waits for the user too: the guard's box at a
// press, the Ins mode's refusal at a release, the Edit mode's dialogs. A
// click read meanwhile is not handled inside it: it would open a box or a
// dialog inside the first one, or add a state.
TEST(CommandHold, ClicksWhileThePressOrReleaseWaitsEditNothing) {
    using Gesture = std::function<void(Desk&)>;
    const Point line{at(4, 5)};  // the bend point of the line from s0 to s1
    struct Case {
        const char* what;
        const char* module;
        int mode;
        Gesture gesture;        // the gesture that waits for the user
        Gesture meanwhile;      // what the user does while it waits
        const char* s1;         // the label state s1 ends with
        const char* condition;  // the condition the line ends with
    } cases[] = {
        {"the guard's box at a press", "", MODE_INS,
         [](Desk& d) {
             d.event(FL_ENTER, empty_canvas);
             d.event(FL_PUSH, empty_canvas);
         },
         [](Desk& d) { d.click(empty_canvas); }, "s1", ""},
        {"the refusal of a line from a transition to a state", "m", MODE_INS,
         [line](Desk& d) {
             d.event(FL_ENTER, line);
             d.event(FL_PUSH, line);
             d.event(FL_DRAG, at(2, 2));
             d.event(FL_RELEASE, at(2, 2));
         },
         [](Desk& d) { d.click(empty_canvas); }, "s1", ""},
        {"the state dialog", "m", MODE_EDIT, [](Desk& d) { d.click(at(6, 2)); },
         [](Desk& d) { d.click(at(2, 2)); }, "edited", ""},
        {"the transition dialog", "m", MODE_EDIT, [line](Desk& d) { d.click(line); },
         [](Desk& d) { d.click(at(2, 2)); }, "s1", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk d(velmor::model_synccharts, c.module, c.mode);
        velmor_test::ChartBuilder b(d.view);
        const int s0 = b.state("s0", 2, 2);
        b.trans(s0, b.state("s1", 6, 2), 1, 0, "", {}, {4, 5}, 4, 9);
        const std::string before = model_text(d.view);
        int waits = 0;
        const auto answer = [&] {
            if (waits++) return;
            c.meanwhile(d);
            EXPECT_EQ(model_text(d.view), before) << "while it waits";
        };
        d.scripted.meanwhile = answer;
        d.view.user.edit_state = [&](Fl_Window*, visusynccharts&, vlm_tpen_etat& state) {
            answer();
            state.replace_nom("edited");
            return 1;
        };
        d.view.user.edit_transition = [&](Fl_Window*, visusynccharts&, vlm_tpen_transition& t) {
            answer();
            t.modif_receptivite("a");
            return 1;
        };
        c.gesture(d);
        EXPECT_EQ(waits, 1);
        std::vector<String> labels, conditions;
        for (const vlm_tpen_etat& e : d.view.table_etats) labels.push_back(e.mon_nom());
        for (const vlm_tpen_transition& t : d.view.table_transitions)
            conditions.push_back(t.ma_receptivite());
        EXPECT_EQ(labels, (std::vector<String>{"s0", c.s1}));
        EXPECT_EQ(conditions, std::vector<String>{c.condition});
    }
}

}  // namespace
