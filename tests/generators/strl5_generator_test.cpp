// Esterel v5 export: condition rewriting, priority order, declarations and
// the block of each state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "chart_fixture.h"
#include "strl5_generator.h"
#include "strl_structure.h"

using namespace gentest;
using testing::HasSubstr;
using testing::Not;

// Each case pairs a receptivity with the condition the export is expected to write. "1" becomes
// tick, alone or after a "<...>" prefix. A leading "#" becomes immediate. A "<2>" prefix is
// dropped before bracketing. " a or b " is trimmed and bracketed. "a > 2" and a single name stay
// unbracketed. The empty text stays empty.
TEST(Strl5Recept, RewritesConditions) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"1", "tick"},
        {" a or b ", "[a or b]"},
        {"<2> a and b", "[a and b]"},
        {"#a", "immediate a"},
        {"a", "a"},
        {"not a", "[not a]"},
        {"a OR b", "[a OR b]"},
        {"<other>1", "tick"},
        {"a > 2", "a > 2"},
        {"", ""},
    };
    // Streaming the input names the failing case in the test's message.
    for (const auto& c : cases) EXPECT_EQ(strl5_recept(c.in), c.out) << c.in;
}

// Four transitions from A to B are given priorities -1, 2, 0 and 2 in the fifth builder argument.
// The expected order puts priority 0 first, then the two priority-2 transitions in creation order,
// then the -1 transition labelled d last.
TEST(Strl5Priority, ZeroFirstThenIncreasingThenDefaultLast) {
    ChartBuilder b(3);
    int A = b.state("A", 0, 0);
    int B = b.state("B", 2, 0);
    b.trans(no_state, A);
    int t0 = b.trans(A, B, 1, -1, "d");
    int t1 = b.trans(A, B, 1, 2, "p2a");
    int t2 = b.trans(A, B, 1, 0, "p0");
    int t3 = b.trans(A, B, 1, 2, "p2b");
    // The sorted order checked here must also be the order of the case lines checked in the
    // exported text below.
    EXPECT_EQ(b->sort_transitions_list({t0, t1, t2, t3}), (std::list<int>{t2, t1, t3, t0}));
    // Each case emits start_B in the sorted order. The block closes with end abort, not end weak
    // abort, for these type-1 transitions.
    EXPECT_THAT(
        export_text(*b, strl_format),
        HasSubstr(lines(
            {"             case p0 do", "             emit start_B", "             case p2a do",
             "             emit start_B", "             case p2b do", "             emit start_B",
             "             case d do", "             emit start_B", "          end abort"})));
}

// The model kind decides which table types are written and whether an input keeps its type. Kinds
// 0 and 1 keep integer and color and drop the input's type. Kind 2 keeps all three types and the
// input's type. Kind 3 drops integer but keeps bool and the input's type.
TEST(Strl5Declarations, TypeFilterAndSignalTypesFollowTheModelKind) {
    struct Case {
        int kind;
        const char* types;
        const char* in;
        const char* out;
    } cases[] = {
        {3, "type color, bool;\n", "i: bool\n", "o\n"},
        {0, "type integer, color;\n", "i\n", "o\n"},
        {1, "type integer, color;\n", "i\n", "o\n"},
        {2, "type integer, color, bool;\n", "i: bool\n", "o\n"},
    };
    for (const auto& c : cases) {
        ChartBuilder b(c.kind);
        // All three type names are in the table, so each case shows exactly which ones its model
        // kind leaves out.
        b->table_types = {"integer", "color", "bool"};
        b.input("i", "bool");
        b.output("o", "pure");
        // The declarations are matched as one substring from the module header through the output
        // list, so their order and line breaks count.
        std::string text = export_text(*b, strl_format);
        EXPECT_THAT(text, HasSubstr(std::string("module M : \n") + c.types + "\ninput\n" + c.in +
                                    ";\noutput\n" + c.out + ";\n"))
            << c.kind;
    }
}

// Functions are expected as name(argument types): result, joined by ", " with the last ending in
// ";". Constants are expected as type name:="value", and the constant with an empty name writes
// only its type and quoted value.
TEST(Strl5Declarations, FunctionsAndConstants) {
    ChartBuilder b(3);
    b->table_fonctions = {vlm_declaration_functions("boolean", "f", {"integer", "integer"}),
                          vlm_declaration_functions("integer", "g", {})};
    b->table_constantes = {vlm_declaration_constants(String("integer"), String("N"), String("3")),
                           vlm_declaration_constants(String("integer"), String(""), String("4"))};
    // The chart has no signals and no states, so no interface or signal block is expected: the
    // constant list is followed only by a blank line and end module.
    EXPECT_EQ(
        export_text(*b, strl_format),
        lines({"module M : ", "function", "f(integer,integer): boolean, ", "g(): integer;",
               "Constant", "  integer N:=\"3\", ", "  integer \"4\";", "", "end module", ""}));
}

// One sub-chart: A waits for go, and B is final (fourth argument 2) with action o. The whole body
// is expected inside a weak abort that the sub-chart's terminate signal ends. The module takes its
// name from the export argument "W".
TEST(Strl5Module, WholeSyncChartsModule) {
    ChartBuilder b(3, "W");
    b.input("go");
    b.input("n", "integer");
    b.output("o");
    int o = b.action("o");
    int A = b.state("A", 0, 0);
    // As a final state, B is expected to emit its action o and the terminate signal on every tick,
    // instead of halting.
    int B = b.state("B", 2, 0, 2, {o});
    b.trans(no_state, A);
    b.trans(A, B, 0, 0, "go");
    // The recorder exists before the export, so the check at the end sees every message the export
    // gives.
    MessageRecorder rec;
    // Each state's branch is a loop whose body runs a present test in parallel with pause, so
    // every iteration lasts at least one instant, as Esterel requires of loop bodies.
    EXPECT_EQ(export_text(*b, strl_format, "W"), lines({"module W : ",
                                                        "input",
                                                        "go,",
                                                        "n: integer",
                                                        ";",
                                                        "output",
                                                        "o",
                                                        ";",
                                                        "signal ",
                                                        "   W_ctl0_terminate",
                                                        "in ",
                                                        "  weak abort",
                                                        "  [",
                                                        "% constellation W_0",
                                                        "  signal start_A",
                                                        "       , start_B",
                                                        "         in",
                                                        "    emit start_A;",
                                                        "    loop",
                                                        "      [",
                                                        "        % handling star A",
                                                        "        present start_A then",
                                                        "          weak abort",
                                                        "          halt",
                                                        "          when",
                                                        "             case go do",
                                                        "             emit start_B",
                                                        "          end weak abort",
                                                        "        else",
                                                        "          pause",
                                                        "        end present",
                                                        "        ||",
                                                        "        pause",
                                                        "      ]",
                                                        "    end loop",
                                                        "   ||",
                                                        "    loop",
                                                        "      [",
                                                        "        % handling star B",
                                                        "        present start_B then",
                                                        "               loop",
                                                        "                   emit o",
                                                        "             ;",
                                                        "             emit W_ctl0_terminate",
                                                        "               each tick",
                                                        "        else",
                                                        "          pause",
                                                        "        end present",
                                                        "        ||",
                                                        "        pause",
                                                        "      ]",
                                                        "    end loop",
                                                        "  end signal",
                                                        "% end constellation",
                                                        "",
                                                        "  ]",
                                                        "  when [W_ctl0_terminate]",
                                                        "end signal",
                                                        "end module",
                                                        ""}));
    // A chart with an initial transition in each sub-chart must export without any message.
    EXPECT_TRUE(rec.messages.empty());
}

// A and B share no transition, so they form two sub-charts, each with its own terminate signal
// declared in one shared list. Without a local, the first terminate is padded and the second takes
// a leading comma. With a local, the local comes first and both terminates take leading commas.
TEST(Strl5Module, TwoSubChartsDeclareAndAwaitBothTerminates) {
    for (bool with_local : {false, true}) {
        ChartBuilder b(3, "chart_name");
        if (with_local) b.local("l", "integer");
        int A = b.state("A", 0, 0);
        int B = b.state("B", 0, 3);
        b.trans(no_state, A, 0, 0, "", {b.action("x")});
        b.trans(no_state, B);
        // The export name "T" differs from the stored "chart_name", so every generated name must
        // come from the argument.
        std::string text = export_text(*b, strl_format, "T");
        EXPECT_THAT(
            text,
            HasSubstr(with_local
                          ? "signal \nl: integer\n  ,T_ctl0_terminate\n  ,T_ctl1_terminate\nin \n"
                          : "signal \n   T_ctl0_terminate\n  ,T_ctl1_terminate\nin \n"));
        EXPECT_THAT(text, HasSubstr("    emit start_A;\n             emit x;\n"));
        // The second sub-chart's constellation follows a parallel bar and is numbered 1.
        EXPECT_THAT(text, HasSubstr("   ||\n% constellation T_1\n"));
        // The outer weak abort is expected to end only when both sub-charts' terminate signals are
        // present together.
        EXPECT_THAT(text,
                    HasSubstr("  ]\n  when [T_ctl0_terminate and T_ctl1_terminate]\nend signal\n"));
        // Every terminate signal carries the name the caller passed.
        EXPECT_THAT(text, Not(HasSubstr("chart_name")));
    }
}

// A final state without actions still loops, emitting the terminate signal each tick, and never
// halts. The signal takes the name given to the export, not the one stored in the chart.
TEST(Strl5Module, FinalStateEmitsTheTerminateOfTheNameGiven) {
    ChartBuilder b(3, "stored");
    int F = b.state("F", 0, 0, 2);
    b.trans(no_state, F);
    std::string text = export_text(*b, strl_format, "given");
    EXPECT_THAT(text, HasSubstr(lines({"        present start_F then", "               loop",
                                       "             emit given_ctl0_terminate",
                                       "               each tick", "        else"})));
    EXPECT_THAT(text, Not(HasSubstr("halt")));
    EXPECT_THAT(text, Not(HasSubstr("stored")));
}

// A (kind 1) has two actions and runs external program 0 with renaming a/b. S has a suspend
// transition (type 2) into A on "s or t". In A's block, the emit loop and the run are each wrapped
// in a suspend ended by immediate [s or t], and the two run in parallel. The two emits are
// separated by ";".
TEST(Strl5Star, ActionsRunsAndSuspends) {
    ChartBuilder b(3);
    // The external program added here sits at index 0, which A's run instance refers to, so it is
    // written as run Timer.
    b->add_fin_progs_externes(
        vlm_declaration_progs(String("."), String("t"), String("Timer"), {}, {}, {}));
    int a1 = b.action("first");
    int a2 = b.action("second");
    int A = b.state("A", 0, 0, 1, {a1, a2}, vlm_run_instance(0, "a/b"));
    int S = b.state("S", 3, 0);
    b.trans(no_state, A);
    b.trans(S, A, 2, 0, "s or t");
    std::string text = export_text(*b, strl_format);
    EXPECT_THAT(text, HasSubstr(lines({"        present start_A then", "             suspend",
                                       "               loop", "                   emit first",
                                       "             ;", "                   emit second",
                                       "               each tick",
                                       "             when immediate [s or t]", "               ||",
                                       "          suspend", "            run Timer[signal a/b]",
                                       "          when immediate [s or t]", "        else"})));
    // A suspend transition plays no part in the block of its source.
    EXPECT_THAT(
        text, HasSubstr(lines({"        present start_S then", "          halt", "        else"})));
}

// The same chart with a type-0 transition is exported for kinds 1 and 3. Kind 3 is expected to
// write a weak abort around A's halt, and kind 1 a strong abort.
TEST(Strl5Star, WeakAbortOnlyInSyncCharts) {
    for (int kind : {1, 3}) {
        ChartBuilder b(kind);
        int A = b.state("A", 0, 0);
        int B = b.state("B", 2, 0);
        b.trans(no_state, A);
        b.trans(A, B, 0, 0, "go");
        std::string text = export_text(*b, strl_format);
        // The opening and closing keywords change together with the kind, so a mismatched pair
        // fails one of the two checks.
        const char* open = kind == 3 ? "          weak abort\n" : "          abort\n";
        const char* close = kind == 3 ? "          end weak abort\n" : "          end abort\n";
        EXPECT_THAT(text, HasSubstr(std::string("        present start_A then\n") + open +
                                    "          halt\n"));
        EXPECT_THAT(text, HasSubstr(close));
    }
}

// A has three outgoing transitions: a normal termination (type 3) into B with emit o, an abort on
// x into C, and an abort on y with no target carrying o. After A's emit loop, the expected block
// has ";", the termination's emits and start_B, then the when with cases x and y.
TEST(Strl5Star, NormalTerminationAndTargetlessTransitions) {
    ChartBuilder b(3);
    int o = b.action("o");
    int A = b.state("A", 0, 0, 1, {o});
    int B = b.state("B", 2, 0);
    int C = b.state("C", 4, 0);
    b.trans(no_state, A);
    b.trans(A, B, 3, 0, "", {o});
    b.trans(A, C, 1, 0, "x");
    // This transition has no target, so its case keeps its emit o but emits no start signal.
    b.trans(A, no_state, 1, 0, "y", {o});  // no target: its case and emits stay, no start signal
    std::string text = export_text(*b, strl_format);
    EXPECT_THAT(text, HasSubstr(lines({"               each tick", "          ;",
                                       "             emit o;", "             emit start_B",
                                       "          when", "             case x do",
                                       "             emit start_C", "             case y do",
                                       "             emit o;", "          end abort"})));

    // A normal termination without target: the sequence and its emits only.
    ChartBuilder n(3);
    // A second chart holds a single normal termination with no target.
    int p = n.action("p");
    int D = n.state("D", 0, 0, 1, {p});
    n.trans(no_state, D);
    n.trans(D, no_state, 3, 0, "", {p});
    // With no abort transition, no abort surrounds the block: the sequence ends with emit p; and
    // the else follows at once.
    EXPECT_THAT(export_text(*n, strl_format),
                HasSubstr(lines({"               each tick", "          ;", "             emit p;",
                                 "        else"})));

    // Two normal terminations leaving one state write nothing for either.
    ChartBuilder two(3);
    // A third chart tests a state left by two normal terminations.
    int E = two.state("E", 0, 0);
    int F = two.state("F", 2, 0);
    two.trans(no_state, E);
    // Both normal terminations carry neither a condition nor actions. As the comment above states,
    // the state writes neither of them and falls back to a bare halt.
    two.trans(E, F, 3);
    two.trans(E, F, 3);
    EXPECT_THAT(
        export_text(*two, strl_format),
        HasSubstr(lines({"        present start_E then", "          halt", "        else"})));
}

TEST(Strl5Module, InitialEmitsFollowTheTransitionTable) {
    // Per sub-chart, one emit per initial transition in table order, whatever
    // the order of the states; a suspend initial transition is not written.
    ChartBuilder b(3);
    b.output("x");
    int A = b.state("A", 0, 0);
    int B = b.state("B", 2, 0);
    int C = b.state("C", 0, 4);
    b.trans(no_state, C);
    b.trans(A, B);
    b.trans(no_state, B, 0, 0, "", {b.action("x")});
    // This initial transition has type 2 (suspend), so it writes no emit, leaving start_B with x,
    // then start_A, in table order.
    b.trans(no_state, A, 2);
    b.trans(no_state, A);
    // A and B are joined by a transition and C is alone, so there are two sub-charts.
    ASSERT_EQ(b->nombre_SC(), 2);
    std::string text = export_text(*b, strl_format);
    EXPECT_THAT(text, HasSubstr(lines({"  signal start_A", "       , start_B", "         in",
                                       "    emit start_B;", "             emit x;",
                                       "    emit start_A;", "    loop"})));
    EXPECT_THAT(
        text,
        HasSubstr(lines({"  signal start_C", "         in", "    emit start_C;", "    loop"})));
    // The structure checker must find no unpaired block and no undeclared signal in this module.
    EXPECT_THAT(strl_structure_faults(text), testing::IsEmpty());
}

// The first chart has a state but no transition at all. The second has two unconnected states, and
// its only initial transition is a suspend into state 0. The expected messages are one of the
// plain form, then two of the sub-chart form.
TEST(Strl5Module, WarningsWithoutInitialTransition) {
    ChartBuilder one(3);
    one.state("A", 0, 0);
    ChartBuilder two(3);
    two.state("A", 0, 0);
    two.state("B", 0, 3);
    // Target 0 is the index of state A, and type 2 makes this a suspend transition.
    two.trans(no_state, 0, 2);  // a suspend initial transition is not written
    MessageRecorder rec;
    export_text(*one, strl_format);
    std::string text = export_text(*two, strl_format);
    // Neither sub-chart of the second chart gets a start emit.
    EXPECT_THAT(text, Not(HasSubstr("emit start_")));
    EXPECT_EQ(
        rec.messages,
        (std::vector<std::string>{
            "WARNING: No initial transition found!\n\nEsterel code generation will be incomplete "
            "...",
            "WARNING: No initial transition found about one of synccharts at least!\n\nEsterel "
            "code generation will be incomplete ...",
            "WARNING: No initial transition found about one of synccharts at least!\n\nEsterel "
            "code generation will be incomplete ..."}));
}

// A kind-0 chart whose sub-chart list is emptied is expected to give only the module header and
// end. Adding a local then adds an empty signal ... in ... end signal block.
TEST(Strl5Module, ChartWithoutSubCharts) {
    ChartBuilder b(0);
    b.state("A", 0, 0);
    b->composantes.clear();  // as a Basic Automaton read from a model file
    EXPECT_EQ(export_text(*b, strl_format), lines({"module M : ", "end module", ""}));
    // The local is added after the first export, and the second export is expected to show it.
    b.local("l");
    EXPECT_EQ(export_text(*b, strl_format),
              lines({"module M : ", "signal ", "l", "in ", "end signal", "end module", ""}));
}
