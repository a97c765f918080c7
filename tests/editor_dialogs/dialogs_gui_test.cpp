// Every dialog on the screen, through the dialogs driver: Cancel and a
// closed window leave the chart as it was, OK with an edit gives the
// expected records, what the model file cannot hold is refused, and an
// idle dialog keeps no core busy.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "dialog_session.h"
#include "vlm_loader.h"
#include "vlm_norm.h"

namespace {

// A SyncCharts chart with one item in every table; the run is the module
// "counter" of the scratch directory. Written once by the model-file
// writer, so that an unchanged chart is written back byte for byte.
const char* const chart_text = R"(Name: demo : %KIND%;
Type: boolean, integer ;
Input: a: boolean ;
Sensor: s: integer ;
Output: o: boolean ;
Local: l: boolean ;
Variable: v: integer ;
Run:
"%DIR%": counter: counter:
Input: tick: boolean; Sensor: ; Output: done: boolean; ;
Function: integer f(integer) ;
Constant: integer c "3" ;
Pre: pa a c ;
Action: "emit o" ;
Star:
NS: "S0" 2 2 : 0 : 0 ,
FS: "S1" 5 2 : -1 : ;
Transition:
From: -1 To: 0 Type: 1 By: 1,2 : 1.5 2 0 "" / ,
From: 0 To: 1 Type: 0 By: : 3.5 2.5 1 "a" / 0,
From: 1 To: 0 Type: 7 By: : 3.5 1.5 42 "" / ;
)";

const char* const module_text = R"(Name: %NAME% : synccharts_model:;
Type: ; Input: tick: boolean ; Sensor: ; Output: done: boolean ; Local: ; Variable: ;
Run: ; Function: ; Constant: ; Pre: ; Action: ; Star: ; Transition: ;
)";

std::string with(std::string text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// The text with its one occurrence of `from` replaced.
std::string replaced(const std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
    if (at == std::string::npos) return text;
    return text.substr(0, at) + to + text.substr(at + from.size());
}

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no X display";
        write_chart("synccharts_model:");
    }

    // Writes in.vlm from the chart text through the reader and the writer.
    void write_chart(const std::string& kind,
                     const std::string& types = "Type: boolean, integer ;") {
        for (const char* name : {"counter", "other"})
            dir.write(std::string(name) + ".vlm", with(module_text, "%NAME%", name));
        // A module whose name is not its file's.
        dir.write("timer_file.vlm", with(module_text, "%NAME%", "timer"));
        const std::string text = with(with(with(chart_text, "%DIR%", dir.path()), "%KIND%", kind),
                                      "Type: boolean, integer ;", types);
        dir.write("rough.vlm", text);
        std::ostringstream announce;
        auto chart = vlm_load_model(dir.file("rough.vlm"), announce, "");
        ASSERT_TRUE(chart);
        String why;
        ASSERT_TRUE(chart->put_vlm(dir.file("in.vlm"), chart->mon_nom_module(), &why)) << why;
        original = read_text(dir.file("in.vlm"));
    }

    std::string out() const { return read_text(dir.file("out.vlm")); }

    // The chart of in.vlm after `edit`, as the writer writes it.
    template <class Edit>
    std::string expected(Edit edit) {
        std::ostringstream announce;
        auto chart = vlm_load_model(dir.file("in.vlm"), announce, "");
        EXPECT_TRUE(chart);
        if (!chart) return "";
        edit(*chart);
        String why;
        EXPECT_TRUE(chart->put_vlm(dir.file("expected.vlm"), chart->mon_nom_module(), &why)) << why;
        return read_text(dir.file("expected.vlm"));
    }

    // Types a module name and this directory in the Runs dialog, then adds
    // the line.
    void add_run(unsigned long w, const std::string& name) const {
        type_into(w, 205, 75, name);
        type_into(w, 205, 135, dir.path());
        press(w, 140, 180);
    }

    vlm_declaration_progs module(const String& name) const {
        return vlm_declaration_progs(dir.path(), name, name,
                                     {vlm_declaration_variables("boolean", "tick")}, {},
                                     {vlm_declaration_variables("boolean", "done")});
    }

    ScratchDir dir{"velmor_dialogs"};
    std::string original;
};

// A dialog, its size, and where its cancel button, one input and its add
// button (none: 0) are.
struct Opened {
    std::vector<std::string> args;
    int width, height;
    int cancel_x, cancel_y;
    int input_x, input_y;
    int add_x, add_y;
};

const std::vector<Opened> every_dialog{
    {{"inputs"}, 590, 360, 200, 300, 110, 75, 80, 170},
    {{"outputs"}, 590, 360, 200, 300, 110, 75, 80, 170},
    {{"locals"}, 590, 360, 200, 300, 110, 75, 80, 170},
    {{"variables"}, 590, 360, 200, 300, 110, 75, 80, 170},
    {{"sensors"}, 590, 360, 200, 300, 110, 75, 80, 170},
    {{"types"}, 590, 360, 200, 300, 110, 75, 80, 170},
    {{"progs"}, 660, 300, 270, 250, 205, 75, 140, 180},
    {{"functions"}, 690, 360, 260, 320, 215, 75, 150, 160},
    {{"constants"}, 590, 360, 200, 300, 230, 75, 80, 170},
    {{"pres"}, 640, 360, 280, 320, 275, 75, 160, 220},
    {{"star", "0"}, 300, 570, 190, 530, 205, 85, 0, 0},
    {{"trans", "1"}, 580, 360, 270, 330, 385, 85, 0, 0},
};

TEST_F(Dialogs, CancelAndWindowCloseLeaveTheChartUnchanged) {
    for (const Opened& d : every_dialog) {
        for (bool close : {false, true}) {
            SCOPED_TRACE(d.args[0] + (close ? " closed" : " cancelled"));
            DialogSession session(dir, d.args);
            const unsigned long w = session.dialog(d.width, d.height);
            ASSERT_NE(w, 0u);
            // An edit made first must not reach the chart.
            type_into(w, d.input_x, d.input_y, "zz");
            if (d.add_x) press(w, d.add_x, d.add_y);
            if (close)
                close_window(w);
            else
                press(w, d.cancel_x, d.cancel_y);
            EXPECT_EQ(session.finish(), "result 0");
            EXPECT_EQ(out(), original);
        }
    }
}

// Adds the name n1 twice with the first type offered ("pure" in a SyncCharts
// chart): no dialog looks for duplicates. "del signal" with no line
// selected changes nothing.
TEST_F(Dialogs, SignalTablesAddTheTypedName) {
    struct Case {
        std::string command, before, after;
    };
    const std::string added = ",\nn1: pure,\nn1: pure\n";
    for (const Case& c : std::vector<Case>{{"inputs", "a: boolean\n", "a: boolean" + added},
                                           {"outputs", "o: boolean\n", "o: boolean" + added},
                                           {"locals", "l: boolean\n", "l: boolean" + added},
                                           {"variables", "v: integer\n", "v: integer" + added},
                                           {"sensors", "s: integer\n", "s: integer" + added}}) {
        SCOPED_TRACE(c.command);
        DialogSession session(dir, {c.command});
        const unsigned long w = session.dialog(590, 360);
        ASSERT_NE(w, 0u);
        for (int i = 0; i < 2; ++i) {
            type_into(w, 110, 75, "  n1 ");
            press(w, 80, 170);
        }
        press(w, 200, 170);
        press(w, 80, 300);
        EXPECT_EQ(session.finish(), "result 1");
        EXPECT_EQ(out(), replaced(original, c.before, c.after));
    }
}

TEST_F(Dialogs, NameTheModelFileCannotHoldIsRefusedAndTheDialogStaysOpen) {
    DialogSession session(dir, {"inputs"});
    const unsigned long w = session.dialog(590, 360);
    const unsigned long parent = session.dialog(400, 200);
    ASSERT_NE(w, 0u);
    type_into(w, 110, 75, "Input");  // an identifier, but a keyword before ':'
    press(w, 80, 170);
    press(w, 80, 300);
    const unsigned long box = session.other_window({w, parent});
    ASSERT_NE(box, 0u);
    keys({"Return"});
    ASSERT_TRUE(DialogSession::gone(box));
    // Still open with both lines: select the second one, delete it, OK.
    press(w, 450, 28);
    keys({"Down"});
    press(w, 200, 170);
    press(w, 80, 300);
    EXPECT_EQ(session.finish(), "result 1");
    EXPECT_EQ(out(), original);
}

TEST_F(Dialogs, ElementTextTheModelFileCannotHoldIsRefused) {
    struct Case {
        Opened dialog;
        int ok_x, ok_y;
    };
    for (const Case& c : {Case{every_dialog[10], 95, 530}, Case{every_dialog[11], 195, 330}}) {
        const Opened& d = c.dialog;
        SCOPED_TRACE(d.args[0]);
        DialogSession session(dir, d.args);
        const unsigned long w = session.dialog(d.width, d.height);
        const unsigned long parent = session.dialog(400, 200);
        ASSERT_NE(w, 0u);
        type_into(w, d.input_x, d.input_y, "say \"hi\"");  // the label, the condition
        press(w, c.ok_x, c.ok_y);
        const unsigned long box = session.other_window({w, parent});
        ASSERT_NE(box, 0u);
        focus(box);
        keys({"Return"});
        ASSERT_TRUE(DialogSession::gone(box));
        // Still open with what was typed; cancelling leaves the chart as it was.
        press(w, d.cancel_x, d.cancel_y);
        EXPECT_EQ(session.finish(), "result 0");
        EXPECT_EQ(out(), original);
    }
}

TEST_F(Dialogs, TypesFunctionsConstantsAndPresAddTheirRecords) {
    {
        DialogSession session(dir, {"types"});
        const unsigned long w = session.dialog(590, 360);
        ASSERT_NE(w, 0u);
        type_into(w, 110, 75, " t2 ");
        press(w, 80, 170);
        press(w, 80, 300);
        EXPECT_EQ(session.finish(), "result 1");
        EXPECT_EQ(out(), expected([](vlm_tpen_fichier& c) { c.table_types.push_back("t2"); }));
    }
    {
        DialogSession session(dir, {"functions"});
        const unsigned long w = session.dialog(690, 360);
        ASSERT_NE(w, 0u);
        press(w, 500, 28);   // the first line: integer f(integer)
        press(w, 150, 260);  // Add param of the first type
        type_into(w, 215, 75, "g");
        press(w, 150, 160);
        press(w, 140, 320);
        EXPECT_EQ(session.finish(), "result 1");
        EXPECT_EQ(out(), expected([](vlm_tpen_fichier& c) {
                      c.table_fonctions = {
                          vlm_declaration_functions("integer", "f", {"integer", "boolean"}),
                          vlm_declaration_functions("boolean", "g", {})};
                  }));
    }
    {
        DialogSession session(dir, {"constants"});
        const unsigned long w = session.dialog(590, 360);
        ASSERT_NE(w, 0u);
        type_into(w, 230, 75, "d");
        type_into(w, 230, 115, " 4 ");
        press(w, 80, 170);
        press(w, 80, 300);
        EXPECT_EQ(session.finish(), "result 1");
        EXPECT_EQ(out(), expected([](vlm_tpen_fichier& c) {
                      c.table_constantes.push_back(vlm_declaration_constants("boolean", "d", "4"));
                  }));
    }
    {
        // The signal and the initial constant start at the first ones offered.
        DialogSession session(dir, {"pres"});
        const unsigned long w = session.dialog(640, 360);
        ASSERT_NE(w, 0u);
        type_into(w, 275, 75, "pb");
        press(w, 160, 220);
        press(w, 160, 320);
        EXPECT_EQ(session.finish(), "result 1");
        EXPECT_EQ(out(), expected([](vlm_tpen_fichier& c) {
                      c.table_pres.push_back(vlm_declaration_pres("pb", "a", "c"));
                  }));
    }
}

TEST_F(Dialogs, RunsReadEachModuleAndStatesFollowTheirModule) {
    DialogSession session(dir, {"progs"});
    const unsigned long w = session.dialog(660, 300);
    ASSERT_NE(w, 0u);
    add_run(w, "other");
    press(w, 500, 28);  // the first line: counter
    press(w, 270, 180);
    add_run(w, "counter");
    press(w, 140, 250);
    EXPECT_EQ(session.finish(), "result 1");
    EXPECT_EQ(out(), expected([this](vlm_tpen_fichier& c) {
                  c.table_progs_externes = {module("other"), module("counter")};
                  c.table_etats[0].change_ident_run(1);
              }));
}

// A module whose model file declares an input that a run's interface in
// the chart's model file cannot hold: OK refuses with a box and the dialog
// stays open; once that line is deleted, OK takes a module that is fine.
TEST_F(Dialogs, RunWhoseInterfaceTheModelFileCannotHoldIsRefused) {
    dir.write("keyword.vlm", replaced(with(module_text, "%NAME%", "keyword"),
                                      "Input: tick: boolean", "Input: Input : boolean"));
    DialogSession session(dir, {"progs"});
    const unsigned long w = session.dialog(660, 300);
    const unsigned long parent = session.dialog(400, 200);
    ASSERT_NE(w, 0u);
    add_run(w, "keyword");
    press(w, 140, 250);
    const unsigned long box = session.other_window({w, parent});
    ASSERT_NE(box, 0u);
    focus(box);
    keys({"Return"});
    ASSERT_TRUE(DialogSession::gone(box));
    // Still open with both lines: select the second one, delete it, add
    // another module, OK.
    press(w, 500, 28);
    keys({"Down"});
    press(w, 270, 180);
    add_run(w, "other");
    press(w, 140, 250);
    EXPECT_EQ(session.finish(), "result 1");
    EXPECT_EQ(out(), expected([this](vlm_tpen_fichier& c) {
                  c.table_progs_externes.push_back(module("other"));
              }));
}

TEST_F(Dialogs, ModuleWithoutModelFileLeavesTheTable) {
    DialogSession session(dir, {"progs"});
    const unsigned long w = session.dialog(660, 300);
    const unsigned long parent = session.dialog(400, 200);
    ASSERT_NE(w, 0u);
    type_into(w, 205, 75, "ghost");
    press(w, 140, 180);
    press(w, 140, 250);
    const unsigned long box = session.other_window({w, parent});  // "Parsing Error about file: ..."
    ASSERT_NE(box, 0u);
    focus(box);
    keys({"Return"});
    EXPECT_EQ(session.finish(), "result 1");
    EXPECT_EQ(out(), original);
}

TEST_F(Dialogs, BrowseFillsTheModuleFromItsModelFile) {
    DialogSession session(dir, {"progs"});
    const unsigned long w = session.dialog(660, 300);
    const unsigned long parent = session.dialog(400, 200);
    ASSERT_NE(w, 0u);
    press(w, 365, 105);
    const unsigned long chooser = session.other_window({w, parent});
    ASSERT_NE(chooser, 0u);
    // The chooser shows the current directory (the chart's). A key that
    // completes nothing, End and BackSpace leave that directory with the
    // cursor after it; the name is then typed whole, each key replacing
    // the completion the chooser selected.
    focus(chooser);
    keys({"underscore", "End", "BackSpace"});
    xdotool({"type", "--delay", "60", "timer_file.vlm"});
    keys({"Return"});
    ASSERT_TRUE(DialogSession::gone(chooser));
    press(w, 140, 180);  // add: the module named in the file, the path "." (the current directory)
    press(w, 140, 250);
    EXPECT_EQ(session.finish(), "result 1");
    EXPECT_EQ(out(), expected([this](vlm_tpen_fichier& c) {
                  const vlm_declaration_progs m = module("timer");
                  c.table_progs_externes.push_back(vlm_declaration_progs(
                      ".", "timer_file", "timer", m.my_inputs_list(), {}, m.my_outputs_list()));
              }));
}

TEST_F(Dialogs, StateDialogStoresKindLabelAndActions) {
    DialogSession session(dir, {"star", "0"});
    const unsigned long w = session.dialog(300, 570);
    ASSERT_NE(w, 0u);
    type_into(w, 205, 85, "  my state ");
    press(w, 185, 35);                 // F
    type_into(w, 150, 250, "emit x");  // the third action input
    press(w, 95, 530);
    EXPECT_EQ(session.finish(), "result 1");
    EXPECT_EQ(out(), expected([](vlm_tpen_fichier& c) {
                  vlm_tpen_etat& s = c.table_etats[0];
                  s.final();
                  s.replace_nom("my_state");
                  c.add_fin_action("emit x");
                  s.add_action(1);
              }));
}

TEST_F(Dialogs, TransitionDialogStoresPickedKindPriorityAndCondition) {
    {
        DialogSession session(dir, {"trans", "1"});
        const unsigned long w = session.dialog(580, 360);
        ASSERT_NE(w, 0u);
        press(w, 70, 85);  // the priority menu: the fifth item is " 3 "
        keys({"Down", "Down", "Down", "Down", "Down", "Return"});
        press(w, 240, 35);  // the kind menu: the third item is suspend
        keys({"Down", "Down", "Down", "Return"});
        type_into(w, 385, 85, "a and b");
        press(w, 195, 330);
        EXPECT_EQ(session.finish(), "result 1");
        EXPECT_EQ(out(), expected([](vlm_tpen_fichier& c) {
                      vlm_tpen_transition t = c.table_transitions[1];
                      t.modif_type_trans(velmor::transition_suspend);
                      t.modif_priorite(3);
                      t.modif_receptivite("a and b");
                      c.replace_transition(1, t);
                  }));
    }
    {
        // Kind 7 and priority 42 are outside the menus: OK keeps them.
        DialogSession session(dir, {"trans", "2"});
        const unsigned long w = session.dialog(580, 360);
        ASSERT_NE(w, 0u);
        press(w, 195, 330);
        EXPECT_EQ(session.finish(), "result 1");
        EXPECT_EQ(out(), original);
    }
}

TEST_F(Dialogs, SuspendCannotBePickedInLightEsterel) {
    write_chart("light_esterel_model:");
    DialogSession session(dir, {"trans", "1"});
    const unsigned long w = session.dialog(580, 360);
    ASSERT_NE(w, 0u);
    press(w, 240, 35);  // the third item, suspend, is skipped: the fourth is taken
    keys({"Down", "Down", "Down", "Return"});
    press(w, 195, 330);
    EXPECT_EQ(session.finish(), "result 1");
    EXPECT_EQ(out(), expected([](vlm_tpen_fichier& c) {
                  vlm_tpen_transition t = c.table_transitions[1];
                  t.modif_type_trans(velmor::transition_termination);
                  c.replace_transition(1, t);
              }));
}

TEST_F(Dialogs, FunctionsAndConstantsNeedTypes) {
    write_chart("synccharts_model:", "Type: ;");
    for (const char* command : {"functions", "constants"}) {
        SCOPED_TRACE(command);
        DialogSession session(dir, {command});
        const unsigned long parent = session.dialog(400, 200);
        ASSERT_NE(parent, 0u);
        const unsigned long box = session.other_window({parent});  // "DEFINE TYPES FIRST!"
        ASSERT_NE(box, 0u);
        keys({"Return"});
        EXPECT_EQ(session.finish(), "result 0");
        EXPECT_EQ(out(), original);
    }
}

TEST_F(Dialogs, KindMenuOnlyInChartsWithTransitionKinds) {
    struct Case {
        std::string kind;
        bool kinds;
    };
    for (const Case& c : std::vector<Case>{{"basic_model:", false}, {"synccharts_model:", true}}) {
        SCOPED_TRACE(c.kind);
        write_chart(c.kind);
        DialogSession session(dir, {"trans", "1"});
        const unsigned long w = session.dialog(580, 360);
        ASSERT_NE(w, 0u);
        const Image image = drawn_capture(w, 290, 5);  // on the background
        ASSERT_EQ(image.width, 580);
        // The kind menu's box; the priority button at y 40 without kinds, 70 with them.
        EXPECT_EQ(dark_pixels(image, 160, 20, 55, 18) > 0, c.kinds);
        EXPECT_EQ(dark_pixels(image, 10, 40, 120, 30) > 0, !c.kinds);
        EXPECT_EQ(dark_pixels(image, 10, 70, 120, 30) > 0, c.kinds);
        close_window(w);
        EXPECT_EQ(session.finish(), "result 0");
    }
}

// Processor time (user and system) of a process, in seconds.
double cpu_seconds(int pid) {
    return static_cast<double>(cpu_ticks(pid)) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

TEST_F(Dialogs, AnIdleDialogKeepsNoCoreBusy) {
    for (const Opened& d : {every_dialog[0], every_dialog[11]}) {
        SCOPED_TRACE(d.args[0]);
        DialogSession session(dir, d.args);
        const unsigned long w = session.dialog(d.width, d.height);
        ASSERT_NE(w, 0u);
        const int pid = session.pid();
        ASSERT_GT(pid, 0);
        const double before = cpu_seconds(pid);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(2));  // the span measured
        const double used = cpu_seconds(pid) - before;
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(used, 0.1 * elapsed) << used << " s of processor time in " << elapsed << " s";
        press(w, d.cancel_x, d.cancel_y);
        EXPECT_EQ(session.finish(), "result 0");
    }
}

}  // namespace
