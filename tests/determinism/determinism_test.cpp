// The determinism report, on charts built with the model's own operations.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "chart_builder.h"
#include "comparator_chart.h"
#include "determinism_report.h"
#include "sanitized.h"
#include "vlm_norm.h"

namespace {

namespace wording = velmor::determinism;

// A state S's findings, in the report's own wording.
String several(char const* cover) { return wording::several_finding("S", cover); }
String not_defined(char const* cover) { return wording::not_defined_finding("S", cover); }
String parse_error(char const* condition) { return wording::parse_error_line(condition); }

constexpr int no_priority = 0;
constexpr int default_priority = -1;

// A chart of one model kind with boolean inputs, locals, pres and an
// output, with the determinism report read back.
class report_chart {
public:
    explicit report_chart(int kind) : build(kind, "m") {
        build.inputs({"a", "b", "c"});
        build.local("l", "bool");
        // Declared again as a local: still one variable.
        build.local("a", "bool");
        build->add_fin_pre(vlm_declaration_pres(String("pre_o"), String("o"), String("0")));
        build.output("o", "bool");
    }

    int state(char const* label) { return build.state(label); }

    // A self-loop on source: the check looks only at where transitions leave.
    report_chart& transition(int source, char const* condition, int priority, int kind = 0) {
        build.trans(source, source, kind, priority, condition);
        return *this;
    }

    String report() {
        String text = "left over";
        result = build->test_determinisme(text);
        return text;
    }

    velmor_test::ChartBuilder build;
    vlm_tpen_fichier& chart = *build;
    int result = -1;
};

struct report_case {
    char const* what;
    int kind;
    std::vector<std::pair<char const*, int>> conditions;  // of one state "S"
    String report;
};

TEST(Determinism, OneStateFindings) {
    report_case const cases[] = {
        {"same condition, same priority", 3, {{"a", 0}, {"a", 0}}, several("a")},
        {"priorities 1 and 2", 3, {{"a", 1}, {"a", 2}}, ""},
        {"no priority before Default", 3, {{"a", no_priority}, {"a", default_priority}}, ""},
        {"Default before priority", 3, {{"a", default_priority}, {"a", 10}}, ""},
        {"only a, Basic Automaton", 0, {{"a", 0}}, not_defined("not a")},
        {"only a, Parallel Automata", 1, {{"a", 0}}, not_defined("not a")},
        {"only a, Light Esterel", 2, {{"a", 0}}, ""},
        {"only a, SyncCharts", 3, {{"a", 0}}, ""},
        {"a then Default 1", 0, {{"a", no_priority}, {"1", default_priority}}, ""},
        {"an empty condition", 0, {{"", 0}}, not_defined("1")},
        {"an empty condition conflicts with nothing", 3, {{"", 0}, {"1", 0}}, ""},
        {"an output is not a variable",
         3,
         {{"o", 0}, {"a", 0}, {"a or b", 0}},
         parse_error("o") + several("a")},
        {"a priority prefix is refused", 3, {{"<2> a", 0}}, parse_error("<2> a")},
        {"equal ranks do not mask", 3, {{"a", 4}, {"a or b", 4}, {"b", 2}}, several("a and not b")},
        // Masking the other way round would make a and b overlap.
        {"smaller number first",
         0,
         {{"a", 7}, {"a and b", 3}, {"b", 7}},
         not_defined("not a and not b")},
        {"Default ranks after the largest priority",
         0,
         {{"b", default_priority}, {"a", 10}, {"not a", 7}},
         ""},
        {"locals and pres are variables",
         1,
         {{"l and pre_o", 0}, {"not l", 0}, {"l and not pre_o", 0}},
         ""},
        {"several findings in order",
         0,
         {{"a", 0}, {"a and b", 0}, {"bad", 0}, {"c", 0}},
         parse_error("bad") + not_defined("not a and not c") + several("a and b") +
             several("a and c") + several("a and b and c")},
    };
    for (report_case const& k : cases) {
        SCOPED_TRACE(k.what);
        report_chart b(k.kind);
        int const s = b.state("S");
        for (auto const& [condition, priority] : k.conditions) b.transition(s, condition, priority);
        testing::internal::CaptureStderr();
        EXPECT_EQ(b.report(), k.report);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(b.result, k.report.empty() ? 1 : 0);
    }
}

TEST(Determinism, ChartWithoutStatesOrWithoutKind) {
    report_chart empty(0);
    EXPECT_EQ(empty.report(), "");
    EXPECT_EQ(empty.result, 1);

    vlm_tpen_fichier no_kind;
    String report = "left over";
    EXPECT_EQ(no_kind.test_determinisme(report), 0);
    EXPECT_EQ(report, "Automaton Model undefined ...");

    report_chart unset(3);
    int const s = unset.state("S");
    unset.transition(s, "a", 0).transition(s, "a", 0);
    unset.chart.def_modele(velmor::model_none);
    EXPECT_EQ(unset.report(), wording::undefined_model);
    EXPECT_EQ(unset.result, 0);
}

TEST(Determinism, SeveralStatesInIndexOrder) {
    report_chart b(0);
    int const s0 = b.state("S0");
    int const quiet = b.state("Q");  // no outgoing transition: nothing to say
    int const unlabelled = b.state("");
    int const s3 = b.state("S3");
    (void)quiet;
    // Initial transitions (no source) and the transition kinds play no part.
    b.chart.add_fin_transition(
        vlm_tpen_transition(velmor::no_state, s0, 0, 0.0, 0.0, 0, String("a"), {}));
    // Transitions added out of state order: the report still follows the states.
    b.transition(s3, "b", 0, 1).transition(s0, "a", 1, 2).transition(unlabelled, "c", 0, 3);
    b.transition(s3, "b or c", 0, 0).transition(s0, "not a and b", 2);
    b.transition(unlabelled, "c", 0);
    // Spelled out in full: the report's exact wording is checked here.
    EXPECT_EQ(b.report(),
              "ERROR: in state S0 :\n  behavior not defined when not a and not b\n"
              "ERROR: in state  :\n  behavior not defined when not c\n"
              "ERROR: in state  :\n  several behaviors possible when c\n\n"
              "ERROR: in state S3 :\n  behavior not defined when not b and not c\n"
              "ERROR: in state S3 :\n  several behaviors possible when b\n\n");
    EXPECT_EQ(b.result, 0);
}

TEST(Determinism, ParseDiagnosticsGoToTheErrorStream) {
    report_chart b(3);
    b.transition(b.state("S"), "a/b", 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(b.report(), "PARSING ERROR about transition :a/b\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "PARSING ERROR about expression: \"a/b\": / char detection!\n");
    EXPECT_EQ(b.result, 0);
}

TEST(Determinism, TheChartIsLeftUnchanged) {
    report_chart b(0);
    int const s = b.state("S");
    b.transition(s, "a", 3).transition(s, "b", default_priority);
    b.report();
    ASSERT_EQ(b.chart.nbr_transitions(), 2);
    EXPECT_EQ(b.chart.table_transitions[0].ma_receptivite(), "a");
    EXPECT_EQ(b.chart.table_transitions[1].ma_priorite(), default_priority);
    EXPECT_EQ(b.chart.mon_modele(), 0);
    EXPECT_EQ(b.chart.nbr_etats(), 1);
}

// Past the limits of the decision diagrams the check stops with its two
// lines and writes nothing else; 4,096 names are within them, a name
// declared again among the locals counting once.
TEST(Determinism, ChartsTooLargeToCheck) {
    struct too_large_case {
        const char* what;
        std::function<std::unique_ptr<vlm_tpen_fichier>()> chart;
        String report;
    };
    auto const names = [](int inputs, bool again_as_local) {
        auto chart = velmor_test::comparator_chart(1);
        velmor_test::ChartBuilder build(*chart);
        for (int i = 0; chart->nbr_inputs() < inputs; ++i) build.input("v" + std::to_string(i));
        if (again_as_local) build.local("v0");
        return chart;
    };
    const too_large_case cases[] = {
        {"the comparator of 12 pairs", [] { return velmor_test::comparator_chart(12); },
         "Chart too large to check ...\nits conditions need more than 512 MiB of memory\n"},
        {"4,097 inputs", [&] { return names(4097, false); },
         "Chart too large to check ...\nit has more than 4096 inputs, locals and pres\n"},
        {"4,096 inputs, one again as a local", [&] { return names(4096, true); },
         "ERROR: in state s0 :\n  behavior not defined when not b0 or not a0\n"},
    };
    for (const too_large_case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<vlm_tpen_fichier> chart = c.chart();
        String report = "left over";
        testing::internal::CaptureStderr();
        EXPECT_EQ(chart->test_determinisme(report), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(report, c.report);
    }
}

// Checks the comparator of 12 pairs with about 200 MB of address space
// left, then a small chart; writes both results and reports on stderr and
// ends the process.
[[noreturn]] void check_with_little_memory() {
    const std::unique_ptr<vlm_tpen_fichier> chart = velmor_test::comparator_chart(12);
    report_chart small(0);
    small.transition(small.state("S"), "a", 0);
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t room = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (200 << 20);
    const rlimit limit{room, room};
    setrlimit(RLIMIT_AS, &limit);
    String report;
    const int result = chart->test_determinisme(report);
    std::cerr << result << ' ' << report << small.report() << std::flush;
    std::_Exit(0);
}

// Memory running out before the check reaches its budget stops it the same
// way, and once it has unwound the next check runs to its end.
TEST(DeterminismDeathTest, MemoryRunningOutStopsTheCheck) {
    if (sanitized) GTEST_SKIP() << "the sanitizer's shadow memory takes more than any such limit";
    EXPECT_EXIT(check_with_little_memory(), testing::ExitedWithCode(0),
                "^0 Chart too large to check \\.\\.\\.\nthe memory ran out\nERROR: in state S :\n  "
                "behavior not defined when not a\n$");
}

}  // namespace
