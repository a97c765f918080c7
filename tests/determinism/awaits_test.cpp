// Awaited inputs analysis over small charts.
#include <gtest/gtest.h>

#include "bddpp.h"
#include "chart_builder.h"

using velmor_test::ChartBuilder;

namespace {

using Set = std::set<int>;

// Outputs of the analysis for every state of a chart, and the
// conditions parsed in a manager with one variable per input.
struct Analysis {
    // Runs construction_awaits_triggers on the chart and keeps its results, one entry per state in
    // every vector; flags start at -7 so that a state the analysis leaves unwritten fails the
    // checks for 0 or 1.
    explicit Analysis(vlm_tpen_fichier const& chart)
        : n(chart.nbr_etats()),
          awaited_true(n),
          awaited_false(n),
          implicants(n),
          true_may_be_false(n),
          false_may_be_true(n),
          flags(n, -7) {
        // index[i] is the manager's index for the variable of input i, in the chart's input order.
        for (int i = 0; i < chart.nbr_inputs(); ++i) {
            m.New_var_last(chart.nom_input(i));
            index.push_back(m.Index_var_by_name(chart.nom_input(i)));
        }
        for (int t = 0; t < chart.nbr_transitions(); ++t) {
            // The parse error code is dropped; conditions[t] holds the condition of transition t.
            int err = 0;
            conditions.push_back(
                m.Parse_expression(chart.table_transitions[t].ma_receptivite(), &err));
        }
        // Leftovers of an earlier call are cleared.
        for (int s = 0; s < n; ++s) awaited_true[s] = {99};
        chart.construction_awaits_triggers(
            &m, conditions.data(), index.data(), awaited_true.data(), awaited_false.data(),
            implicants.data(), true_may_be_false.data(), false_may_be_true.data(), flags.data());
    }
    // Declared first, so the manager is built before the bdds in conditions and destroyed after
    // them.
    bddpp_manager m;
    int n;
    std::vector<long> index;
    std::vector<bdd> conditions;
    std::vector<Set> awaited_true, awaited_false;
    std::vector<std::set<Set>> implicants;
    std::vector<Set> true_may_be_false, false_may_be_true;
    std::vector<int> flags;
};

TEST(Awaits, StatesOfASmallChart) {
    vlm_tpen_fichier chart;
    ChartBuilder build(chart);
    chart.select_modele(velmor::model_synccharts);
    chart.add_fin_action("emit o");
    build.inputs({"a", "b", "c"});
    int s0 = build.state("S0");
    int s1 = build.state("S1", 0, 0, 1, {0});
    int s2 = build.state("S2");
    int s3 = build.state("S3");
    build.trans(s0, s1, 1, 0, "a and not b");
    build.trans(s0, s2, 1, 0, "c");
    build.trans(s0, s0, 1, 0, "b", {0});  // a self-loop takes no part
    build.trans(s1, s0, 1, 0, "1");
    build.trans(s2, s0, 1, 0, "0");
    build.trans(s3, s3, 1, 0, "a", {0});

    Analysis r(chart);
    // Inputs are named by index, a 0, b 1, c 2, and a negative literal by 3 plus the index: a and
    // not b is the implicant {0, 4}, b is awaited false, and a and c are awaited true.
    struct Expected {
        Set awaited_true, awaited_false;
        std::set<Set> implicants;
        Set true_may_be_false, false_may_be_true;
        int flag;
    } expected[] = {
        {{0, 2}, {1}, {{0, 3 + 1}, {2}}, {0, 2}, {1}, 0},
        {{}, {}, {{}}, {}, {}, 1},  // constant 1: one empty set; the state has an action
        {{}, {}, {}, {}, {}, 0},    // constant 0 adds nothing
        {{}, {}, {}, {}, {}, 1},    // its self-loop has an action
    };
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(r.awaited_true[s], expected[s].awaited_true) << s;
        EXPECT_EQ(r.awaited_false[s], expected[s].awaited_false) << s;
        EXPECT_EQ(r.implicants[s], expected[s].implicants) << s;
        EXPECT_EQ(r.true_may_be_false[s], expected[s].true_may_be_false) << s;
        EXPECT_EQ(r.false_may_be_true[s], expected[s].false_may_be_true) << s;
        EXPECT_EQ(r.flags[s], expected[s].flag) << s;
    }
}

TEST(Awaits, WithoutInputsEverythingIsCleared) {
    vlm_tpen_fichier chart;
    ChartBuilder build(chart);
    chart.select_modele(velmor::model_basic_automaton);
    int s = build.state("S", 0, 0, 1, {});
    build.trans(s, s, 1, 0, "");
    // The set {99} put in before the call must be gone, so the analysis clears its outputs even
    // when the chart has no inputs.
    Analysis r(chart);
    EXPECT_EQ(r.awaited_true[0], Set());
    EXPECT_EQ(r.flags[0], 0);
}

TEST(Awaits, MoreThanAThousandImplicantsAreAllKept) {
    vlm_tpen_fichier chart;
    ChartBuilder build(chart);
    chart.select_modele(velmor::model_basic_automaton);
    std::vector<String> names;
    String parity;
    for (int k = 0; k < 11; ++k) {
        names.push_back("i" + std::to_string(k));
        parity += (k ? " xor " : "") + names.back();
    }
    build.inputs(names);
    int s = build.state("S");
    int t = build.state("T");
    build.trans(s, t, 1, 0, parity);
    ::testing::internal::CaptureStderr();
    Analysis r(chart);
    // The xor of 11 inputs has 2^10 = 1024 odd-parity minterms and no two merge, so the analysis
    // prints its warning about too many implicants yet must keep all 1024, each with every
    // literal.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ERREUR trop d'implicants ...\n");
    ASSERT_EQ(r.implicants[0].size(), 1024u) << "every odd-parity minterm";
    for (Set const& prime : r.implicants[0]) EXPECT_EQ(prime.size(), 11u);
    // Each of the 11 inputs appears in both polarities among these primes.
    EXPECT_EQ(r.awaited_true[0].size(), 11u);
    EXPECT_EQ(r.false_may_be_true[0].size(), 11u);
}

}  // namespace
