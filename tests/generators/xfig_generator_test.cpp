// xfig export: header, state objects, transition polylines and labels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "chart_fixture.h"
#include "element_output.h"

using namespace gentest;
using testing::HasSubstr;
using velmor_test::ElementFormat;
using velmor_test::state_text;
using velmor_test::transition_text;

namespace {

// Fixed opening of every fig export; an empty chart exports exactly this and nothing more.
const std::string header = lines(
    {"#FIG 3.2", "Landscape", "Center", "Inches", "Letter", "100.00", "Single", "-2", "1200 2"});

// Expected polyline object: a type line ending with the point count, an arrow line, then all
// points scaled by 1000 on one line. Each point is followed by a space, as the exporter writes
// them, and the count must match the points given.
std::string polyline(int count, const char* points) {
    return "2 1 0 1 0 7 50 -1 -1 0.000 0 0 -1 1 0 " + std::to_string(count) +
           "\n        1 1 1.00 120.00 240.00\n         " + points + "\n";
}

}  // namespace

TEST(XfigFile, EmptyChartIsTheHeaderAlone) {
    ChartBuilder b(3);
    EXPECT_EQ(export_text(*b, fig_format), header);
}

TEST(XfigState, CirclesLabelRunAndActions) {
    ChartBuilder b(3);
    b->add_fin_progs_externes(
        vlm_declaration_progs(String("."), String("t"), String("Timer"), {}, {}, {}));
    int a1 = b.action("go");
    int a2 = b.action("a\\b");
    int normal = b.state("A", 2, 3);
    int fin = b.state("A", 2, 3, 2);
    // This state has no name, kind 1, two actions and a run of module 0, the Timer declared above.
    // The run's module name prints under the centre at y 3100, and the actions print at x 2900,
    // one per 300 units downward.
    int full = b.state("", 2, 3, 1, {a1, a2}, vlm_run_instance(0, ""));
    // Every state, whatever its kind, starts with this circle: centre (2, 3) becomes 2000 3000,
    // the radius is 500, and the line ends at the right edge 2500 3000.
    const char* circle =
        " 1 3 0 1 0 7 50 -1 -1 0.000 1 0.0000 2000 3000 500 500 2000 3000 2500 3000\n";
    // The name label sits centred above the circle at y 2420 and, like every fig string, ends in
    // the \001 terminator.
    EXPECT_EQ(state_text(*b, normal, ElementFormat::fig),
              std::string(circle) + "4 1 0 50 -1 0 24 0.0000 4 135 780 2000 2420 A\\001\n");
    // A fourth argument of 2 adds a second, inner circle of radius 400 before the label.
    EXPECT_EQ(state_text(*b, fin, ElementFormat::fig),
              std::string(circle) +
                  " 1 3 0 1 0 7 50 -1 -1 0.000 1 0.0000 2000 3000 400 400 2000 3000 2500 3000\n"
                  "4 1 0 50 -1 0 24 0.0000 4 135 780 2000 2420 A\\001\n");
    // No label: an empty text, never the internal name; a backslash is doubled.
    EXPECT_EQ(state_text(*b, full, ElementFormat::fig),
              std::string(circle) + "4 1 0 50 -1 0 24 0.0000 4 135 780 2000 2420 \\001\n" +
                  "4 1 0 50 -1 0 24 0.0000 4 135 780 2000 3100 Timer\\001\n" +
                  "4 0 0 50 -1 0 24 0.0000 4 135 780 2900 3100 go\\001\n" +
                  "4 0 0 50 -1 0 24 0.0000 4 135 780 2900 3400 a\\\\b\\001\n");
    // The whole export of the same chart is run too; its text is not compared.
    export_text(*b, fig_format);
}

TEST(XfigTransition, PolylinesAndLabels) {
    ChartBuilder b(3);
    int o = b.action("o");
    int p = b.action("p");
    int A = b.state("A", 2, 3);
    int B = b.state("B", 5, 3);
    // One transition per case, all added to the same chart; want is the exact fig text, with the
    // polyline first and then the label.
    struct Case {
        int src, dst, prio;
        const char* cond;
        std::list<int> acts;
        std::list<double> pts;
        std::string want;
    };
    // An end that is a state adds its circle edge: A's right edge is 2500 and B's left edge is
    // 4500. These edges surround the scaled given points, so case two draws 2 + 3 = 5 points and
    // case three, whose no_state source adds nothing, draws 3 + 1 = 4. Priority -1 prints <other>,
    // 0 prints no prefix and any other n prints <n>; actions follow the condition after a slash,
    // separated by commas.
    std::vector<Case> cases = {
        {A,
         B,
         2,
         "x",
         {},
         {},
         polyline(2, "2500 3000 4500 3000 ") +
             "4 0 0 50 -1 0 24 0.0000 4 135 780 3500 3000 <2> x\\001"},
        {A,
         B,
         -1,
         "x",
         {o, p},
         {3, 3, 4, 3, 4.5, 3},
         polyline(5, "2500 3000 3000 3000 4000 3000 4500 3000 4500 3000 ") +
             "4 0 0 50 -1 0 24 0.0000 4 135 780 3500 3000 <other> x/o,p\\001"},
        {no_state,
         B,
         0,
         "",
         {},
         {0, 3, 1, 3, 3, 3},
         polyline(4, "0 3000 1000 3000 3000 3000 4500 3000 ") +
             "4 0 0 50 -1 0 24 0.0000 4 135 780 3500 3000 \\001"},
        {A,
         no_state,
         10,
         "c\\d",
         {},
         {3, 3, 4, 3},
         polyline(3, "2500 3000 3000 3000 4000 3000 ") +
             "4 0 0 50 -1 0 24 0.0000 4 135 780 3500 3000 <10> c\\\\d\\001"},
        // A single point to draw makes no polyline: the label alone remains.
        {no_state, B, 0, "i", {}, {}, "4 0 0 50 -1 0 24 0.0000 4 135 780 3500 3000 i\\001"},
        {A, no_state, 0, "f", {}, {}, "4 0 0 50 -1 0 24 0.0000 4 135 780 3500 3000 f\\001"},
        {no_state,
         no_state,
         0,
         "g",
         {},
         {1, 1},
         "4 0 0 50 -1 0 24 0.0000 4 135 780 3500 3000 g\\001"},
        // Nothing to draw at all.
        {no_state, no_state, 0, "h", {}, {}, ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Every case gets the same label position arguments, so the label lines differ only in
        // their text.
        int t = b.trans(c.src, c.dst, 1, c.prio, c.cond, c.acts, c.pts, 3.5, 2.5);
        EXPECT_EQ(transition_text(*b, t, ElementFormat::fig), c.want) << "case " << i;
    }
    export_text(*b, fig_format);  // fig2dev reads every one of these
}

TEST(XfigFile, StatesThenTransitionsEachClosed) {
    ChartBuilder b(3);
    int A = b.state("A", 2, 3);
    b.trans(no_state, A, 1, 0, "", {}, {}, 0, 0);
    b.trans(no_state, no_state);
    // Each drawn element is closed by an empty line. The first transition, with no points and one
    // end only, exports just its label, and the second, with nothing to draw, adds no text at all,
    // not even a closing line.
    EXPECT_EQ(export_text(*b, fig_format),
              header +
                  " 1 3 0 1 0 7 50 -1 -1 0.000 1 0.0000 2000 3000 500 500 2000 3000 2500 3000\n" +
                  "4 1 0 50 -1 0 24 0.0000 4 135 780 2000 2420 A\\001\n\n" +
                  "4 0 0 50 -1 0 24 0.0000 4 135 780 0 500 \\001\n\n");
}

TEST(XfigState, FarPositionsStayInTheIntRange) {
    ChartBuilder b(3);
    // Scaled by 1000, x and y exceed int, so the exporter clamps them to INT_MAX and INT_MIN
    // instead of wrapping.
    int s = b.state("A", 1e12, -1e12);
    EXPECT_THAT(state_text(*b, s, ElementFormat::fig),
                HasSubstr(" 2147483647 -2147483648 500 500 "));
}
