// Determinism check with completion: the self-loops it appends, the
// conflicts it writes, and its result.
#include <gtest/gtest.h>

#include "bddpp.h"
#include "chart_builder.h"
#include "determinism_report.h"

using velmor_test::ChartBuilder;
namespace wording = velmor::determinism;

namespace {

// One parameter: the model kind, the conditions of transitions from S to T, and what completion
// must return, append and print.
struct Case {
    char const* what;
    int kind;
    std::vector<String> conditions;  // all leaving state S for T
    int expected_result;
    std::vector<String> expected_loops;  // conditions of the appended self-loops
    String expected_stderr;              // "" or a text that must appear
};

class Completion : public ::testing::TestWithParam<Case> {};

TEST_P(Completion, AppendsTheUncoveredPart) {
    Case const& c = GetParam();
    vlm_tpen_fichier chart;
    ChartBuilder build(chart);
    chart.select_modele(c.kind);
    build.inputs({"a", "b"});
    int s = build.state("S");
    int t = build.state("T");
    for (auto const& text : c.conditions) build.trans(s, t, 1, 0, text);
    // Counted before the call, so the appended self-loops are found after this position in
    // table_transitions.
    int const before = chart.nbr_transitions();

    ::testing::internal::CaptureStderr();
    // Stderr is captured only around the call, so the text checked is that of the check and its
    // completion.
    int result = chart.test_determinisme_avec_auto_completion();
    std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(result, c.expected_result);
    // An empty expectation demands a silent run; otherwise the text need only occur somewhere in
    // the output.
    if (c.expected_stderr.empty())
        EXPECT_EQ(err, "");
    else
        EXPECT_NE(err.find(c.expected_stderr), std::string::npos) << err;
    ASSERT_EQ(chart.nbr_transitions(), before + static_cast<int>(c.expected_loops.size()));
    for (size_t k = 0; k < c.expected_loops.size(); ++k) {
        // Each appended loop goes from S back to S, with type 1, priority 0 and its label at 0, 0,
        // in the order of expected_loops.
        vlm_tpen_transition const& loop = chart.table_transitions[before + k];
        EXPECT_EQ(loop.ma_receptivite(), c.expected_loops[k]);
        EXPECT_EQ(loop.mon_ident_etat_amont(), s);
        EXPECT_EQ(loop.mon_ident_etat_aval(), s);
        EXPECT_EQ(loop.mon_type_trans(), 1);
        EXPECT_EQ(loop.ma_priorite(), 0);
        EXPECT_EQ(loop.posx_receptivite(), 0.0);
        EXPECT_EQ(loop.posy_receptivite(), 0.0);
    }
    // The loops must also be listed among S's outgoing transitions, so their count is the
    // conditions plus the loops.
    std::list<int> post = chart.table_etats[s].mes_transitions_post();
    EXPECT_EQ(static_cast<int>(post.size()),
              static_cast<int>(c.conditions.size() + c.expected_loops.size()));
}

// Covered: single conditions under kinds 0 and 3; equal conditions kept apart by prefixes <1> and
// <2>; unprefixed equal ones that conflict under kind 2 yet still get their loop; a complete state
// that gets none; an empty condition taken as 0, so the loop is 1; and a parse error that fails
// the check while the rest is completed. Tests are named caseN because the descriptions hold
// spaces and commas, which gtest does not accept in names.
INSTANTIATE_TEST_SUITE_P(
    Cases, Completion,
    ::testing::Values(
        Case{"one condition, kind 0", 0, {"a"}, 1, {"not a"}, ""},
        Case{"one condition, kind 3", 3, {"a"}, 1, {"not a"}, ""},
        Case{"ranked by prefixes", 1, {"<1> a", "<2> a"}, 1, {"not a"}, ""},
        Case{"no prefixes conflict",
             2,
             {"a", "a"},
             0,
             {"not a"},
             wording::several_finding("S", "a")},
        Case{"rank 0 masks nothing",
             0,
             {"a", "<1> a or b"},
             0,
             {"not a and not b"},
             wording::several + String("a\n")},
        Case{"complete state", 0, {"a", "not a"}, 1, {}, ""},
        Case{"other ranks last", 0, {"<1> a", "<other> 1"}, 1, {}, ""},
        Case{"empty condition is 0", 0, {""}, 1, {"1"}, ""},
        Case{"parse error", 0, {"a", "zz"}, 0, {"not a"}, wording::parse_error_line("zz")}),
    [](auto const& info) { return "case" + std::to_string(info.index); });

// With no model selected the check returns 1 and appends nothing, though the condition a leaves
// not a uncovered.
TEST(CompletionChart, WithoutKindNothingChanges) {
    vlm_tpen_fichier chart;
    ChartBuilder build(chart);
    build.inputs({"a"});
    int s = build.state("S");
    build.trans(s, s, 1, 0, "a");
    EXPECT_EQ(chart.test_determinisme_avec_auto_completion(), 1);
    EXPECT_EQ(chart.nbr_transitions(), 1);
}

TEST(CompletionChart, LoopConditionsAreExactlyTheUncoveredPart) {
    vlm_tpen_fichier chart;
    ChartBuilder build(chart);
    chart.select_modele(velmor::model_basic_automaton);
    build.inputs({"a", "b", "c"});
    std::vector<std::vector<String>> states = {
        {"a and b"}, {"<2> a or c", "<1> not b"}, {"a xor c"}};
    for (auto const& conditions : states) {
        // All three states are named S; k is both a state's index and the position of its appended
        // loop.
        int s = build.state("S");
        for (auto const& text : conditions) build.trans(s, s, 1, 0, text);
    }
    int const before = chart.nbr_transitions();
    EXPECT_EQ(chart.test_determinisme_avec_auto_completion(), 1);
    ASSERT_EQ(chart.nbr_transitions(), before + 3) << "one loop per incomplete state";
    // Parsed back, each loop is the complement of the state's conditions.
    bddpp_manager m;
    m.New_var_last("a");
    m.New_var_last("b");
    m.New_var_last("c");
    for (int k = 0; k < 3; ++k) {
        bdd covered = m.Bdd_zero();
        for (auto const& text : states[k]) {
            // The three-argument parse takes the priority prefix off, so covered is the OR of the
            // conditions with priorities left out.
            int prio = 0, err = 0;
            covered = m.Bdd_or(covered, m.Parse_expression(text, &prio, &err));
        }
        int err = 0;
        bdd loop = m.Parse_expression(chart.table_transitions[before + k].ma_receptivite(), &err);
        EXPECT_EQ(err, 0);
        // Compared as diagrams in one manager rather than as text.
        EXPECT_EQ(loop, m.Bdd_not(covered)) << k;
        EXPECT_EQ(chart.table_transitions[before + k].mon_ident_etat_amont(), k);
    }
}

}  // namespace
