// Mouse editing in the four modes, with scripted dialogs and message boxes.
// At the starting scale in the canvas: the model point (u, v) is the pixel
// (canvas_x(u), canvas_y(v)).
#include <cmath>
#include <functional>

#include "view_fixture.h"

namespace {

using L = std::list<double>;
using velmor::no_run;
using velmor::no_state;

class MouseTest : public ViewTest {
protected:
    // The pointer comes to (x1, y1), presses, drags to (x2, y2) and releases.
    void gesture(int x1, int y1, int x2, int y2) {
        // The motion comes first so the view highlights the item under the press, as a real
        // pointer would before a button goes down.
        v.motion(x1, y1);
        v.push(x1, y1);
        // A drag is sent only when the pointer really moves, so a click reaches the view as
        // motion, push and release alone; the last two drag arguments are the offsets from the
        // press.
        if (x1 != x2 || y1 != y2) v.drag(x2, y2, x2 - x1, y2 - y1);
        v.release(x2, y2);
    }
    void click(int x, int y) { gesture(x, y, x, y); }
    // States A (2, 3) and B (6, 3) and a transition from A to B with its
    // label far below, in place of whatever the chart held.
    void two_states_and_a_line() {
        // Both tables are emptied before the view's own updates run, so each table-driven case
        // starts from the same two states and one line, whatever an earlier case added.
        v.table_etats.clear();
        v.table_transitions.clear();
        v.raj_pre_post_transitions();
        v.update_simple_connexite();
        state(2, 3);
        state(6, 3);
        // Source 0, target 1, kind 1, no bend points, and the label at (4, 12), well away from the
        // straight line so that it is not hit by mistake.
        transition(0, 1, 1, {}, 4, 12);
    }
    const vlm_tpen_transition& tr(int t) const { return v.table_transitions[t]; }
    // Whether the whole canvas was erased (a full redraw), not just the area
    // of an item left by the pointer.
    bool full_redraw() const {
        // A filled rectangle with exactly the canvas's bounds means the whole canvas was wiped;
        // erasing a single item draws something smaller.
        for (const OFL_drawn& d : rec.of_kind(OFL_drawn::rectf))
            if (d.args() == canvas_args()) return true;
        return false;
    }
    // The positions come back flat, as x0, y0, x1, y1, and so on, so one bend point gives two
    // values.
    L points(int t) const { return tr(t).liste_positions(); }
};

// Each case builds its own view, so the label counter starts at zero; kind 3 names states with the
// prefix star, the other kinds with state.
TEST_F(MouseTest, ClicksOnEmptyCanvasCreateNumberedStates) {
    struct Case {
        int kind;
        const char* first;
        const char* second;
    } cases[] = {{3, "star0", "star1"},
                 {0, "state0", "state1"},
                 {1, "state0", "state1"},
                 {2, "state0", "state1"}};
    for (const Case& c : cases) {
        visusynccharts fresh;
        draw_in_canvas(fresh, rec);
        fresh.select_modele(c.kind);
        fresh.def_nom_module("m");
        fresh.motion(100, 100);
        fresh.push(100, 100);
        fresh.release(100, 100);
        fresh.motion(400, 300);
        fresh.push(400, 300);
        fresh.release(400, 300);
        // The press at (100, 100) is the model point ((100 - 10) / 30, (100 - 60) / 30) = (3,
        // 1.33); the new state sits at (3, 1), so a new state's position is rounded to whole
        // units.
        ASSERT_EQ(fresh.nbr_etats(), 2);
        const vlm_tpen_etat& e = fresh.table_etats[0];
        EXPECT_EQ(e.mon_nom(), c.first);
        EXPECT_EQ(fresh.table_etats[1].mon_nom(), c.second);
        EXPECT_EQ(e.ma_posx(), 3);
        EXPECT_EQ(e.ma_posy(), 1);
        EXPECT_EQ(e.mon_type(), 1);
        EXPECT_EQ(e.mon_ident_run(), no_run);
        EXPECT_EQ(e.mon_diametre(), 1);
        EXPECT_TRUE(e.mes_actions().empty());
        // The counter ends one past the highest number given out.
        EXPECT_EQ(fresh.state_counter, 2u);
    }
}

// The counter goes past every label in use, and the count restarts after
// nothing: star0 and star2 exist, so the clicks give star1, then star3.
TEST_F(MouseTest, NewStatesSkipTheLabelsInUse) {
    state(8, 8, "star0");
    state(9, 9, "star2");
    state(10, 10, "state1");  // another kind's prefix is no clash
    click(100, 100);
    click(400, 100);
    // Three states were placed by hand, so the two clicks make the fourth and fifth.
    ASSERT_EQ(v.nbr_etats(), 5);
    EXPECT_EQ(v.table_etats[3].mon_nom(), "star1");
    EXPECT_EQ(v.table_etats[4].mon_nom(), "star3");
    // star3 was the last number given out, so the counter ends at 4.
    EXPECT_EQ(v.state_counter, 4u);
}

TEST_F(MouseTest, StateToStateMakesAStrongTransition) {
    const int a = state(2, 3), b = state(5, 3);
    // A press on one state and a release on another, in the default insertion mode.
    gesture(canvas_x(2), canvas_y(3), canvas_x(5), canvas_y(3));
    ASSERT_EQ(v.nbr_transitions(), 1);
    EXPECT_EQ(tr(0).mon_ident_etat_amont(), a);
    EXPECT_EQ(tr(0).mon_ident_etat_aval(), b);
    EXPECT_EQ(tr(0).mon_type_trans(), 1);
    EXPECT_EQ(tr(0).ma_priorite(), 0);
    EXPECT_EQ(tr(0).ma_receptivite(), "");
    EXPECT_TRUE(tr(0).mes_actions().empty());
    // A transition between two states stores no bend point.
    EXPECT_TRUE(points(0).empty());
    // The label is the midpoint of the two ends plus half a unit on each axis: (2, 3) and (5, 3)
    // give (3.5, 3) + (0.5, 0.5) = (4, 3.5).
    EXPECT_EQ(tr(0).posx_receptivite(), 4);
    EXPECT_EQ(tr(0).posy_receptivite(), 3.5);
    // Once the release has been handled, no pressed item is remembered.
    EXPECT_EQ(v.press_kind, ITEM_NONE);
    EXPECT_TRUE(full_redraw());
}

TEST_F(MouseTest, SelfLoopsAreSpreadAroundTheirState) {
    // Points on the circle of radius D (1) around (2, 3), labels on the one
    // of radius 1.2 D, with a full turn of 6.283: one loop at -+ T / 8; two
    // loops at T / 2 (i -+ 0.2), labels at T / 2 i.
    struct Loop {
        double x0, y0, x1, y1, lx, ly;
    };
    // For one loop the angles are -+ T / 8, whose cosine and sine are 0.7071, so the points are (2
    // + 0.7071, 3 -+ 0.7071); the label at angle 0 on radius 1.2 is (3.2, 3).
    const std::vector<Loop> one = {
        {2.7071231600, 3.7070904020, 2.7071231600, 2.2929095980, 3.2, 3}};
    // Loop 0 uses the angles -+ 0.2 T / 2, whose cosine is 0.809 and sine 0.5878, giving x 2.809;
    // loop 1 mirrors it around angle T / 2. The small offsets from 0.8 and 3 come from the full
    // turn being 6.283 rather than exactly 2 pi.
    const std::vector<Loop> two = {
        {2.8090278863, 2.4122297395, 2.8090278863, 3.5877702605, 3.2, 3},
        {1.1910265762, 3.5878452173, 1.1909176581, 2.4123047013, 0.8000000052, 3.0001111843}};
    auto expect_loops = [this](const std::vector<Loop>& loops) {
        ASSERT_EQ(v.nbr_transitions(), static_cast<int>(loops.size()));
        for (size_t i = 0; i < loops.size(); ++i) {
            const int t = static_cast<int>(i);
            EXPECT_EQ(tr(t).mon_ident_etat_amont(), 0);
            EXPECT_EQ(tr(t).mon_ident_etat_aval(), 0);
            EXPECT_EQ(tr(t).mon_type_trans(), 1);
            const L flat = points(t);
            const std::vector<double> p(flat.begin(), flat.end());
            ASSERT_EQ(p.size(), 4u);
            const Loop& l = loops[i];
            const double want[] = {l.x0, l.y0, l.x1, l.y1};
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(p[k], want[k], 1e-9) << i << ":" << k;
            EXPECT_NEAR(tr(t).posx_receptivite(), l.lx, 1e-9) << i;
            EXPECT_NEAR(tr(t).posy_receptivite(), l.ly, 1e-9) << i;
        }
    };
    state(2, 3);
    // A press and a release on the same state make a self-loop.
    click(canvas_x(2), canvas_y(3));
    expect_loops(one);
    EXPECT_EQ(v.press_kind, ITEM_NONE);
    // A second loop makes the view spread every loop of the state again, so the first loop's
    // points move from the one-loop layout to the two-loop one.
    click(canvas_x(2), canvas_y(3));
    expect_loops(two);
}

TEST_F(MouseTest, EmptyCanvasToStateMakesAnInitialTransition) {
    state(5, 3);
    // (70, 150) is the model point ((70 - 10) / 30, (150 - 60) / 30) = (2, 3), which is empty
    // canvas left of the state.
    gesture(70, 150, canvas_x(5), canvas_y(3));
    ASSERT_EQ(v.nbr_transitions(), 1);
    EXPECT_EQ(tr(0).mon_ident_etat_amont(), no_state);
    EXPECT_EQ(tr(0).mon_ident_etat_aval(), 0);
    EXPECT_EQ(tr(0).mon_type_trans(), 1);
    // An initial transition keeps its start, the press position, as its only stored point.
    EXPECT_EQ(points(0), (L{2, 3}));
    // The label follows the same midpoint-plus-half rule, from (2, 3) to (5, 3).
    EXPECT_EQ(tr(0).posx_receptivite(), 4);
    EXPECT_EQ(tr(0).posy_receptivite(), 3.5);
}

TEST_F(MouseTest, ClicksOnATransitionAddAtMostTwoBendPoints) {
    v.select_modele(velmor::model_basic_automaton);
    state(2, 3);
    state(6, 3);
    transition(0, 1, 1, {}, 4, 1);
    // (120, 150) lies on the line y = 3 between the states; the bend point stays at the exact
    // model point, unlike a new state's rounded position.
    click(120, 150);
    EXPECT_EQ(points(0), (L{110.0 / 30, 3}));  // the exact model point of (120, 150)
    // Unlike a gesture that starts on a state, a click on a transition leaves the transition as
    // the pressed item.
    EXPECT_EQ(v.press_kind, ITEM_TRANSITION);
    click(100, 150);
    EXPECT_EQ(points(0).size(), 4u);
    const L two = points(0);
    // A third click changes nothing: two bend points is the limit.
    click(140, 150);
    EXPECT_EQ(points(0), two);
}

TEST_F(MouseTest, ExitTransitionsOnlyInLightEsterel) {
    // Only kind 2 may draw a transition that leaves a state for the empty canvas; every other kind
    // must reject the gesture yet still redraw.
    for (int kind : {2, 0, 1, 3}) {
        visusynccharts fresh;
        draw_in_canvas(fresh, rec);
        fresh.select_modele(kind);
        fresh.def_nom_module("m");
        const String l = "s";
        fresh.add_fin_etat(
            vlm_tpen_etat(velmor::state_normal, &l, 2, 3, vlm_run_instance(), nullptr));
        fresh.motion(canvas_x(2), canvas_y(3));
        fresh.push(canvas_x(2), canvas_y(3));
        fresh.drag(canvas_x(6), canvas_y(4), 0, 0);
        // The drawing log is cleared here so that the redraw checked below is the release's own.
        rec.calls.clear();
        fresh.release(canvas_x(6), canvas_y(4));
        EXPECT_TRUE(full_redraw()) << kind;
        EXPECT_EQ(fresh.press_kind, ITEM_NONE);
        if (kind != 2) {
            EXPECT_EQ(fresh.nbr_transitions(), 0) << kind;
            continue;
        }
        ASSERT_EQ(fresh.nbr_transitions(), 1);
        const vlm_tpen_transition& t = fresh.table_transitions[0];
        // An exit transition has kind 0 and no target state, and its one stored point is the
        // release position (6, 4).
        EXPECT_EQ(t.mon_type_trans(), 0);
        EXPECT_EQ(t.mon_ident_etat_amont(), 0);
        EXPECT_EQ(t.mon_ident_etat_aval(), no_state);
        EXPECT_EQ(t.liste_positions(), (L{6, 4}));
        // The midpoint of (2, 3) and (6, 4) is (4, 3.5), plus half a unit on each axis, which
        // gives (4.5, 4).
        EXPECT_EQ(t.posx_receptivite(), 4.5);
        EXPECT_EQ(t.posy_receptivite(), 4);
    }
}

TEST_F(MouseTest, ReleaseTable) {
    // States A (2, 3) and B (6, 3); transition T0 A->B with its label far
    // below; transition T1 A->B bent through (4, 6) with its label at (8, 8).
    struct Case {
        const char* what;
        int x1, y1, x2, y2;
        int transitions_added;
        int states_added;
        // The one message box the case expects, or none when this is empty.
        std::vector<String> message;
        // Compared as a plain number with the view's pressed-item kind after the release.
        int press_kind_after;
    } cases[] = {
        {"transition to state",
         120,
         150,
         canvas_x(6),
         canvas_y(3),
         0,
         0,
         {"STAR to TRANSITION", "FORBIDDEN", ""},
         0},
        {"state to transition",
         canvas_x(2),
         canvas_y(3),
         120,
         150,
         0,
         0,
         {"TRANSITION to STAR", "FORBIDDEN", ""},
         0},
        {"transition to another", 120, 150, canvas_x(4), canvas_y(6), 0, 0, {}, 2},
        {"transition to empty canvas", 120, 150, 600, 500, 0, 0, {}, 2},
        {"empty canvas to transition", 600, 500, 120, 150, 0, 0, {}, 0},
        {"label to empty canvas", canvas_x(8) + 5, canvas_y(8) + 5, 600, 500, 0, 1, {}, 0},
        {"empty canvas to empty canvas", 600, 500, 700, 500, 0, 1, {}, 0},
        {"state to empty canvas (SyncCharts)", canvas_x(2), canvas_y(3), 600, 500, 0, 0, {}, 0},
        {"state to itself", canvas_x(2), canvas_y(3), canvas_x(2), canvas_y(3), 1, 0, {}, 0},
        {"state to another state", canvas_x(2), canvas_y(3), canvas_x(6), canvas_y(3), 1, 0, {}, 0},
        {"empty canvas to state", 600, 500, canvas_x(6), canvas_y(3), 1, 0, {}, 0},
        {"label to state", canvas_x(8) + 5, canvas_y(8) + 5, canvas_x(6), canvas_y(3), 1, 0, {}, 0},
        {"transition to itself", 120, 150, 121, 150, 0, 0, {}, 2},
    };
    for (const Case& c : cases) {
        two_states_and_a_line();
        // T1 is added after the helper's straight line, so T0 has index 0 and T1 index 1 in every
        // case.
        transition(0, 1, 1, {4, 6}, 8, 8);
        messages.clear();
        // The pressed item is reset before each gesture so that it cannot carry over from the
        // previous case.
        v.press_kind = ITEM_NONE;
        gesture(c.x1, c.y1, c.x2, c.y2);
        // The highlight is read right after the release, before any other event can change it.
        const std::vector<int> released_on = {v.highlight_kind, v.highlight_index};
        EXPECT_EQ(v.nbr_transitions(), 2 + c.transitions_added) << c.what;
        EXPECT_EQ(v.nbr_etats(), 2 + c.states_added) << c.what;
        if (c.message.empty())
            EXPECT_TRUE(messages.empty()) << c.what;
        else
            EXPECT_EQ(messages, (std::vector<std::vector<String>>{c.message})) << c.what;
        EXPECT_EQ(v.press_kind, c.press_kind_after) << c.what;
        if (String(c.what) == "transition to another") {
            EXPECT_EQ(released_on, (std::vector<int>{ITEM_TRANSITION, 1}));
            // Releasing on another transition adds no bend point to either line: T0 stays straight
            // and T1 keeps its one bend point.
            EXPECT_EQ(points(0).size(), 0u);
            EXPECT_EQ(points(1).size(), 2u);
        }
        if (String(c.what) == "transition to itself") {
            // The press and the release are one pixel apart, and the bend point lands at the
            // release, (121 - 10) / 30 = 111 / 30.
            EXPECT_EQ(points(0), (L{111.0 / 30, 3}));  // a bend point at the release
        }
        if (String(c.what) == "label to state") {
            // An initial transition from the press position into B.
            EXPECT_EQ(tr(2).mon_ident_etat_amont(), no_state);
            EXPECT_EQ(tr(2).mon_ident_etat_aval(), 1);
            // A gesture from a label runs like one from empty canvas: the start is the exact model
            // point of the press, with no rounding.
            EXPECT_EQ(points(2), (L{(canvas_x(8) + 5 - 10) / 30.0, (canvas_y(8) + 5 - 60) / 30.0}));
        }
    }
}

TEST_F(MouseTest, ReleaseOverALabelDoesNothing) {
    state(2, 3);
    state(6, 3);
    transition(0, 1, 1, {}, 10, 10);
    // Only motions, and no drag, lead to the label, so it is the motion that leaves the label
    // highlighted for the release.
    v.motion(canvas_x(2), canvas_y(3));
    v.push(canvas_x(2), canvas_y(3));
    v.motion(canvas_x(10) + 5, canvas_y(10) + 5);  // the label is highlighted at the release
    rec.calls.clear();
    v.release(canvas_x(10) + 5, canvas_y(10) + 5);
    EXPECT_EQ(v.nbr_transitions(), 1);
    // The release is ignored entirely: the state stays pressed and nothing at all is drawn.
    EXPECT_EQ(v.press_kind, ITEM_STATE);
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(MouseTest, InsDragDoesNotTestLabels) {
    state(2, 3);
    state(6, 3);
    transition(0, 1, 1, {}, 10, 10);
    // During an insertion drag labels are not hit-tested, so a release over a label counts as
    // empty canvas and makes a new state at the rounded point (10, 10).
    gesture(600, 500, canvas_x(10) + 5, canvas_y(10) + 5);
    ASSERT_EQ(v.nbr_etats(), 3);
    EXPECT_EQ(v.table_etats[2].ma_posx(), 10);
    EXPECT_EQ(v.table_etats[2].ma_posy(), 10);
}

TEST_F(MouseTest, MovingAStateCarriesItsLoopsAndInitialTransitions) {
    v.change_mode(MODE_MOV);
    const int a = state(2, 3), b = state(6, 3);
    transition(a, a, 1, {3, 4, 3, 2}, 3, 3);     // self-loop
    transition(no_state, a, 1, {1, 1}, 1.5, 2);  // initial
    transition(a, b, 1, {4, 5}, 4, 4);           // to another state
    transition(b, a, 1, {4, 1}, 4, 1);           // from another state
    v.motion(canvas_x(2), canvas_y(3));
    v.push(canvas_x(2), canvas_y(3));
    // Two drags, so the state must follow the pointer through several steps and not just the first
    // one.
    v.drag(90, 100, 0, 0);
    v.drag(100, 100, 10, 0);
    rec.calls.clear();
    v.release(100, 100);
    // The release (100, 100) rounds to (3, 1), a shift of (+1, -2) from (2, 3).
    EXPECT_EQ(v.table_etats[a].ma_posx(), 3);
    EXPECT_EQ(v.table_etats[a].ma_posy(), 1);
    // The self-loop's points and its label move by the same (+1, -2): (3, 4, 3, 2) becomes (4, 2,
    // 4, 0), and the label goes from (3, 3) to (4, 1).
    EXPECT_EQ(points(0), (L{4, 2, 4, 0}));
    EXPECT_EQ(tr(0).posx_receptivite(), 4);
    EXPECT_EQ(tr(0).posy_receptivite(), 1);
    // The initial transition's start moves with the state too, even to y = -1; transitions to or
    // from the other state keep their bend points.
    EXPECT_EQ(points(1), (L{2, -1}));
    EXPECT_EQ(points(2), (L{4, 5}));
    EXPECT_EQ(points(3), (L{4, 1}));
    EXPECT_TRUE(full_redraw());  // at the release
}

TEST_F(MouseTest, MovDragRedrawsOnlyTheMovedItem) {
    v.change_mode(MODE_MOV);
    state(2, 3);
    state(6, 3);
    v.motion(canvas_x(2), canvas_y(3));
    v.push(canvas_x(2), canvas_y(3));
    rec.calls.clear();
    v.drag(100, 100, 0, 0);
    // During a drag in this mode no filled rectangle is drawn: only the moved item is redrawn.
    EXPECT_TRUE(rec.of_kind(OFL_drawn::rectf).empty());
    EXPECT_EQ(drawn(K::pie, VISU_BACKGROUND).size(), 1u);
    // The old disc is painted over in the background colour and a red one is drawn at the new
    // spot; (100, 100) rounds to (3, 1), the pixel (100, 90), and a diameter of 1 unit is 30
    // pixels, so the box is (85, 75, 30, 30).
    EXPECT_EQ(args(K::pie, VISU_RED), (std::vector<std::vector<int>>{{85, 75, 30, 30}}));
}

TEST_F(MouseTest, MovingABendPointAndALabel) {
    v.change_mode(MODE_MOV);
    v.select_modele(velmor::model_basic_automaton);
    state(2, 3);
    state(8, 3);
    transition(0, 1, 1, {4, 1, 6, 1}, 5, 5);
    // On the segment between the bend points, nearer the second.
    v.motion(canvas_x(5.5), canvas_y(1));
    ASSERT_EQ(v.highlight_kind, ITEM_TRANSITION);
    v.push(canvas_x(5.5), canvas_y(1));
    // The upward offset of -15 pixels is half a unit at 30 pixels per unit.
    v.drag(canvas_x(5.5), canvas_y(0.5), 0, -15);
    // The nearest point goes onto the pointer, not snapped.
    EXPECT_EQ(points(0), (L{4, 1, 5.5, 0.5}));
    v.release(canvas_x(5.5), canvas_y(0.5));
    // The label: its anchor goes scale div 2 pixels up and left of the pointer.
    v.motion(canvas_x(5) + 2, canvas_y(5) + 2);
    ASSERT_EQ(v.highlight_kind, ITEM_LABEL);
    v.push(canvas_x(5) + 2, canvas_y(5) + 2);
    v.drag(300, 400, 0, 0);
    // The anchor is 15 pixels up and left of the pointer, taken from the canvas origin (10, 60)
    // and divided by 30: (300 - 15 - 10) / 30.
    EXPECT_EQ(tr(0).posx_receptivite(), (300 - 15 - 10) / 30.0);
    EXPECT_EQ(tr(0).posy_receptivite(), (400 - 15 - 60) / 30.0);
}

TEST_F(MouseTest, DeleteAStateWithItsTransitionsAndRenumber) {
    v.change_mode(MODE_DEL);
    state(2, 3, "a");
    state(5, 3, "b");
    state(8, 3, "c");
    transition(0, 1);
    transition(1, 2);
    transition(2, 0, 1, {8, 6}, 1, 1);
    transition(no_state, 2, 1, {9, 1}, 1, 1);
    // Deleting b removes both transitions that touch it; c moves to index 1.
    click(canvas_x(5), canvas_y(3));
    ASSERT_EQ(v.nbr_etats(), 2);
    EXPECT_EQ(v.table_etats[1].mon_nom(), "c");
    ASSERT_EQ(v.nbr_transitions(), 2);
    // The loop-back from c to a now reads from 1 to 0, since every index above the deleted state
    // drops by one.
    EXPECT_EQ(tr(0).mon_ident_etat_amont(), 1);
    EXPECT_EQ(tr(0).mon_ident_etat_aval(), 0);
    // The initial transition into c now targets index 1.
    EXPECT_EQ(tr(1).mon_ident_etat_amont(), no_state);
    EXPECT_EQ(tr(1).mon_ident_etat_aval(), 1);
    EXPECT_EQ(v.highlight_kind, ITEM_NONE);
}

TEST_F(MouseTest, DeleteATransitionOnlyAndNothingOnLabelOrEmptyCanvas) {
    v.change_mode(MODE_DEL);
    state(2, 3);
    state(6, 3);
    transition(0, 1, 1, {}, 10, 10);
    transition(1, 0, 1, {4, 6}, 12, 12);
    // In deletion mode a click on a label or on empty canvas removes nothing.
    click(canvas_x(10) + 5, canvas_y(10) + 5);  // a label
    click(600, 500);                            // empty canvas
    EXPECT_EQ(v.nbr_transitions(), 2);
    rec.calls.clear();
    // A click on T1's bend point (4, 6) deletes T1 alone, leaving T0 from state 0 and both states.
    click(canvas_x(4), canvas_y(6));
    ASSERT_EQ(v.nbr_transitions(), 1);
    EXPECT_EQ(tr(0).mon_ident_etat_amont(), 0);
    EXPECT_EQ(v.nbr_etats(), 2);
    EXPECT_TRUE(full_redraw());
}

TEST_F(MouseTest, EditStateThroughItsDialog) {
    v.change_mode(MODE_EDIT);
    // Action 0, "old", is the only action, and state a uses it.
    v.add_fin_action("old");
    const String l = "a";
    const std::list<int> acts = {0};
    v.add_fin_etat(vlm_tpen_etat(velmor::state_normal, &l, 2, 3, vlm_run_instance(), &acts));
    // Two identical self-loops, so that the spreading after the dialog can be seen to separate
    // them.
    transition(0, 0, 1, {3, 4, 3, 2}, 3, 3);
    transition(0, 0, 1, {3, 4, 3, 2}, 3, 3);
    int answer = 0;
    int opened = 0;
    // The dialog counts its openings; with a zero answer it cancels, otherwise it adds the action
    // "new", renames the state, makes it final and gives it only that new action.
    v.user.edit_state = [&](Fl_Window*, visusynccharts& view, vlm_tpen_etat& s) {
        ++opened;
        if (!answer) return 0;
        view.add_fin_action("new");
        s.replace_nom("renamed");
        s.final();
        s.efface_actions();
        s.add_action(view.nbr_actions() - 1);
        return 1;
    };
    // Cancel: nothing changes, nothing is redrawn.
    v.motion(canvas_x(2), canvas_y(3));
    // The drawing log is cleared after the motion, so only what the press itself draws is checked.
    rec.calls.clear();
    // In edit mode the dialog opens on the press itself, with no release needed.
    v.push(canvas_x(2), canvas_y(3));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(v.table_etats[0].mon_nom(), "a");
    EXPECT_FALSE(full_redraw());
    // OK: replaced, loops spread again, the unused action dropped.
    answer = 1;
    v.push(canvas_x(2), canvas_y(3));
    EXPECT_EQ(v.table_etats[0].mon_nom(), "renamed");
    // The state's type is 2 after final() was called on it.
    EXPECT_EQ(v.table_etats[0].mon_type(), 2);
    // "old" is no longer used by anything and is dropped, so "new" moves down from index 1 to
    // index 0.
    EXPECT_EQ(v.ma_table_actions(), (std::vector<String>{"new"}));
    EXPECT_EQ(v.table_etats[0].mes_actions(), (std::list<int>{0}));
    EXPECT_NE(points(0), points(1));
    // Accepting the dialog redraws the whole canvas, unlike cancelling it.
    EXPECT_TRUE(full_redraw());
}

TEST_F(MouseTest, EditTransitionThroughItsDialog) {
    v.change_mode(MODE_EDIT);
    state(2, 3);
    state(6, 3);
    transition(0, 1, 1, {}, 10, 10);
    v.user.edit_transition = [&](Fl_Window*, visusynccharts& view, vlm_tpen_transition& t) {
        view.add_fin_action("emit x");
        t.modif_receptivite("a and b");
        t.modif_priorite(2);
        t.modif_actions({0});
        return 1;
    };
    int states_opened = 0;
    v.user.edit_state = [&](Fl_Window*, visusynccharts&, vlm_tpen_etat&) {
        // The comma operator counts the opening and then returns 0, a cancel.
        return ++states_opened, 0;
    };
    click(canvas_x(10) + 5, canvas_y(10) + 5);  // a label opens nothing
    EXPECT_EQ(tr(0).ma_receptivite(), "");
    EXPECT_EQ(states_opened, 0);
    // A click on the line opens the transition dialog, and the state dialog is never opened.
    click(120, 150);
    EXPECT_EQ(tr(0).ma_receptivite(), "a and b");
    // The label text reads as "<" priority "> " guard "/" actions.
    EXPECT_EQ(v.label_text(0), "<2> a and b/emit x");
}

// The toolkit may hand a movement over only after the press that came with
// it: the press acts on the item under its own position, whatever the last
// movement highlighted.
TEST_F(MouseTest, APressActsOnTheItemUnderItsOwnPosition) {
    struct Point {
        int x, y;
    };
    const Point on_a{canvas_x(2), canvas_y(3)}, on_b{canvas_x(6), canvas_y(3)}, on_line{120, 150},
        empty{600, 500};
    struct Case {
        const char* what;
        int mode;
        Point moved, pressed, released;
        int states, transitions;
        int state_dialogs, transition_dialogs;
    } cases[] = {
        {"Del on empty canvas after A", MODE_DEL, on_a, empty, empty, 2, 1, 0, 0},
        {"Del on A after empty canvas", MODE_DEL, empty, on_a, on_a, 1, 0, 0, 0},
        {"Del on the line after A", MODE_DEL, on_a, on_line, on_line, 2, 0, 0, 0},
        {"Edit on the line after A", MODE_EDIT, on_a, on_line, on_line, 2, 1, 0, 1},
        {"Edit on empty canvas after A", MODE_EDIT, on_a, empty, empty, 2, 1, 0, 0},
        // From empty canvas to B: an initial transition, not one from A.
        {"Ins from empty canvas after A", MODE_INS, on_a, empty, on_b, 2, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        two_states_and_a_line();
        int state_dialogs = 0, transition_dialogs = 0;
        v.user.edit_state = [&](Fl_Window*, visusynccharts&, vlm_tpen_etat&) {
            return ++state_dialogs, 0;
        };
        v.user.edit_transition = [&](Fl_Window*, visusynccharts&, vlm_tpen_transition&) {
            return ++transition_dialogs, 0;
        };
        v.change_mode(c.mode);
        v.motion(c.moved.x, c.moved.y);
        v.push(c.pressed.x, c.pressed.y);
        // A drag is sent only when the release is elsewhere, so clicks stay plain push and release
        // pairs.
        if (c.released.x != c.pressed.x || c.released.y != c.pressed.y)
            v.drag(c.released.x, c.released.y, 0, 0);
        v.release(c.released.x, c.released.y);
        EXPECT_EQ(v.nbr_etats(), c.states);
        EXPECT_EQ(v.nbr_transitions(), c.transitions);
        EXPECT_EQ(state_dialogs, c.state_dialogs);
        EXPECT_EQ(transition_dialogs, c.transition_dialogs);
        if (c.mode == MODE_INS) {
            // The second transition, the new one, has no source state.
            EXPECT_EQ(tr(1).mon_ident_etat_amont(), no_state);
        }
    }
}

// Nor may the last movement of a drag come before its release: the release
// ends on the item under its own position, and a click that did not move
// keeps the press's item.
TEST_F(MouseTest, AReleaseActsOnTheItemUnderItsOwnPosition) {
    struct Point {
        int x, y;
    };
    const Point on_a{canvas_x(2), canvas_y(3)}, on_b{canvas_x(6), canvas_y(3)}, on_line{120, 150},
        empty{600, 500}, on_label{canvas_x(4) + 5, canvas_y(12) + 5}, none{0, 0};
    using Places = std::vector<double>;  // A's position, then the line's label's
    const Places unmoved{2, 3, 4, 12};
    struct Case {
        const char* what;
        int mode;
        // none, (0, 0), only marks that no drag is sent; it is never a real target.
        Point pressed, dragged, released;  // no drag when dragged is none
        int states, transitions;
        int source, target;  // of the last transition
        Places places;
        std::vector<std::vector<String>> boxes;
    } cases[] = {
        {"Ins from A to B", MODE_INS, on_a, none, on_b, 2, 2, 0, 1, unmoved, {}},
        {"Ins from A over empty canvas to B", MODE_INS, on_a, empty, on_b, 2, 2, 0, 1, unmoved, {}},
        {"Ins from A over B to empty canvas", MODE_INS, on_a, on_b, empty, 2, 1, 0, 1, unmoved, {}},
        {"Ins from empty canvas to B", MODE_INS, empty, none, on_b, 2, 2, no_state, 1, unmoved, {}},
        {"Ins from empty canvas over A to empty canvas",
         MODE_INS,
         empty,
         on_a,
         empty,
         3,
         1,
         0,
         1,
         unmoved,
         {}},
        {"Ins from the line to B",
         MODE_INS,
         on_line,
         none,
         on_b,
         2,
         1,
         0,
         1,
         unmoved,
         {{"STAR to TRANSITION", "FORBIDDEN", ""}}},
        {"Ins click on the label", MODE_INS, on_label, none, on_label, 2, 1, 0, 1, unmoved, {}},
        {"Ins from the label to B", MODE_INS, on_label, none, on_b, 2, 2, no_state, 1, unmoved, {}},
        {"Mov A over (3, 1) to (4, 6)",
         MODE_MOV,
         on_a,
         {100, 100},
         {canvas_x(4), canvas_y(6)},
         2,
         1,
         0,
         1,
         {4, 6, 4, 12},
         {}},
        {"Mov click on the label", MODE_MOV, on_label, none, on_label, 2, 1, 0, 1, unmoved, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        two_states_and_a_line();
        messages.clear();
        v.change_mode(c.mode);
        v.motion(c.pressed.x, c.pressed.y);
        v.push(c.pressed.x, c.pressed.y);
        if (c.dragged.x != none.x || c.dragged.y != none.y) v.drag(c.dragged.x, c.dragged.y, 0, 0);
        v.release(c.released.x, c.released.y);
        EXPECT_EQ(v.nbr_etats(), c.states);
        EXPECT_EQ(v.nbr_transitions(), c.transitions);
        // The last transition is either the new one or, if nothing was added, the helper's line
        // from 0 to 1.
        const vlm_tpen_transition& last = tr(v.nbr_transitions() - 1);
        EXPECT_EQ(last.mon_ident_etat_amont(), c.source);
        EXPECT_EQ(last.mon_ident_etat_aval(), c.target);
        EXPECT_EQ((Places{v.table_etats[0].ma_posx(), v.table_etats[0].ma_posy(),
                          tr(0).posx_receptivite(), tr(0).posy_receptivite()}),
                  c.places);
        EXPECT_EQ(messages, c.boxes);
    }
}

// Every position the mouse gives stays right of and below the chart's
// origin, however far above or left of the canvas the pointer goes (the
// canvas is at (10, 60); (-100, -100) would be the model point (-3.67, -5.33)).
TEST_F(MouseTest, PositionsOutsideTheCanvasAboveOrLeftArePlacedAtTheOrigin) {
    const int far = -100;
    struct Case {
        const char* what;
        int model_kind, mode;
        int x1, y1, x2, y2;  // motion and press at 1, drag to and release at 2
        // Reads the position that the case moved or created out of the view once the gesture is
        // over.
        std::function<std::vector<double>(const visusynccharts&)> position;
        std::vector<double> expected;
    };
    auto state_at = [](int i) {
        return [i](const visusynccharts& c) {
            return std::vector<double>{c.table_etats[i].ma_posx(), c.table_etats[i].ma_posy()};
        };
    };
    auto points_of = [](int t) {
        return [t](const visusynccharts& c) {
            const L p = c.table_transitions[t].liste_positions();
            return std::vector<double>(p.begin(), p.end());
        };
    };
    const Case cases[] = {
        {"new state", 3, MODE_INS, 600, 500, far, far, state_at(3), {0, 0}},
        {"new state above", 3, MODE_INS, 600, 500, 300, 2, state_at(3), {10, 0}},
        {"moved state", 3, MODE_MOV, canvas_x(2), canvas_y(0) + 2, far, far, state_at(0), {0, 0}},
        // The line from A to B runs along y = 0; 3 pixels above it still hits it.
        {"bend point added", 0, MODE_INS, 100, 57, 100, 57, points_of(0), {3, 0}},
        {"bend point moved", 0, MODE_MOV, canvas_x(4), canvas_y(2), far, far, points_of(1), {0, 0}},
        {"label moved",
         0,
         MODE_MOV,
         canvas_x(8) + 5,
         canvas_y(8) + 5,
         far,
         far,
         [](const visusynccharts& c) {
             const vlm_tpen_transition& t = c.table_transitions[0];
             return std::vector<double>{t.posx_receptivite(), t.posy_receptivite()};
         },
         {0, 0}},
        {"initial transition",
         3,
         MODE_INS,
         far,
         far,
         canvas_x(6),
         canvas_y(6),
         points_of(2),
         {0, 0}},

        {"exit transition", 2, MODE_INS, canvas_x(6), canvas_y(6), far, far, points_of(2), {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        visusynccharts fresh;
        draw_in_canvas(fresh, rec);
        fresh.select_modele(c.model_kind);
        fresh.def_nom_module("m");
        // A (2, 0), B (6, 0), C (6, 6); A to B straight, A to C bent at (4, 2).
        for (auto [x, y] : {std::pair<double, double>{2, 0}, {6, 0}, {6, 6}}) {
            const String l = "s";
            fresh.add_fin_etat(vlm_tpen_etat(1, &l, x, y, vlm_run_instance(), nullptr));
        }
        fresh.add_fin_transition(vlm_tpen_transition(0, 1, 1, {}, 8, 8));
        fresh.add_fin_transition(vlm_tpen_transition(0, 2, 1, {4, 2}, 9, 9));
        fresh.change_mode(c.mode);
        fresh.motion(c.x1, c.y1);
        fresh.push(c.x1, c.y1);
        fresh.drag(c.x2, c.y2, 0, 0);
        fresh.release(c.x2, c.y2);
        EXPECT_EQ(c.position(fresh), c.expected);
    }
}

TEST_F(MouseTest, GuardRefusesPressesOnAnUnreadyChart) {
    struct Case {
        int kind;
        const char* name;
        const char* box;
    } cases[] = {{-1, "m", "CREATE, CHANGE MODEL OR LOAD AN AUTOMATON FIRST!"},
                 {3, "", "NAME THE AUTOMATON MODULE FIRST!"}};
    for (const Case& c : cases) {
        v.select_modele(c.kind);
        v.def_nom_module(c.name);
        messages.clear();
        // press_x is set to 0 beforehand, so a refused press can be seen to record nothing.
        v.press_x = 0;
        // (The button's release goes to the modal box, not to the canvas.)
        v.push(100, 100);
        // Each refusal opens exactly one box, with the text in the middle field.
        EXPECT_EQ(messages, (std::vector<std::vector<String>>{{"", c.box, ""}}));
        EXPECT_EQ(v.press_x, 0);
    }
    // Neither refused press made a state.
    EXPECT_EQ(v.nbr_etats(), 0);
}

TEST_F(MouseTest, AfterClearTheMouseEditsNothing) {
    state(2, 3);
    state(6, 3);
    transition(0, 1);
    v.clear();
    // A click on empty canvas, a gesture from state to state and a move-like drag all leave the
    // chart unchanged after clear().
    click(600, 500);
    gesture(canvas_x(2), canvas_y(3), canvas_x(6), canvas_y(3));
    gesture(canvas_x(2), canvas_y(3), 300, 400);
    EXPECT_EQ(v.nbr_etats(), 2);
    EXPECT_EQ(v.nbr_transitions(), 1);
    // The first state is still at x = 2; the last gesture did not move it.
    EXPECT_EQ(v.table_etats[0].ma_posx(), 2);
    EXPECT_EQ(v.press_x, canvas_x(2));  // the press position is still recorded
    // Nothing was refused with a box either, so the edits were dropped silently.
    EXPECT_TRUE(messages.empty());
}

}  // namespace
