// What the full redraw and the single-element drawings put on the canvas,
// at scale 30 on the canvas (10, 60): one model unit is 30 pixels and the
// model point (2, 3) is the pixel (70, 150).
#include <cstdlib>

#include "view_fixture.h"

namespace {

using V = std::vector<int>;

// Drawn at scale 30, the disc of the state at (2, 3) is centred on (70, 150) with radius 15, so
// its square is (55, 135, 30, 30); the kind 2 state adds a second black circle inside the first.
TEST_F(ViewTest, StateDiscLabelFinalRingAndActions) {
    v.add_fin_action("emit x");
    v.add_fin_action("emit y");
    const String label = "A";
    std::list<int> actions = {0, 7, 1};  // 7 is no action: skipped, but still takes its line
    vlm_tpen_etat e(2, &label, 2, 3, vlm_run_instance(), &actions);
    v.add_fin_etat(e);
    v.step_xforms_draw(0, VISU_WHITE);
    v.actions_xforms_draw(0, VISU_WHITE);
    EXPECT_EQ(args(K::pie, VISU_WHITE), (std::vector<V>{{55, 135, 30, 30}}));
    EXPECT_EQ(args(K::arc, VISU_BLACK), (std::vector<V>{{55, 135, 30, 30}, {58, 138, 22, 22}}));
    const auto t = rec.of_kind(K::text);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].str, "A");
    // The label box has the disc's width and sits 23 pixels above its top (135 - 23 = 112),
    // centred with alignment 0.
    EXPECT_EQ(t[0].args(), (V{55, 112, 30, 30, 0}));
    EXPECT_EQ(t[1].str, "emit x");
    // The action lines start 7 pixels right of the disc's right edge (85 + 7 = 92), are 75 wide
    // with alignment 4, and the first is level with the disc's top.
    EXPECT_EQ(t[1].args(), (V{92, 135, 75, 30, 4}));
    EXPECT_EQ(t[2].str, "emit y");
    EXPECT_EQ(t[2].args(), (V{92, 165, 75, 30, 4}));
    for (const OFL_drawn& d : t) {
        EXPECT_EQ(d.colour, VISU_BLACK);
        // Size 12 is scale2font_size(30); face 8 is used for every text here.
        EXPECT_EQ(d.face, 8);
        EXPECT_EQ(d.size, 12);
    }
}

TEST_F(ViewTest, SecondActionHalfAUnitLower) {
    v.add_fin_action("a1");
    v.add_fin_action("a2");
    const String label = "";
    std::list<int> actions = {0, 1};
    v.add_fin_etat(vlm_tpen_etat(velmor::state_normal, &label, 2, 3, vlm_run_instance(), &actions));
    v.actions_xforms_draw(0, VISU_RED);
    // The texts come out black although the call was given red.
    EXPECT_EQ(args(K::text, VISU_BLACK),
              (std::vector<V>{{92, 135, 75, 30, 4}, {92, 150, 75, 30, 4}}));
    // Only the undraw's calls are checked from here on.
    rec.calls.clear();
    v.actions_xforms_undraw(0);
    EXPECT_EQ(args(K::text, VISU_BACKGROUND),
              (std::vector<V>{{107, 135, 75, 30, 4}, {107, 150, 75, 30, 4}}));
}

// A run module's name is drawn in the disc's own square (alignment 0), not in the label box above
// it.
TEST_F(ViewTest, RunModuleNameInsideTheDiscOnlyForAModuleOfTheTable) {
    const int m = v.ident_et_add_prog_externe("counter");
    const int s = state(2, 3, "");
    v.table_etats[s].change_ident_run(m);
    const int bad = state(5, 3, "");
    v.table_etats[bad].change_ident_run(4);  // no such module
    v.step_xforms_draw(s, VISU_WHITE);
    v.step_xforms_draw(bad, VISU_WHITE);
    const auto t = rec.of_kind(K::text);
    // Neither the empty state labels nor the state whose module index 4 is outside the table add a
    // text call.
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].str, "counter");
    EXPECT_EQ(t[0].args(), (V{55, 135, 30, 30, 0}));
}

TEST_F(ViewTest, NoTextAtScaleTenOrLess) {
    v.add_fin_action("emit x");
    const String label = "A";
    std::list<int> actions = {0};
    v.add_fin_etat(vlm_tpen_etat(velmor::state_normal, &label, 2, 3, vlm_run_instance(), &actions));
    transition(0, 0, 1, {3, 3}, 3, 3);
    for (int s : {10, 8, 5}) {
        rec.calls.clear();
        // scale2font_size gives 0 at scale 10 and below, so the full redraw skips every text but
        // still draws the discs.
        v.xforms_redraw(s);
        EXPECT_TRUE(rec.of_kind(K::text).empty()) << s;
        EXPECT_FALSE(rec.of_kind(K::pie).empty()) << s;
    }
}

TEST_F(ViewTest, UndrawCoversTheDiscAndItsLabel) {
    state(2, 3, "A");
    v.step_xforms_undraw(0);
    // The erasing disc is one pixel wider than the drawn one (31 against 30), in the background
    // colour.
    EXPECT_EQ(args(K::pie, VISU_BACKGROUND), (std::vector<V>{{55, 135, 31, 31}}));
    EXPECT_EQ(args(K::text, VISU_BACKGROUND), (std::vector<V>{{55, 112, 30, 30, 0}}));
}

TEST_F(ViewTest, StrongTransitionInASyncChart) {
    state(2, 3);
    state(5, 3);
    transition(0, 1, 1);
    // The second argument is the model kind, here the fixture's kind 3.
    v.trans_xforms_draw(0, 3, VISU_BLACK);
    // A red disc of diameter 12 touching the source circle (right edge 85).
    EXPECT_EQ(args(K::pie, VISU_RED), (std::vector<V>{{85, 144, 12, 12}}));
    // The line from 12 pixels outside the source circle to the target
    // circle, with an arrowhead of length 10 (10 cos 0.3 = 9.55, 10 sin 0.3 = 2.96).
    EXPECT_EQ(args(K::line, VISU_BLACK),
              (std::vector<V>{{136, 148, 145, 150}, {136, 152, 145, 150}, {97, 150, 145, 150}}));
}

TEST_F(ViewTest, StrongTransitionInABasicAutomatonStartsOnTheCircle) {
    v.select_modele(velmor::model_basic_automaton);
    state(2, 3);
    state(5, 3);
    transition(0, 1, 1);
    // In a basic automaton the strong transition has no disc, and its line starts on the source
    // circle's right edge (85, 150).
    v.trans_xforms_draw(0, 0, VISU_BLACK);
    EXPECT_TRUE(rec.of_kind(K::pie).empty());
    EXPECT_EQ(args(K::line, VISU_BLACK).back(), (V{85, 150, 145, 150}));
}

TEST_F(ViewTest, SuspendTransitionEndsUnderAYellowDisc) {
    state(2, 3);
    state(5, 3);
    transition(0, 1, 2);
    v.trans_xforms_draw(0, 3, VISU_BLACK);
    // Ends 0.8 pixel outside the target circle (175 - 15.8); the disc's
    // centre 0.4 pixel outside it.
    EXPECT_EQ(args(K::line, VISU_BLACK), (std::vector<V>{{85, 150, 144, 150}}));
    // The yellow disc spans 138..150, centred on 144, and has a black outline on the same square.
    EXPECT_EQ(args(K::pie, VISU_YELLOW), (std::vector<V>{{138, 144, 12, 12}}));
    EXPECT_EQ(args(K::arc, VISU_BLACK), (std::vector<V>{{138, 144, 12, 12}}));
}

TEST_F(ViewTest, NormalTerminationStartsWithAGreenWedge) {
    state(2, 3);
    state(5, 3);
    transition(0, 1, 3);
    v.trans_xforms_draw(0, 3, VISU_BLACK);
    // Apex 12 pixels outside the circle (97, 150), arc on the circle (85, 150).
    const auto pies = drawn(K::pie, VISU_GREEN);
    ASSERT_EQ(pies.size(), 1u);
    // The wedge's square is the apex (97, 150) widened by 12 pixels each way: 97 - 12 = 85, 150 -
    // 12 = 138, side 24.
    EXPECT_EQ(pies[0].args(), (V{85, 138, 24, 24}));
    EXPECT_NEAR(pies[0].a1, 160, 1e-4);  // opening back toward the source
    EXPECT_EQ(args(K::line, VISU_BLACK).back(), (V{97, 150, 145, 150}));
}

TEST_F(ViewTest, WeakTransitionInLightEsterelStartsWithAZigZag) {
    v.select_modele(velmor::model_light_esterel);
    state(2, 3);
    state(5, 3);
    transition(0, 1, 0);
    // Only the main line takes the given red; the three zig-zag segments are black, stepping 3, 6,
    // then 3 pixels in x and reaching 6 pixels to either side of y 150.
    v.trans_xforms_draw(0, 2, VISU_RED);
    // The zig-zag from the circle (85) to the line's start (97), in black.
    EXPECT_EQ(args(K::line, VISU_BLACK),
              (std::vector<V>{{85, 150, 88, 156}, {88, 156, 94, 144}, {94, 144, 97, 150}}));
    EXPECT_EQ(args(K::line, VISU_RED).back(), (V{97, 150, 145, 150}));
}

TEST_F(ViewTest, TransitionThroughBendPoints) {
    v.select_modele(velmor::model_basic_automaton);
    state(2, 3);
    state(6, 3);
    // Bend points are model (x, y) pairs: (4, 1) is the pixel (4 × 30 + 10, 1 × 30 + 60) = (130,
    // 90).
    transition(0, 1, 1, {4, 1}, 4, 1);
    v.trans_xforms_draw(0, 0, VISU_BLACK);
    // From the source circle toward the bend point (130, 90): 15 pixels from
    // (70, 150) at 45 degrees, (80.6, 139.4); then on to the target circle,
    // (179.4, 139.4), with an arrowhead of length 10 at 45 -+ 17.2 degrees
    // (10 cos 0.485 = 8.8, 10 sin 0.485 = 4.7).
    EXPECT_EQ(
        args(K::line, VISU_BLACK),
        (std::vector<V>{
            {80, 139, 130, 90}, {171, 135, 179, 139}, {175, 131, 179, 139}, {130, 90, 179, 139}}));
}

TEST_F(ViewTest, InitialTransitions) {
    state(5, 3);
    transition(velmor::no_state, 0, 1, {2, 3}, 3, 3);  // from the point (70, 150)
    transition(velmor::no_state, 0, 1, {}, 3, 3);      // no point: centre to the lowest point
    v.trans_xforms_draw(0, 3, VISU_BLACK);
    // An initial transition gets no disc, even in a SyncChart.
    EXPECT_TRUE(rec.of_kind(K::pie).empty());
    EXPECT_EQ(args(K::line, VISU_BLACK).back(), (V{70, 150, 145, 150}));
    rec.calls.clear();
    v.trans_xforms_draw(1, 3, VISU_BLACK);
    // The target (5, 3) is centred on (160, 150), so the line drops from the centre to the bottom
    // of the circle, 150 + 15 = 165.
    EXPECT_EQ(args(K::line, VISU_BLACK).back(), (V{160, 150, 160, 165}));
}

TEST_F(ViewTest, ExitTransitionHasNoArrowhead) {
    for (int kind : {2, 3}) {
        rec.calls.clear();
        visusynccharts& chart = v;
        chart.select_modele(kind);
        // The chart is built only on the first pass; the second pass reuses it after changing the
        // model kind.
        if (chart.nbr_etats() == 0) {
            state(2, 3);
            transition(0, velmor::no_state, 0, {5, 3}, 4, 4);
        }
        v.trans_xforms_draw(0, kind, VISU_BLACK);
        const auto l = args(K::line, VISU_BLACK);
        // Kind 2 draws three zig-zag segments before the line; neither kind draws arrowhead lines
        // for an exit, and the line ends on the point (5, 3) = (160, 150).
        ASSERT_EQ(l.size(), kind == 2 ? 4u : 1u) << kind;
        EXPECT_EQ(l.back(), kind == 2 ? (V{97, 150, 160, 150}) : (V{85, 150, 160, 150}));
    }
}

TEST_F(ViewTest, TransitionWithoutEndsDrawsNothing) {
    transition(velmor::no_state, velmor::no_state, 1, {}, 3, 3);
    transition(velmor::no_state, velmor::no_state, 1, {1, 1, 2, 2}, 3, 3);
    v.trans_xforms_draw(0, 3, VISU_BLACK);
    // With neither end nor any point, not even the label is drawn.
    EXPECT_TRUE(rec.calls.empty());
    v.trans_xforms_draw(1, 3, VISU_BLACK);
    // With both points given, only the segment between them is drawn: (1, 1) = (40, 90) to (2, 2)
    // = (70, 120), with no label.
    EXPECT_EQ(args(K::line, VISU_BLACK), (std::vector<V>{{40, 90, 70, 120}}));
    EXPECT_TRUE(rec.of_kind(K::text).empty());
}

TEST_F(ViewTest, LabelTexts) {
    v.add_fin_action("emit x");
    v.add_fin_action("emit y");
    state(2, 3);
    state(5, 3);
    struct Case {
        int priority;
        String condition;
        std::list<int> actions;
        String expected;
    } cases[] = {
        {2, "a and not b", {0, 1}, "<2> a and not b/emit x,emit y"},
        {-1, "go", {}, "<other> go"},
        {0, "go", {1}, "go/emit y"},
        {10, "", {}, "<10> "},
        {7, "c", {9, 0}, "<7> c,emit x"},  // an index outside the table adds nothing
        {0, "c", {0, 9}, "c/emit x,"},
    };
    for (const Case& c : cases) {
        // The label anchor (3, 4) is the pixel (100, 180).
        vlm_tpen_transition t(0, 1, 1, 3, 4, c.priority, c.condition, c.actions);
        v.add_fin_transition(t);
        const int j = v.nbr_transitions() - 1;
        // Priority 0 adds no prefix, -1 becomes "<other>", and the actions follow a slash, joined
        // by commas.
        EXPECT_EQ(v.label_text(j), c.expected);
        rec.calls.clear();
        v.cond_trans_xforms_draw(j, VISU_RED);
        const auto txt = rec.of_kind(K::text);
        ASSERT_EQ(txt.size(), 1u);
        EXPECT_EQ(txt[0].str, c.expected);
        // The label box is 300 by 30 at the anchor, alignment 4, in the given colour.
        EXPECT_EQ(txt[0].args(), (V{100, 180, 300, 30, 4}));
        EXPECT_EQ(txt[0].colour, VISU_RED);
    }
}

TEST_F(ViewTest, HandlesAreFivePixelSquares) {
    state(2, 3);
    state(6, 3);
    transition(0, 1, 1, {4, 1, 4.5, 2}, 4, 1);
    v.transp_xforms_draw(0, VISU_RED);
    // The bend points (130, 90) and (145, 120) become 5 by 5 squares whose top-left corner is 2
    // pixels up and left of each point.
    EXPECT_EQ(args(K::rect, VISU_RED), (std::vector<V>{{128, 88, 5, 5}, {143, 118, 5, 5}}));
}

TEST_F(ViewTest, FullRedrawOrder) {
    state(2, 3, "A");
    state(5, 3, "B");
    transition(0, 1, 1, {}, 3, 4);
    v.xforms_draw();
    ASSERT_FALSE(rec.calls.empty());
    EXPECT_EQ(rec.calls[0].kind, K::color);
    EXPECT_EQ(rec.calls[0].colour, VISU_BACKGROUND);
    EXPECT_EQ(rec.calls[1].kind, K::rectf);
    // The full redraw starts by filling the whole canvas with the background colour, and it leaves
    // no clip pushed.
    EXPECT_EQ(rec.calls[1].args(), canvas_args());
    EXPECT_EQ(rec.clip_depth(), 0);
    // Both discs before any line; no handles.
    size_t last_white = 0, first_line = rec.calls.size();
    for (size_t i = 0; i < rec.calls.size(); ++i) {
        if (rec.calls[i].kind == K::pie && rec.calls[i].colour == VISU_WHITE) last_white = i;
        if (rec.calls[i].kind == K::line && first_line == rec.calls.size()) first_line = i;
    }
    EXPECT_LT(last_white, first_line);
    EXPECT_TRUE(rec.of_kind(K::rect).empty());
    // State labels come first, then the transition's label, which is empty here but still drawn.
    EXPECT_EQ(texts(), (std::vector<String>{"A", "B", ""}));
}

TEST_F(ViewTest, SubChartBoxesForKindsOneToThree) {
    state(2, 3);
    state(5, 3);
    state(10, 8);
    transition(0, 1, 1, {}, 3, 4);
    // Kinds below 1 draw no dashed boxes; each kind from 1 to 3 draws one box per sub-chart, here
    // the joined pair (2, 3), (5, 3) and the lone (10, 8).
    for (int kind : {-1, 0, 1, 2, 3}) {
        v.select_modele(kind);
        rec.calls.clear();
        v.xforms_draw();
        const auto dashed = rec.of_kind(K::line_style);
        if (kind < 1) {
            EXPECT_TRUE(dashed.empty()) << kind;
            continue;
        }
        ASSERT_EQ(v.nombre_SC(), 2);
        const auto xmin = v.SC_xmin(), ymin = v.SC_ymin(), xmax = v.SC_xmax(), ymax = v.SC_ymax();
        std::vector<V> expected;
        auto a = xmin.begin(), b = ymin.begin(), c = xmax.begin(), d = ymax.begin();
        for (; a != xmin.end(); ++a, ++b, ++c, ++d) {
            // The box bounds are model units, turned into pixels the way states are: unit × 30
            // plus the canvas origin.
            const int x0 = visu_pixel(*a * 30 + 10), y0 = visu_pixel(*b * 30 + 60);
            const int x1 = visu_pixel(*c * 30 + 10), y1 = visu_pixel(*d * 30 + 60);
            expected.insert(
                expected.end(),
                {{x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}});
        }
        // Each dashed line sits between a dashed and a solid style.
        std::vector<V> got;
        for (size_t i = 1; i + 1 < rec.calls.size(); ++i)
            if (rec.calls[i].kind == K::line && rec.calls[i - 1].kind == K::line_style &&
                rec.calls[i - 1].args()[0] == 1)
                got.push_back(rec.calls[i].args());
        // got[4] is the second box's top edge: the centre (310, 300) widened by 30 pixels (radius
        // 15 plus the 15-pixel margin) gives x 280..340 at y 270.
        EXPECT_EQ(got, expected) << kind;
        // The second sub-chart is the lone state at (10, 8): its disc and a
        // margin of 0.5 unit.
        EXPECT_EQ(got[4], (V{280, 270, 340, 270}));
    }
}

TEST_F(ViewTest, ScrolledFiguresAreClippedToTheCanvas) {
    state(2, 3);
    v.xforms_hslide(100);
    v.xforms_draw();
    // A horizontal slide of 100 shifts everything left: 55 - 100 = -45, left to the canvas clip.
    EXPECT_EQ(args(K::pie, VISU_WHITE), (std::vector<V>{{-45, 135, 30, 30}}));
    for (const OFL_drawn& p : rec.of_kind(K::push_clip)) EXPECT_EQ(p.args(), canvas_args());
}

TEST_F(ViewTest, OutOfRangeIndicesDrawNothing) {
    state(2, 3);
    // -1 is below the table, 1 equals its size, and 1000 is far past it.
    for (int i : {-1, 1, 1000}) {
        v.step_xforms_draw(i, VISU_WHITE);
        v.step_xforms_undraw(i);
        v.actions_xforms_draw(i, VISU_WHITE);
        v.trans_xforms_draw(i, 3, VISU_BLACK);
        v.cond_trans_xforms_draw(i, VISU_BLACK);
        v.transp_xforms_draw(i, VISU_BLACK);
        EXPECT_EQ(v.step_xforms_highlight(i, 70, 150), 0);
        EXPECT_EQ(v.trans_xforms_highlight(i, 70, 150), 0);
        EXPECT_EQ(v.cond_trans_xforms_highlight(i, 70, 150), 0);
    }
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(ViewTest, EndsNamingNoStateCountAsNoEnd) {
    // Ends that a file may give but the state table does not hold.
    state(2, 3);
    transition(7, 0, 1, {1, 1}, 3, 3);   // from no state: drawn from its point
    // The label is still drawn, as the one text call below shows.
    transition(0, 9, 1, {}, 3, 3);       // to no state, no point: the label only
    transition(-5, 9, 1, {1, 1}, 3, 3);  // neither: nothing
    v.trans_xforms_draw(0, 3, VISU_BLACK);
    // From (40, 90) to the circle around (70, 150): 15 pixels back along
    // the slope 2, (63.3, 136.6).
    EXPECT_EQ(args(K::line, VISU_BLACK).back(), (V{40, 90, 63, 136}));
    EXPECT_TRUE(rec.of_kind(K::pie).empty());
    rec.calls.clear();
    v.trans_xforms_draw(1, 3, VISU_BLACK);
    EXPECT_TRUE(rec.of_kind(K::line).empty());
    EXPECT_EQ(rec.of_kind(K::text).size(), 1u);
    rec.calls.clear();
    v.trans_xforms_draw(2, 3, VISU_BLACK);
    EXPECT_TRUE(rec.of_kind(K::line).empty());
    for (int t = 0; t < 3; ++t) EXPECT_EQ(v.trans_xforms_highlight(t, 500, 500), 0);
    // The point (45, 95) lies on the segment from (40, 90), unlike the far point (500, 500).
    EXPECT_EQ(v.trans_xforms_highlight(0, 45, 95), 1);
}

TEST_F(ViewTest, FarAwayCoordinatesArePinned) {
    state(1e300, -1e300);
    state(0.0 / 0.0, 2);
    transition(0, 1, 1, {1e308, 1e308}, 1e300, 1e300);
    v.xforms_draw();
    v.motion(100, 100);
    for (const OFL_drawn& d : rec.calls)
        for (int a : d.args()) EXPECT_LE(std::abs(static_cast<long long>(a)), 1LL << 28);
}

}  // namespace
