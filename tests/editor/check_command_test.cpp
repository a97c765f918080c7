// Check > Determinism without a display, on charts too large for the
// decision diagrams: the box that says why, the chart and its unsaved edit
// as they were, and the commands after it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart_builder.h"
#include "chart_kinds.h"
#include "check_command.h"
#include "comparator_chart.h"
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

TEST(CheckCommand, AChartTooLargeShowsWhyAndStaysAsItWas) {
    struct road {
        const char* what;
        std::function<std::unique_ptr<vlm_tpen_fichier>()> chart;
        const char* why;
    };
    const road roads[] = {
        {"the comparator of 12 pairs", [] { return velmor_test::comparator_chart(12); },
         "its conditions need more than 512 MiB of memory"},
        {"4,097 inputs",
         [] {
             auto chart = velmor_test::comparator_chart(1);
             ChartBuilder build(*chart);
             for (int i = 2; i < 4097; ++i) build.input("v" + std::to_string(i));
             return chart;
         },
         "it has more than 4096 inputs, locals and pres"},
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
        view->user = user.user();

        velmor::determinism_command(*view, user.user());
        EXPECT_EQ(user.boxes, (std::vector<Texts>{{"", "Chart too large to check ...", r.why}}));
        EXPECT_TRUE(user.reports.empty());

        // Save writes the chart with its edit.
        user.chosen = dir.file("saved.vlm");
        velmor::save_command(view.get(), user.user());
        EXPECT_EQ(read_file(dir.file("saved.vlm")), read_file(dir.file("edited.vlm")));

        // The next check runs to its end.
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

}  // namespace
