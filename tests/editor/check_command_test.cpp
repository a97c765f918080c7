// Check > Determinism without a display, on charts too large for the
// decision diagrams or their report, and on a check the user stops: the
// box that says why, the chart and its unsaved edit as they were, and the
// commands after it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart_builder.h"
#include "chart_kinds.h"
#include "check_charts.h"
#include "check_command.h"
#include "comparator_chart.h"
#include "determinism_report.h"
#include "document_fixture.h"
#include "file_commands.h"

namespace {

using namespace document_test;
using velmor_test::ChartBuilder;

// The chart written into the directory and loaded as the editor loads it.
std::unique_ptr<visusynccharts> loaded(const ScratchDir& dir, vlm_tpen_fichier& chart) {
    String why;
    EXPECT_TRUE(chart.put_vlm(dir.file("c.vlm"), chart.mon_nom_module(), &why)) << why;
    testing::internal::CaptureStderr();
    std::unique_ptr<visusynccharts> view(parse_visusynccharts(dir.file("c.vlm")));
    testing::internal::GetCapturedStderr();
    return view;
}

TEST(CheckCommand, ACheckThatStopsShowsWhyAndTheChartStaysAsItWas) {
    struct road {
        const char* what;
        std::function<std::unique_ptr<vlm_tpen_fichier>()> chart;
        int stop_at_poll;  // the poll that asks the check to stop; 0: none does
        Texts box;
    };
    const String too_large = velmor::determinism::too_large;
    const road roads[] = {
        {"the comparator of 12 pairs",
         [] { return velmor_test::comparator_chart(12); },
         0,
         {"", too_large, "its conditions need more than 512 MiB of memory"}},
        {"4,097 inputs",
         [] {
             auto chart = velmor_test::comparator_chart(1);
             ChartBuilder build(*chart);
             for (int i = 2; i < 4097; ++i) build.input("v" + std::to_string(i));
             return chart;
         },
         0,
         {"", too_large, "it has more than 4096 inputs, locals and pres"}},
        // 8,128 overlapping pairs, each quoting the label: a report of 2.4 GB.
        {"a label of 292,950 letters and 128 transitions on a",
         [] { return velmor_test::long_label_chart(292950, 128); },
         0,
         {"", too_large, "its report needs more than 512 MiB of memory"}},
        // Hours of comparisons of the 131,072 products of its cover.
        {"the parity of 18 inputs, stopped",
         [] { return velmor_test::parity_chart(18); },
         3,
         {"", velmor::determinism::stopped, ""}},
    };
    for (const road& r : roads) {
        SCOPED_TRACE(r.what);
        ScratchDir dir("velmor_check");
        std::unique_ptr<vlm_tpen_fichier> chart = r.chart();
        std::unique_ptr<visusynccharts> view = loaded(dir, *chart);
        ASSERT_TRUE(view);
        // An edit not saved yet, and what Save would write with it.
        ChartBuilder(*view).state("edited", 8, 8);
        String why;
        ASSERT_TRUE(view->put_vlm(dir.file("edited.vlm"), view->mon_nom_module(), &why)) << why;
        ScriptedUser user;
        user.stop_at_poll = r.stop_at_poll;
        view->user = user.user();

        velmor::determinism_command(*view, user.user());
        EXPECT_EQ(user.boxes, std::vector<Texts>{r.box});
        EXPECT_TRUE(user.reports.empty());
        // Stopped at the poll that asked it, not after.
        if (r.stop_at_poll) {
            EXPECT_EQ(user.polls, r.stop_at_poll);
        }

        // Save writes the chart with its edit.
        user.chosen = dir.file("saved.vlm");
        velmor::save_command(view.get(), user.user());
        EXPECT_EQ(read_file(dir.file("saved.vlm")), read_file(dir.file("edited.vlm")));

        // The next check runs to its end.
        user.stop_at_poll = 0;
        ChartBuilder small(velmor::model_basic_automaton);
        small.input("a");
        const int s0 = small.state("s0");
        small.trans(s0, s0, 1, 0, "a");
        velmor::determinism_command(*small, user.user());
        EXPECT_EQ(user.reports,
                  std::vector<String>{"ERROR: in state s0 :\n  behavior not defined when not a\n"});
        EXPECT_EQ(user.boxes.size(), 1u);
    }
}

// A report within the bound is shown whole: 8,128 findings quoting a label
// of 20,000 letters, 163 MB.
TEST(CheckCommand, ALongReportWithinTheBoundIsShownWhole) {
    const String label(20000, 'q');
    std::unique_ptr<vlm_tpen_fichier> chart = velmor_test::long_label_chart(20000, 128);
    String expected = velmor::determinism::not_defined_finding(label, "not a");
    for (int pair = 0; pair < 128 * 127 / 2; ++pair)
        expected += velmor::determinism::several_finding(label, "a");
    ScriptedUser user;
    velmor::determinism_command(*chart, user.user());
    EXPECT_TRUE(user.boxes.empty());
    ASSERT_EQ(user.reports.size(), 1u);
    EXPECT_TRUE(user.reports[0] == expected);
}

}  // namespace
