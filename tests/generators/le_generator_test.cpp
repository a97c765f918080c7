// Light Esterel export: element lines, data section, single and parallel forms.
#include <gtest/gtest.h>

#include <sstream>

#include "chart_fixture.h"
#include "element_output.h"
#include "le_generator.h"

using namespace gentest;
using velmor_test::ElementFormat;
using velmor_test::le_text;
using velmor_test::state_text;
using velmor_test::transition_text;

namespace {

// True when text begins with head; a text shorter than head compares unequal, since compare takes
// at most what is left of text.
bool starts_with(const std::string& text, const std::string& head) {
    return text.compare(0, head.size(), head) == 0;
}

}  // namespace

// Each declaration record is written alone in le form. The function record goes through its stream
// operator into f instead of through le_text.
TEST(LeDeclarations, WritersOfEachRecord) {
    std::ostringstream f;
    f << vlm_declaration_functions("boolean", "f", {"integer", "integer"});
    // A pure variable drops its type. A constant with an empty name drops the ":=" and keeps the
    // quoted value, and one with an empty value ends at its name.
    struct Case {
        std::string got, want;
    } cases[] = {
        {le_text(vlm_declaration_variables(String("int"), String("x"))), "x: int"},
        {le_text(vlm_declaration_variables(String("pure"), String("p"))), "p"},
        {le_text(vlm_declaration_constants(String("integer"), String("N"), String("3"))),
         "integer N:=\"3\""},
        {le_text(vlm_declaration_constants(String("integer"), String(""), String("3"))),
         "integer \"3\""},
        {le_text(vlm_declaration_constants(String("integer"), String("N"), String(""))),
         "integer N"},
        {f.str(), "boolean f(integer,integer)"},
        {le_text(vlm_declaration_pres(String("P"), String("S"), String("0"))), "P : S $ 0"},
        {le_text(
             vlm_declaration_progs(String("./lib"), String("timer"), String("Timer"), {}, {}, {})),
         "\"./lib\": timer: Timer"},
    };
    // EXPECT_EQ does not stop the test, so every case runs even after one fails.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Forms starting with "#" or holding a comparison count as data expressions; plain boolean text
// and a bare number do not.
TEST(LeExpression, DataConditionsAndWholeTokens) {
    for (const char* data : {"#S", "S < 3", "S > 3", "S <= 3", "S == 3", "S != 3"})
        EXPECT_TRUE(data_LE_expression(data)) << data;
    for (const char* plain : {"a and not b", "", "1"})
        EXPECT_FALSE(data_LE_expression(plain)) << plain;

    // le_name_used matches name only as a whole token: a letter or underscore next to it breaks
    // the match, while spaces, parentheses and a dot separate it. The empty name matches nothing.
    struct Case {
        const char* text;
        const char* name;
        bool used;
    } cases[] = {
        {"a", "a", true},
        {"ab or a", "a", true},  // the first occurrence is not a token, a
                                 // later one is
        {"ab or ba", "a", false},
        {"a_b", "a", false},
        {"_a", "a", false},
        {"not(a)", "a", true},
        {"x.a", "a", true},
        {"anything", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(velmor::le_name_used(c.text, c.name), c.used) << c.text;
}

// The fourth argument of state, 2 for F, prints as "final", and the list after it becomes the "/
// go,stop" actions. Every line here ends with " 1.0" after the coordinates.
TEST(LeState, Lines) {
    ChartBuilder b(2);
    int go = b.action("go");
    int stop = b.action("stop");
    // The one external program declared; the run instances below print its third string, Timer.
    b->add_fin_progs_externes(
        vlm_declaration_progs(String("."), String("t"), String("Timer"), {}, {}, {}));
    int plain = b.state("A", 3, 4);
    int fin = b.state("F", 1, 2, 2, {go, stop});
    // A non-empty instance text follows the program name in brackets, as in "Timer[x/y]".
    int runs = b.state("R", 0, 0, 1, {}, vlm_run_instance(0, "x/y"));
    // The unnamed state is compared against whatever name the chart holds for it, read back
    // through un_nom. Its empty instance text prints no brackets.
    int bare = b.state("", 0, 0, 1, {}, vlm_run_instance(0, ""));
    int frac = b.state("Q", 2.5, -3);
    int big = b.state("B", 1000000, 0.125);
    EXPECT_EQ(state_text(*b, plain, ElementFormat::le), "state: A geometry: <3.0,4.0> 1.0;");
    EXPECT_EQ(state_text(*b, fin, ElementFormat::le),
              "state: F final / go,stop geometry: <1.0,2.0> 1.0;");
    EXPECT_EQ(state_text(*b, runs, ElementFormat::le),
              "state: R run Timer[x/y] geometry: <0.0,0.0> 1.0;");
    EXPECT_EQ(state_text(*b, bare, ElementFormat::le),
              "state: " + b->table_etats[bare].un_nom() + " run Timer geometry: <0.0,0.0> 1.0;");
    // A whole coordinate keeps the ".0" form; any other is written plainly.
    EXPECT_EQ(state_text(*b, frac, ElementFormat::le), "state: Q geometry: <2.5,-3.0> 1.0;");
    // 1000000 prints in full with ".0", not in exponent form, and 0.125 keeps all its digits.
    EXPECT_EQ(state_text(*b, big, ElementFormat::le), "state: B geometry: <1000000.0,0.125> 1.0;");
}

// The third and fourth arguments of trans select the arrow word and the priority. Kind 1 prints
// "strong", 0 "weak" and 3 "normalterm"; priority 0 prints nothing, -1 prints "other", and 2
// prints itself. no_state as source gives "initial->"; as target it moves the source behind
// "final->".
TEST(LeTransition, Lines) {
    ChartBuilder b(2);
    int a1 = b.action("o1");
    int a2 = b.action("o2");
    int A = b.state("A", 0, 0);
    int B = b.state("B", 5, 0);
    struct Case {
        int src, dst, kind, prio;
        const char* cond;
        std::list<int> acts;
        double lx, ly;
        const char* want;
    };
    // Label coordinates print as bare numbers ("<1,2>"), unlike the ".0" form of state lines. Data
    // conditions gain a "value:" prefix inside the brackets.
    std::vector<Case> cases = {
        {no_state, A, 1, 0, "", {}, 1, 2, "initial->  []  strong-> A geometry: <1,2>;"},
        {A, B, 1, -1, "x", {}, 3, 4.5, "A other  [x]  strong-> B geometry: <3,4.5>;"},
        {A, B, 0, 2, "x", {}, 0, 0, "A 2  [x]  weak-> B geometry: <0,0>;"},
        {A,
         B,
         3,
         0,
         "S == 3",
         {a1, a2},
         0,
         0,
         "A  [value:S == 3] / o1,o2 normalterm-> B geometry: <0,0>;"},
        {A, B, 1, 0, "#S", {a1}, 0, 0, "A  [value:#S] / o1 strong-> B geometry: <0,0>;"},
        {A, no_state, 1, 0, "x", {}, 0, 0, "final-> A  [x]  geometry: <0,0>;"},
    };
    // All cases add to the one builder; t is the index of the transition just added, and only that
    // transition is printed.
    for (const auto& c : cases) {
        int t = b.trans(c.src, c.dst, c.kind, c.prio, c.cond, c.acts, {}, c.lx, c.ly);
        EXPECT_EQ(transition_text(*b, t, ElementFormat::le), c.want);
    }
}

// Kinds 2 and 7 still give a line, but without an arrow word; kind 7 also loses the space before
// the target. Each call writes its own warning to stderr.
TEST(LeTransition, SuspendAndAbnormalKindsWarnOnStderr) {
    ChartBuilder b(2);
    int A = b.state("A", 0, 0);
    int B = b.state("B", 5, 0);
    int susp = b.trans(A, B, 2, 0, "s");
    int odd = b.trans(A, B, 7, 0, "s");
    // Capture starts before each call and GetCapturedStderr ends it, so each warning is checked on
    // its own.
    testing::internal::CaptureStderr();
    EXPECT_EQ(transition_text(*b, susp, ElementFormat::le), "A  [s]  -> B geometry: <0,0>;");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Warning in  vlm_tpen_transition::put_le(): a suspend transition is not exportable "
              "in le format ...\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(transition_text(*b, odd, ElementFormat::le), "A  [s]  ->B geometry: <0,0>;");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Warning in  vlm_tpen_transition::put_le(): found abnormal transition ...\n");
}

// With no types, constants or functions the file opens directly with the module heading and has no
// data section.
TEST(LeFile, DataSectionForms) {
    ChartBuilder none(2);
    EXPECT_PRED2(starts_with, export_text(*none, le_format), "module M : \n");

    // With constants only there is one "Constant:" block, each entry indented two spaces and
    // closed by ";". Then come "end data" and a blank line before the module.
    ChartBuilder consts(2);
    consts->table_constantes = {
        vlm_declaration_constants(String("integer"), String("N"), String("3")),
        vlm_declaration_constants(String("integer"), String(""), String("4"))};
    EXPECT_PRED2(starts_with, export_text(*consts, le_format),
                 lines({"data:", "Constant:", "  integer N:=\"3\";", "  integer \"4\";", "end data",
                        "", "module M : "}));

    // Types share one "Type:" line joined by ", ". Methods end with "; " except the last, which
    // ends with ";" and no space.
    ChartBuilder full(2);
    full->table_types = {"t1", "bool"};
    full->table_fonctions = {vlm_declaration_functions("boolean", "f", {"integer"}),
                             vlm_declaration_functions("integer", "g", {})};
    EXPECT_PRED2(starts_with, export_text(*full, le_format),
                 lines({"data:", "Type: t1, bool;", "Method:", "  boolean f(integer); ",
                        "  integer g();", "end data", "", "module M : "}));
}

// In the single form, interface members sit one per line, with a comma after all but the last and
// ";" on a line of its own. "Local: " and "Pre: " keep a trailing space, and run declarations are
// joined by ";". State and transition lines end with a space here, unlike the lines of state_text.
TEST(LeFile, SingleFormWholeFile) {
    ChartBuilder b(2, "ctl");
    b.input("go");
    b.input("n", "integer");
    b.output("o");
    b.local("l");
    b->add_fin_pre(vlm_declaration_pres(String("pn"), String("n"), String("0")));
    b->add_fin_progs_externes(
        vlm_declaration_progs(String("lib"), String("t"), String("T"), {}, {}, {}));
    b->add_fin_progs_externes(
        vlm_declaration_progs(String("lib"), String("u"), String("U"), {}, {}, {}));
    int o = b.action("o");
    int A = b.state("A", 1, 1);
    // The 2 makes B final, and its action o appears after "final /".
    int B = b.state("B", 3, 1, 2, {o});
    b.trans(no_state, A, 1, 0, "", {}, {}, 0.5, 0.5);
    // Priority 1 and kind 0 give "A 1 ... weak->".
    b.trans(A, B, 0, 1, "go", {o}, {}, 2, 1.5);
    // The recorder collects the messages raised during export; none is expected here.
    MessageRecorder rec;
    EXPECT_EQ(export_text(*b, le_format, "ctl"),
              lines({"module ctl : ",
                     "Input:",
                     "go,",
                     "n: integer",
                     ";",
                     "Output:",
                     "o",
                     ";",
                     "Local: ",
                     "l",
                     ";",
                     "",
                     "Pre: ",
                     "pn : n $ 0",
                     ";",
                     "",
                     "Run:",
                     "\"lib\": t: T;",
                     "\"lib\": u: U",
                     ";",
                     "automaton",
                     "state: A geometry: <1.0,1.0> 1.0; ",
                     "state: B final / o geometry: <3.0,1.0> 1.0; ",
                     "",
                     "transition:",
                     "initial->  []  strong-> A geometry: <0.5,0.5>; ",
                     "A 1  [go] / o weak-> B geometry: <2,1.5>; ",
                     "end",
                     ""}));
    EXPECT_TRUE(rec.messages.empty());
}

// A chart without an initial transition still exports in full, with an empty transition list, but
// raises exactly one warning.
TEST(LeFile, WarnsOnceWithoutInitialTransition) {
    ChartBuilder b(2);
    b.state("A", 0, 0);
    MessageRecorder rec;
    EXPECT_EQ(export_text(*b, le_format),
              lines({"module M : ", "automaton", "state: A geometry: <0.0,0.0> 1.0; ", "",
                     "transition:", "end", ""}));
    EXPECT_EQ(
        rec.messages,
        std::vector<std::string>{
            "WARNING: No initial transition found!\n\nle code generation will be incomplete ..."});
}

// The top module declares everything, "unused" included, in declaration order, then runs one
// module per sub-chart joined by "||". Each sub-module declares only the names its own lines test
// or emit, sorted. The local l is declared as an input where it is tested and as an output where
// it is emitted.
TEST(LeFile, ParallelFormDeclaresOnlyWhatEachSubChartUses) {
    ChartBuilder b(2, "P");
    b.input("b");
    b.input("a");
    b.input("unused");
    b.output("o");
    b.local("l");
    int emit_l = b.action("l");
    int emit_o = b.action("o");
    int A = b.state("A", 0, 0);
    int B = b.state("B", 2, 0);
    int C = b.state("C", 0, 4);
    int D = b.state("D", 2, 4, 1, {emit_o});
    b.trans(no_state, A);
    b.trans(A, B, 1, 0, "l and b or a");
    b.trans(no_state, C);
    b.trans(C, D, 1, 0, "ab", {emit_l});  // "ab" names neither a nor b
    // ASSERT stops the test if the chart splits any other way, since the expected text below
    // assumes two sub-modules.
    ASSERT_EQ(b->nombre_SC(), 2);
    MessageRecorder rec;
    // Sub-module blocks put ";" on the last member and follow it with a blank line. P_run1 tests
    // nothing declared, so it has no Input block.
    EXPECT_EQ(export_text(*b, le_format, "P"),
              lines({"module P : ",
                     "Input:",
                     "b,",
                     "a,",
                     "unused",
                     ";",
                     "Output:",
                     "o",
                     ";",
                     "Local: ",
                     "l",
                     ";",
                     "",
                     "run P_run0",
                     "||",
                     "run P_run1",
                     "end",
                     "",
                     "module P_run0 : ",
                     "Input:",
                     "a,",
                     "b,",
                     "l;",
                     "",
                     "automaton",
                     "state: A geometry: <0.0,0.0> 1.0; ",
                     "state: B geometry: <2.0,0.0> 1.0; ",
                     "",
                     "transition:",
                     "initial->  []  strong-> A geometry: <0,0>; ",
                     "A  [l and b or a]  strong-> B geometry: <0,0>; ",
                     "end",
                     "",
                     "module P_run1 : ",
                     "Output:",
                     "l,",
                     "o;",
                     "",
                     "automaton",
                     "state: C geometry: <0.0,4.0> 1.0; ",
                     "state: D / o geometry: <2.0,4.0> 1.0; ",
                     "",
                     "transition:",
                     "initial->  []  strong-> C geometry: <0,0>; ",
                     "C  [ab] / l strong-> D geometry: <0,0>; ",
                     "end",
                     ""}));
    // No warning is expected, since each sub-chart has an initial transition.
    EXPECT_TRUE(rec.messages.empty());
}

TEST(LeFile, ParallelFormSubChartsSharingATransitionAndRunningAModule) {
    // A Basic Automaton built here keeps one sub-chart per state, so the
    // transition from A to B touches two sub-charts; the initial transitions
    // come after it in the table.
    ChartBuilder b(0, "K");
    b.input("go");
    b.output("o");
    b->add_fin_progs_externes(
        vlm_declaration_progs(String("lib"), String("t"), String("T"),
                              {vlm_declaration_variables(String("pure"), String("go")),
                               vlm_declaration_variables(String("pure"), String("i"))},
                              {}, {vlm_declaration_variables(String("integer"), String("r"))}));
    int o = b.action("o");
    // A runs instance 0 with empty text, which prints as "run T" without brackets.
    int A = b.state("A", 0, 0, 1, {}, vlm_run_instance(0, ""));
    int B = b.state("B", 2, 0);
    b.state("C", 4, 0);
    // Both K_run0 and K_run1 list this transition and declare go and o; K_run1 gets them only
    // through it.
    b.trans(A, B, 1, 0, "go", {o});
    b.trans(no_state, B);
    b.trans(no_state, A);
    ASSERT_EQ(b->nombre_SC(), 3);
    MessageRecorder rec;
    // Every sub-module repeats the Run block, even K_run1 and K_run2, whose states run nothing.
    // K_run2 has no transitions at all.
    EXPECT_EQ(export_text(*b, le_format, "K"), lines({"module K : ",
                                                      "Input:",
                                                      "go",
                                                      ";",
                                                      "Output:",
                                                      "o",
                                                      ";",
                                                      "Run:",
                                                      "\"lib\": t: T",
                                                      ";",
                                                      "run K_run0",
                                                      "||",
                                                      "run K_run1",
                                                      "||",
                                                      "run K_run2",
                                                      "end",
                                                      "",
                                                      "module K_run0 : ",
                                                      "Input:",
                                                      "go,",
                                                      "i;",
                                                      "",
                                                      "Output:",
                                                      "o,",
                                                      "r: integer;",
                                                      "",
                                                      "Run:",
                                                      "\"lib\": t: T",
                                                      ";",
                                                      "automaton",
                                                      "state: A run T geometry: <0.0,0.0> 1.0; ",
                                                      "",
                                                      "transition:",
                                                      "A  [go] / o strong-> B geometry: <0,0>; ",
                                                      "initial->  []  strong-> A geometry: <0,0>; ",
                                                      "end",
                                                      "",
                                                      "module K_run1 : ",
                                                      "Input:",
                                                      "go;",
                                                      "",
                                                      "Output:",
                                                      "o;",
                                                      "",
                                                      "Run:",
                                                      "\"lib\": t: T",
                                                      ";",
                                                      "automaton",
                                                      "state: B geometry: <2.0,0.0> 1.0; ",
                                                      "",
                                                      "transition:",
                                                      "A  [go] / o strong-> B geometry: <0,0>; ",
                                                      "initial->  []  strong-> B geometry: <0,0>; ",
                                                      "end",
                                                      "",
                                                      "module K_run2 : ",
                                                      "Run:",
                                                      "\"lib\": t: T",
                                                      ";",
                                                      "automaton",
                                                      "state: C geometry: <4.0,0.0> 1.0; ",
                                                      "",
                                                      "transition:",
                                                      "end",
                                                      ""}));
    // One box per sub-chart without an initial transition.
    EXPECT_EQ(rec.messages,
              std::vector<std::string>{
                  "WARNING: No initial transition found about one of automata at least!\n\n"
                  "le code generation will be incomplete ..."});
}
