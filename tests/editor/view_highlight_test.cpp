// Hit tests of states, transitions and labels, and the red highlight that
// follows the pointer.
#include <algorithm>

#include "view_fixture.h"

namespace {

using V = std::vector<int>;

TEST_F(ViewTest, StateHitIsTheBoundingSquareWithoutRightAndBottomEdges) {
    state(2, 3);  // square 55..85 x 135..165
    struct Case {
        int x, y, hit;
    } cases[] = {{55, 135, 1}, {84, 164, 1}, {85, 150, 0}, {70, 165, 0},
                 {54, 150, 0}, {70, 134, 0}, {56, 136, 1}, {70, 150, 1}};
    for (const Case& c : cases) {
        rec.calls.clear();
        EXPECT_EQ(v.step_xforms_highlight(0, c.x, c.y), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(drawn(K::pie, VISU_RED).size(), static_cast<size_t>(c.hit));
    }
}

TEST_F(ViewTest, TransitionHitWithinFivePixels) {
    v.select_modele(velmor::model_basic_automaton);
    state(2, 3);
    state(6, 3);
    transition(0, 1, 1, {}, 4, 1);  // from (85, 150) to (175, 150)
    struct Case {
        int x, y, hit;
    } cases[] = {{120, 150, 1},
                 {120, 146, 1},
                 {120, 154, 1},
                 {120, 145, 0},
                 {120, 155, 0},
                 // the segment runs from circle to circle
                 {84, 150, 0},
                 {85, 150, 1},
                 {175, 150, 1},
                 {176, 150, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(v.trans_xforms_highlight(0, c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST_F(ViewTest, TransitionHitOnAnyOfItsSegments) {
    v.select_modele(velmor::model_basic_automaton);
    state(2, 3);
    state(6, 3);
    transition(0, 1, 1, {4, 1}, 4, 1);  // bend point (130, 90)
    EXPECT_EQ(v.trans_xforms_highlight(0, 130, 90), 1);
    EXPECT_EQ(v.trans_xforms_highlight(0, 155, 115), 1);  // second segment
    EXPECT_EQ(v.trans_xforms_highlight(0, 120, 150), 0);  // where a straight line would be
}

TEST_F(ViewTest, TransitionHitDrawsLineLabelAndHandlesRed) {
    state(2, 3);
    state(6, 3);
    transition(0, 1, 1, {4, 1}, 4, 1);
    ASSERT_EQ(v.trans_xforms_highlight(0, 130, 90), 1);
    EXPECT_EQ(drawn(K::line, VISU_RED).size(), 4u);
    EXPECT_EQ(args(K::rect, VISU_RED), (std::vector<V>{{128, 88, 5, 5}}));
    EXPECT_EQ(drawn(K::text, VISU_RED).size(), 1u);
    // The SyncCharts disc keeps its own colour.
    EXPECT_EQ(drawn(K::pie, VISU_RED).size(), 1u);
}

TEST_F(ViewTest, LabelHitIsAFixedBoxOfFortyByTwenty) {
    state(2, 3);
    state(6, 3);
    transition(0, 1, 1, {}, 3, 4);  // anchor (100, 180)
    struct Case {
        int x, y, hit;
    } cases[] = {{100, 180, 1}, {140, 200, 1}, {141, 190, 0},
                 {120, 201, 0}, {99, 190, 0},  {120, 179, 0}};
    for (int s : {30, 10}) {
        v.change_scale(s);
        const int ax = 10 + 3 * s, ay = 60 + 4 * s;
        for (const Case& c : cases)
            EXPECT_EQ(v.cond_trans_xforms_highlight(0, c.x - 100 + ax, c.y - 180 + ay), c.hit)
                << s << ": " << c.x << "," << c.y;
    }
    // At scale 10 the label is not drawn, but the box still answers.
    rec.calls.clear();
    EXPECT_EQ(v.cond_trans_xforms_highlight(0, 40, 100), 1);
    EXPECT_TRUE(rec.of_kind(K::text).empty());
}

TEST_F(ViewTest, MotionPriorityTransitionOverStateOverLabel) {
    v.select_modele(velmor::model_basic_automaton);
    const int a = state(2, 3);    // square 55..85 x 135..165
    const int b = state(6, 3);    // 175..205
    const int c = state(2.5, 3);  // 70..100, overlaps a
    const int t0 =
        transition(a, b, 1, {}, 4, 5);  // line 85..175 at y 150; label box 130..170 x 210..230
    const int t1 = transition(a, b, 1, {}, 4.5, 5.2);  // same line; label box 145..185 x 216..236
    struct Case {
        int x, y, kind, index;
    } cases[] = {
        {110, 150, ITEM_TRANSITION, t1},  // both lines: the last transition
        {95, 150, ITEM_TRANSITION, t1},   // a line over state c
        {60, 140, ITEM_STATE, a},
        {80, 140, ITEM_STATE, c},  // a and c: the higher index
        {135, 215, ITEM_LABEL, t0},
        {150, 220, ITEM_LABEL, t1},  // both labels: the higher index
        {500, 400, ITEM_NONE, -1},
    };
    for (const Case& cs : cases) {
        v.motion(cs.x, cs.y);
        EXPECT_EQ(v.highlight_kind, cs.kind) << cs.x << "," << cs.y;
        if (cs.index >= 0) {
            EXPECT_EQ(v.highlight_index, cs.index) << cs.x << "," << cs.y;
        }
    }
}

TEST_F(ViewTest, HighlightFollowsThePointer) {
    state(2, 3, "A");
    state(6, 3, "B");
    // Entering A: A drawn red.
    v.motion(70, 150);
    EXPECT_EQ(v.highlight_kind, ITEM_STATE);
    EXPECT_EQ(v.highlight_index, 0);
    EXPECT_EQ(args(K::pie, VISU_RED), (std::vector<V>{{55, 135, 30, 30}}));
    EXPECT_TRUE(drawn(K::pie, VISU_WHITE).empty());
    // Moving inside A: drawn white, then red again.
    rec.calls.clear();
    v.motion(72, 150);
    ASSERT_EQ(rec.of_kind(K::pie).size(), 2u);
    EXPECT_EQ(rec.of_kind(K::pie)[0].colour, VISU_WHITE);
    EXPECT_EQ(rec.of_kind(K::pie)[1].colour, VISU_RED);
    // Leaving to empty canvas: A back to white; the index is kept.
    rec.calls.clear();
    v.motion(400, 400);
    EXPECT_EQ(v.highlight_kind, ITEM_NONE);
    EXPECT_EQ(v.highlight_index, 0);
    EXPECT_EQ(args(K::pie, VISU_WHITE), (std::vector<V>{{55, 135, 30, 30}}));
    // Nothing highlighted: moving on empty canvas draws nothing.
    rec.calls.clear();
    v.motion(401, 400);
    EXPECT_TRUE(rec.calls.empty());
}

using K = OFL_drawn::Kind;

// The pixels a drawing call may touch; none for calls that draw nothing.
struct Pixels {
    int x0 = 1, y0 = 1, x1 = 0, y1 = 0;  // edges included; empty as made
    bool empty() const { return x1 < x0; }
    bool within(const Pixels& o) const {
        return empty() || (o.x0 <= x0 && x1 <= o.x1 && o.y0 <= y0 && y1 <= o.y1);
    }
    bool meets(const Pixels& o) const {
        return !empty() && !o.empty() && x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
    }
};

Pixels pixels_of(const OFL_drawn& d) {
    const std::vector<int> a = d.args();
    switch (d.kind) {
        case OFL_drawn::line:
            return {std::min(a[0], a[2]), std::min(a[1], a[3]), std::max(a[0], a[2]),
                    std::max(a[1], a[3])};
        case OFL_drawn::rect:
        case OFL_drawn::rectf:
        case OFL_drawn::arc:
        case OFL_drawn::pie:
        case OFL_drawn::text: return {a[0], a[1], a[0] + a[2], a[1] + a[3]};
        default: return {};
    }
}

// The same call; the colour and font are those it draws with (a clip call
// records whatever was current).
bool same(const OFL_drawn& a, const OFL_drawn& b) {
    const bool draws = a.kind != K::push_clip && a.kind != K::pop_clip && a.kind != K::line_style;
    return a.kind == b.kind && a.args() == b.args() && a.a1 == b.a1 && a.a2 == b.a2 &&
           a.str == b.str && (!draws || a.colour == b.colour) &&
           (a.kind != K::text || (a.face == b.face && a.size == b.size));
}

// Leaving an item repaints its area as the full redraw paints it: the area
// is erased, then every item of the chart that reaches into it is drawn
// again, in the full redraw's order and colours, clipped to it; the area
// covers all that the highlight drew, and items far from it are not drawn.
TEST_F(ViewTest, LeavingAnItemRepaintsItsAreaAsTheFullRedrawPaintsIt) {
    v.select_modele(0);
    v.add_fin_action("emit o");
    const String name = "A";
    const std::list<int> acts = {0};
    v.add_fin_etat(vlm_tpen_etat(1, &name, 2, 3, vlm_run_instance(), &acts));
    state(6, 3, "B");
    transition(0, 1, 1, {4, 1}, 3, 5);  // bend (130, 90); label box (100, 210, 40, 20)
    v.table_transitions[0].modif_receptivite("go");
    state(20, 12, "Z");  // far from everything
    // What the full redraw draws for each item, in its order.
    std::vector<std::vector<OFL_drawn>> items;
    for (int i = 0; i < v.nbr_etats(); ++i) {
        rec.calls.clear();
        v.step_xforms_draw(i, VISU_WHITE);
        v.actions_xforms_draw(i, VISU_WHITE);
        items.push_back(rec.calls);
    }
    rec.calls.clear();
    v.trans_xforms_draw(0, 0, VISU_BLACK);
    items.push_back(rec.calls);
    struct Case {
        const char* item;
        int x, y, kind;
    } cases[] = {{"state", 70, 150, ITEM_STATE},
                 {"transition", 130, 90, ITEM_TRANSITION},
                 {"label", 105, 215, ITEM_LABEL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        rec.calls.clear();
        v.motion(c.x, c.y);
        ASSERT_EQ(v.highlight_kind, c.kind);
        const std::vector<OFL_drawn> hover = rec.calls;
        rec.calls.clear();
        v.motion(900, 500);
        const std::vector<OFL_drawn> leave = rec.calls;
        ASSERT_GE(leave.size(), 4u);
        ASSERT_EQ(leave[0].kind, K::push_clip);
        const std::vector<int> clip = leave[0].args();
        const Pixels area{clip[0], clip[1], clip[0] + clip[2], clip[1] + clip[3]};
        EXPECT_EQ(leave[1].kind, K::color);
        EXPECT_TRUE(leave[2].kind == K::rectf && leave[2].args() == clip &&
                    leave[2].colour == VISU_BACKGROUND);
        EXPECT_EQ(leave.back().kind, K::pop_clip);
        for (const OFL_drawn& d : hover) EXPECT_TRUE(pixels_of(d).within(area)) << d.kind;
        // The calls between are whole items of the full redraw, in order;
        // an item left out reaches nowhere into the area.
        size_t at = 3;
        std::vector<size_t> drawn_items;
        for (size_t k = 0; k < items.size(); ++k) {
            const std::vector<OFL_drawn>& item = items[k];
            const bool here = at + item.size() < leave.size() &&
                              std::equal(item.begin(), item.end(), leave.begin() + at, same);
            if (here) {
                drawn_items.push_back(k);
                at += item.size();
                continue;
            }
            for (const OFL_drawn& d : item) EXPECT_FALSE(pixels_of(d).meets(area)) << k;
        }
        EXPECT_EQ(at, leave.size() - 1) << "calls that are no item's";
        EXPECT_TRUE(std::find(drawn_items.begin(), drawn_items.end(), 2u) == drawn_items.end())
            << "the far state";
        EXPECT_TRUE(std::find(drawn_items.begin(), drawn_items.end(), 3u) != drawn_items.end())
            << "the transition";
    }
}

TEST_F(ViewTest, EveryItemHitIsDrawnRed) {
    state(2, 3);
    state(2.5, 3);
    v.motion(80, 150);
    EXPECT_EQ(drawn(K::pie, VISU_RED).size(), 2u);
    EXPECT_EQ(v.highlight_index, 1);
}

TEST_F(ViewTest, MotionWithoutModelKindDoesNothing) {
    v.select_modele(velmor::model_none);
    state(2, 3);
    v.motion(70, 150);
    EXPECT_EQ(v.highlight_kind, ITEM_NONE);
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(ViewTest, MotionStillHighlightsAfterClear) {
    state(2, 3);
    v.clear();
    v.motion(70, 150);
    EXPECT_EQ(v.highlight_kind, ITEM_STATE);
}

TEST_F(ViewTest, UnhighlightOfAStaleIndexDrawsNothing) {
    state(2, 3);
    v.highlight_kind = ITEM_TRANSITION;
    v.highlight_index = 3;
    v.xforms_unhighlight();
    EXPECT_EQ(v.highlight_kind, ITEM_NONE);
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(ViewTest, FullRedrawKeepsTheHighlightKind) {
    state(2, 3);
    v.motion(70, 150);
    v.xforms_draw();
    EXPECT_EQ(v.highlight_kind, ITEM_STATE);
}

}  // namespace
