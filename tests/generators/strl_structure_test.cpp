// The structural check itself catches the faults it is there for, and every
// module the edge-case charts give passes it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "strl_structure.h"

using namespace gentest;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The good module uses every construct that the other cases get wrong, and it must pass. Each bad
// text must then give at least one fault containing the listed phrase.
TEST(StrlStructure, CatchesUnpairedBlocksAndUndeclaredSignals) {
    // i is declared by the input list and l by the signal list, so the emits, the each condition
    // and the case all pass.
    const std::string good = lines({"module M : ",
                                    "input",
                                    "i",
                                    ";",
                                    "signal ",
                                    "l",
                                    "in ",
                                    "  [",
                                    "    loop",
                                    "      emit l",
                                    "    each i",
                                    "   ||",
                                    "    abort",
                                    "      halt",
                                    "    when",
                                    "      case i do",
                                    "      emit l",
                                    "    end abort",
                                    "  ]",
                                    "end signal",
                                    "end module"});
    EXPECT_THAT(strl_structure_faults(good), IsEmpty());
    struct Case {
        std::string text;
        const char* fault;
    } cases[] = {
        {lines({"module M : ", "loop", "halt", "end module"}),
         "\"module\" closed while \"loop\" is open"},
        {lines({"module M : ", "loop", "halt", "end loop"}), "still open"},
        {lines({"module M : ", "emit o", "end module"}), "\"o\" is not declared"},
        {lines({"module M : ", "signal start_A", "in", "end signal", "present start_A then", "else",
                "end present", "end module"}),
         "\"start_A\" is not declared"},
        {lines({"module M : ", "abort", "halt", "end abort", "end module"}), "without \"when\""},
        {lines({"module M : ", "input", "i", ";", "abort", "when", "case i", "end abort",
                "end module"}),
         "without \"do\""},
        {lines({"module M : ", "||", "end module"}), "outside a statement block"},
    };
    // Contains with HasSubstr accepts the expected fault among any others the same text gives.
    for (const auto& c : cases)
        EXPECT_THAT(strl_structure_faults(c.text), Contains(HasSubstr(c.fault))) << c.text;
}

// One chart combines the edge cases: an initial transition with a local action, and priorities 3
// and -1. It also has an immediate condition, a targetless abort, and normal terminations with and
// without a target. The rest are a priority-prefixed suspend, a suspend from C onto itself, a run
// with an empty renaming and a second sub-chart, D.
TEST(StrlStructure, EdgeCaseChartsGiveSoundModules) {
    ChartBuilder b(3);
    b.input("s");
    b.input("x");
    b.output("o");
    b.local("l");
    b->add_fin_progs_externes(
        vlm_declaration_progs(String("."), String("t"), String("Timer"), {}, {}, {}));
    int o = b.action("o");
    int l = b.action("l");
    int A = b.state("A", 0, 0, 1, {o}, vlm_run_instance(0, "x/y"));
    int B = b.state("B", 2, 0, 2);
    int C = b.state("C", 4, 0, 1, {}, vlm_run_instance(0, ""));
    int D = b.state("D", 0, 5);
    b.trans(no_state, A, 0, 0, "", {l});
    b.trans(A, B, 0, 3, "x or l", {o});
    b.trans(A, C, 1, -1, "#s");
    b.trans(A, no_state, 1, 0, "s", {o});
    b.trans(C, B, 3, 0, "", {o});
    b.trans(B, A, 2, 0, "<1> s and not x");
    b.trans(C, C, 2, 0, "s");
    b.trans(no_state, D);
    b.trans(D, no_state, 3, 0, "", {});
    // D shares no transition with the other states, so it forms the second sub-chart.
    ASSERT_EQ(b->nombre_SC(), 2);
    EXPECT_THAT(strl_structure_faults(export_text(*b, strl_format)), IsEmpty());
}
