// Every dialog on the screen, through the dialogs driver: Cancel and a
// closed window leave the chart as it was, OK with an edit gives the
// expected records, what the model file cannot hold is refused, and an
// idle dialog keeps no core busy.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "dialog_session.h"
#include "files.h"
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
        original = read_file(dir.file("in.vlm"));
    }

    std::string out() const { return read_file(dir.file("out.vlm")); }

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
        return read_file(dir.file("expected.vlm"));
    }

    // Types a module name and this directory in the Runs dialog, then adds
    // the line.
    void add_run(const DialogSession& session, unsigned long w, const std::string& name) const {
        session.type_over(w, prog_dialog.name, name);
        session.type_over(w, prog_path, dir.path());
        session.click(w, prog_dialog.add);
    }

    vlm_declaration_progs module(const String& name) const {
        return vlm_declaration_progs(dir.path(), name, name,
                                     {vlm_declaration_variables("boolean", "tick")}, {},
                                     {vlm_declaration_variables("boolean", "done")});
    }

    ScratchDir dir{"velmor_dialogs"};
    std::string original;
};

// A dialog, its size, one of its inputs, its OK and cancel buttons and, in
// a table dialog, its add button.
struct Opened {
    std::vector<std::string> args;
    WindowSize size;
    Point input;
    Point ok;
    Point cancel;
    std::optional<Point> add;
};

Opened table(const std::string& command, const TableDialog& d) {
    return {{command}, d.size, d.name, d.ok, d.cancel, d.add};
}

const Opened star_opened{{"star", "0"},  star_dialog.size,   star_dialog.label,
                         star_dialog.ok, star_dialog.cancel, {}};
const Opened trans_opened{{"trans", "1"},  trans_dialog.size,   trans_dialog.condition,
                          trans_dialog.ok, trans_dialog.cancel, {}};

const std::vector<Opened> every_dialog{
    table("inputs", io_dialog),
    table("outputs", io_dialog),
    table("locals", io_dialog),
    table("variables", io_dialog),
    table("sensors", io_dialog),
    table("types", type_dialog),
    table("progs", prog_dialog),
    table("functions", function_dialog),
    table("constants", constant_dialog),
    table("pres", pre_dialog),
    star_opened,
    trans_opened,
};

TEST_F(Dialogs, CancelAndWindowCloseLeaveTheChartUnchanged) {
    for (const Opened& d : every_dialog) {
        for (bool close : {false, true}) {
            SCOPED_TRACE(d.args[0] + (close ? " closed" : " cancelled"));
            DialogSession session(dir, d.args);
            const unsigned long w = session.wait_window(d.size);
            ASSERT_NE(w, 0u);
            // An edit made first must not reach the chart.
            session.type_over(w, d.input, "zz");
            if (d.add) session.click(w, *d.add);
            if (close)
                close_window(w);
            else
                session.click(w, d.cancel);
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
        const unsigned long w = session.wait_window(io_dialog.size);
        ASSERT_NE(w, 0u);
        for (int i = 0; i < 2; ++i) {
            session.type_over(w, io_dialog.name, "  n1 ");
            session.click(w, io_dialog.add);
        }
        session.click(w, io_dialog.remove);
        session.click(w, io_dialog.ok);
        EXPECT_EQ(session.finish(), "result 1");
        EXPECT_EQ(out(), replaced(original, c.before, c.after));
    }
}

TEST_F(Dialogs, NameTheModelFileCannotHoldIsRefusedAndTheDialogStaysOpen) {
    DialogSession session(dir, {"inputs"});
    const unsigned long w = session.wait_window(io_dialog.size);
    ASSERT_NE(w, 0u);
    session.type_over(w, io_dialog.name, "Input");  // an identifier, but a keyword before ':'
    session.click(w, io_dialog.add);
    session.click(w, io_dialog.ok);
    ASSERT_TRUE(session.dismiss_box(w));
    // Still open with both lines: select the second one, delete it, OK.
    session.click(w, io_dialog.first_line);
    session.keys({"Down"});
    session.click(w, io_dialog.remove);
    session.click(w, io_dialog.ok);
    EXPECT_EQ(session.finish(), "result 1");
    EXPECT_EQ(out(), original);
}

TEST_F(Dialogs, ElementTextTheModelFileCannotHoldIsRefused) {
    for (const Opened& d : {star_opened, trans_opened}) {
        SCOPED_TRACE(d.args[0]);
        DialogSession session(dir, d.args);
        const unsigned long w = session.wait_window(d.size);
        ASSERT_NE(w, 0u);
        session.type_over(w, d.input, "say \"hi\"");  // the label, the condition
        session.click(w, d.ok);
        ASSERT_TRUE(session.dismiss_box(w));
        // Still open with what was typed; cancelling leaves the chart as it was.
        session.click(w, d.cancel);
        EXPECT_EQ(session.finish(), "result 0");
        EXPECT_EQ(out(), original);
    }
}

// Each table dialog filled, its line added and OK pressed.
TEST_F(Dialogs, TypesFunctionsConstantsAndPresAddTheirRecords) {
    struct Case {
        std::string command;
        const TableDialog& dialog;
        std::function<void(const DialogSession&, unsigned long)> fill;
        std::function<void(vlm_tpen_fichier&)> edit;
    };
    const Case cases[] = {
        {"types", type_dialog,
         [](const DialogSession& s, unsigned long w) { s.type_over(w, type_dialog.name, " t2 "); },
         [](vlm_tpen_fichier& c) { c.table_types.push_back("t2"); }},
        {"functions", function_dialog,
         [](const DialogSession& s, unsigned long w) {
             s.click(w, function_dialog.first_line);  // integer f(integer)
             s.click(w, function_add_param);          // of the first type
             s.type_over(w, function_dialog.name, "g");
         },
         [](vlm_tpen_fichier& c) {
             c.table_fonctions = {vlm_declaration_functions("integer", "f", {"integer", "boolean"}),
                                  vlm_declaration_functions("boolean", "g", {})};
         }},
        {"constants", constant_dialog,
         [](const DialogSession& s, unsigned long w) {
             s.type_over(w, constant_dialog.name, "d");
             s.type_over(w, constant_value, " 4 ");
         },
         [](vlm_tpen_fichier& c) {
             c.table_constantes.push_back(vlm_declaration_constants("boolean", "d", "4"));
         }},
        // The signal and the initial constant start at the first ones offered.
        {"pres", pre_dialog,
         [](const DialogSession& s, unsigned long w) { s.type_over(w, pre_dialog.name, "pb"); },
         [](vlm_tpen_fichier& c) { c.table_pres.push_back(vlm_declaration_pres("pb", "a", "c")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        DialogSession session(dir, {c.command});
        const unsigned long w = session.wait_window(c.dialog.size);
        ASSERT_NE(w, 0u);
        c.fill(session, w);
        session.click(w, c.dialog.add);
        session.click(w, c.dialog.ok);
        EXPECT_EQ(session.finish(), "result 1");
        EXPECT_EQ(out(), expected(c.edit));
    }
}

TEST_F(Dialogs, RunsReadEachModuleAndStatesFollowTheirModule) {
    DialogSession session(dir, {"progs"});
    const unsigned long w = session.wait_window(prog_dialog.size);
    ASSERT_NE(w, 0u);
    add_run(session, w, "other");
    session.click(w, prog_dialog.first_line);  // counter
    session.click(w, prog_dialog.remove);
    add_run(session, w, "counter");
    session.click(w, prog_dialog.ok);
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
    const unsigned long w = session.wait_window(prog_dialog.size);
    ASSERT_NE(w, 0u);
    add_run(session, w, "keyword");
    session.click(w, prog_dialog.ok);
    ASSERT_TRUE(session.dismiss_box(w));
    // Still open with both lines: select the second one, delete it, add
    // another module, OK.
    session.click(w, prog_dialog.first_line);
    session.keys({"Down"});
    session.click(w, prog_dialog.remove);
    add_run(session, w, "other");
    session.click(w, prog_dialog.ok);
    EXPECT_EQ(session.finish(), "result 1");
    EXPECT_EQ(out(), expected([this](vlm_tpen_fichier& c) {
                  c.table_progs_externes.push_back(module("other"));
              }));
}

TEST_F(Dialogs, ModuleWithoutModelFileLeavesTheTable) {
    DialogSession session(dir, {"progs"});
    const unsigned long w = session.wait_window(prog_dialog.size);
    ASSERT_NE(w, 0u);
    session.type_over(w, prog_dialog.name, "ghost");
    session.click(w, prog_dialog.add);
    session.click(w, prog_dialog.ok);
    // "Parsing Error about file: ..."
    ASSERT_TRUE(session.dismiss_box(w));
    EXPECT_EQ(session.finish(), "result 1");
    EXPECT_EQ(out(), original);
}

TEST_F(Dialogs, BrowseFillsTheModuleFromItsModelFile) {
    DialogSession session(dir, {"progs"});
    const unsigned long w = session.wait_window(prog_dialog.size);
    ASSERT_NE(w, 0u);
    // The chooser shows the current directory (the chart's).
    session.click(w, prog_browse);
    ASSERT_TRUE(session.choose(load_chooser, "timer_file.vlm"));
    // Added: the module named in the file, the path "." (the current directory).
    session.click(w, prog_dialog.add);
    session.click(w, prog_dialog.ok);
    EXPECT_EQ(session.finish(), "result 1");
    EXPECT_EQ(out(), expected([this](vlm_tpen_fichier& c) {
                  const vlm_declaration_progs m = module("timer");
                  c.table_progs_externes.push_back(vlm_declaration_progs(
                      ".", "timer_file", "timer", m.my_inputs_list(), {}, m.my_outputs_list()));
              }));
}

TEST_F(Dialogs, StateDialogStoresKindLabelAndActions) {
    DialogSession session(dir, {"star", "0"});
    const unsigned long w = session.wait_window(star_dialog.size);
    ASSERT_NE(w, 0u);
    session.type_over(w, star_dialog.label, "  my state ");
    session.click(w, star_dialog.final_button);
    session.type_over(w, star_dialog.action(2), "emit x");
    session.click(w, star_dialog.ok);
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
        const unsigned long w = session.wait_window(trans_dialog.size);
        ASSERT_NE(w, 0u);
        // The fifth priority item is " 3 "; the third kind item is suspend.
        session.popup(w, trans_dialog.priority, {"Down", "Down", "Down", "Down", "Down", "Return"});
        session.popup(w, trans_dialog.kind, {"Down", "Down", "Down", "Return"});
        session.type_over(w, trans_dialog.condition, "a and b");
        session.click(w, trans_dialog.ok);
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
        const unsigned long w = session.wait_window(trans_dialog.size);
        ASSERT_NE(w, 0u);
        session.click(w, trans_dialog.ok);
        EXPECT_EQ(session.finish(), "result 1");
        EXPECT_EQ(out(), original);
    }
}

TEST_F(Dialogs, SuspendCannotBePickedInLightEsterel) {
    write_chart("light_esterel_model:");
    DialogSession session(dir, {"trans", "1"});
    const unsigned long w = session.wait_window(trans_dialog.size);
    ASSERT_NE(w, 0u);
    // The third item, suspend, is skipped: the fourth is taken.
    session.popup(w, trans_dialog.kind, {"Down", "Down", "Down", "Return"});
    session.click(w, trans_dialog.ok);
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
        ASSERT_NE(session.parent(), 0u);
        ASSERT_TRUE(session.dismiss_box());  // "DEFINE TYPES FIRST!"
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
        const unsigned long w = session.wait_window(trans_dialog.size);
        ASSERT_NE(w, 0u);
        const Frame frame = session.drawn(w, {290, 5});  // on the background
        ASSERT_EQ(frame.width, trans_dialog.size.width);
        // The kind menu; the priority menu on its row without kinds, below it with them.
        EXPECT_EQ(dark_pixels(frame, trans_dialog.kind_box) > 0, c.kinds);
        EXPECT_EQ(dark_pixels(frame, trans_dialog.priority_box_without_kinds) > 0, !c.kinds);
        EXPECT_EQ(dark_pixels(frame, trans_dialog.priority_box) > 0, c.kinds);
        close_window(w);
        EXPECT_EQ(session.finish(), "result 0");
    }
}

// Processor time (user and system) of a process, in seconds.
double cpu_seconds(const DialogSession& session) {
    return static_cast<double>(session.cpu_ticks()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

TEST_F(Dialogs, AnIdleDialogKeepsNoCoreBusy) {
    for (const Opened& d : {every_dialog[0], trans_opened}) {
        SCOPED_TRACE(d.args[0]);
        DialogSession session(dir, d.args);
        const unsigned long w = session.wait_window(d.size);
        ASSERT_NE(w, 0u);
        ASSERT_GT(session.pid(), 0);
        const double before = cpu_seconds(session);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(2));  // the span measured
        const double used = cpu_seconds(session) - before;
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(used, 0.1 * elapsed) << used << " s of processor time in " << elapsed << " s";
        session.click(w, d.cancel);
        EXPECT_EQ(session.finish(), "result 0");
    }
}

}  // namespace
