/*
 * Tests the chart's `composantes`, its sub-charts: groups of states linked by transitions in
 * either direction. Each group lists its states in breadth-first order from its first state, where
 * the sources of incoming transitions come before the targets of outgoing ones. The list is
 * rebuilt after transitions are added or deleted and when the chart kind changes. For kinds 0 and
 * -1 every state stays alone. The same groups drive the bounding-box queries, which are checked
 * along with the chart's overall extent.
 */
#include <gtest/gtest.h>

#include "model_charts.h"
#include "chart_invariants.h"

// From 0, state 2 (source of the new 2→0) is visited before 1 (target of 0→1), giving {0, 2, 1};
// deleting that transition splits the group again.
TEST(SubCharts, MergeAndSplitKeepTheWalkOrder) {
    vlm_tpen_fichier c;
    build_chart(c, 3, 3, {{0, 1}, {velmor::no_state, 2}});
    EXPECT_EQ(c.composantes, L({{0, 1}, {2}}));
    c.add_fin_transition(arc(2, 0));
    EXPECT_EQ(c.composantes, L({{0, 2, 1}}));
    EXPECT_CHART_OK(c);
    c.sup_transition(2);
    EXPECT_EQ(c.composantes, L({{0, 1}, {2}}));
    EXPECT_CHART_OK(c);
}

TEST(SubCharts, SourcesOfIncomingBeforeTargetsOfOutgoing) {
    vlm_tpen_fichier c;
    // From 0, the incoming source 3 comes before the outgoing target 1, so the group is {0, 3, 1}
    // and 2 stays alone.
    build_chart(c, 1, 4, {{0, 1}, {3, 0}});
    EXPECT_EQ(c.composantes, L({{0, 3, 1}, {2}}));
    // Breadth first: the neighbours of 1 come after those of 0.
    c.add_fin_transition(arc(1, 2));
    EXPECT_EQ(c.composantes, L({{0, 3, 1, 2}}));
    EXPECT_CHART_OK(c);
}

TEST(SubCharts, IndicesOutsideTheStateTableAreNotFollowed) {
    vlm_tpen_fichier c;
    // With two states, targets 5 and 7 lie outside the table and join nothing; the initial
    // transition has no source, so each state stays alone.
    build_chart(c, 3, 2, {{0, 5}, {7, 1}, {velmor::no_state, 0}});
    EXPECT_EQ(c.composantes, L({{0}, {1}}));
    EXPECT_CHART_OK(c);
}

TEST(SubCharts, KindsZeroAndNoneAreNeverRecomputed) {
    for (int kind : {0, -1}) {
        vlm_tpen_fichier c;
        build_chart(c, kind, 3, {{0, 1}, {1, 2}});
        EXPECT_EQ(c.composantes, L({{0}, {1}, {2}})) << kind;
        // Even an explicit recompute leaves one group per state for these kinds.
        c.update_simple_connexite();
        EXPECT_EQ(c.composantes, L({{0}, {1}, {2}}));
        // A deleted state leaves them; the indices above it move down.
        c.sup_etat(1);
        EXPECT_EQ(c.composantes, L({{0}, {1}}));
        EXPECT_CHART_OK(c);
    }
}

TEST(SubCharts, ChangingTheKindRecomputesThem) {
    vlm_tpen_fichier c;
    // Kind 0 keeps the arc 0→2 from merging anything until the kind changes.
    build_chart(c, 0, 3, {{0, 2}});
    EXPECT_EQ(c.composantes, L({{0}, {1}, {2}}));
    c.select_modele(velmor::model_synccharts);
    EXPECT_EQ(c.composantes, L({{0, 2}, {1}}));
    EXPECT_CHART_OK(c);
    // After this kind is set, deleting state 0 only removes it and renumbers: {0, 2}, {1} becomes
    // {1}, {0}, with no fresh walk.
    c.def_modele(velmor::model_basic_automaton);
    c.sup_etat(0);
    EXPECT_EQ(c.composantes, L({{1}, {0}}));
    EXPECT_CHART_OK(c);
    // Switching to this kind rebuilds the groups in walk order, giving {0}, {1}.
    c.def_modele(velmor::model_parallel_automata);
    EXPECT_EQ(c.composantes, L({{0}, {1}}));
    // A numeric kind read from an old file may lie beyond model_synccharts: it
    // recomputes too.
    c.def_modele(4);
    c.add_fin_transition(arc(1, 0));
    EXPECT_EQ(c.composantes, L({{0, 1}}));
    EXPECT_CHART_OK(c);
}

TEST(SubCharts, QueriesOnSubCharts) {
    vlm_tpen_fichier c;
    build_chart(c, 3, 3, {{2, 1}});
    // One transition 2→1 gives groups {0} and {1, 2}; group indices outside 0 to 1 give empty
    // lists.
    EXPECT_EQ(c.nombre_SC(), 2);
    EXPECT_EQ(c.SC_liste_etats(1), (std::list<int>{1, 2}));
    EXPECT_TRUE(c.SC_liste_etats(2).empty());
    EXPECT_TRUE(c.SC_liste_etats(-1).empty());
}

TEST(SubChartExtents, OneStateAlone) {
    vlm_tpen_fichier c;
    // A state box is its centre plus or minus half the diameter plus 0.5: default diameter 1 at
    // (2, 3) gives x from 1 to 3 and y from 2 to 4.
    build_chart(c, 3, 1, {});
    c.table_etats[0].change_ma_posx(2);
    c.table_etats[0].change_ma_posy(3);
    EXPECT_EQ(c.SC_xmax(), (std::list<double>{3}));
    EXPECT_EQ(c.SC_xmin(), (std::list<double>{1}));
    EXPECT_EQ(c.SC_ymax(), (std::list<double>{4}));
    EXPECT_EQ(c.SC_ymin(), (std::list<double>{2}));
}

TEST(SubChartExtents, TransitionsWidenTheBoxOfEachStateTheyTouch) {
    vlm_tpen_fichier c;
    // Each state is its own group; state 2's box also takes in its incoming transition.
    build_chart(c, 3, 3, {{velmor::no_state, 2}});
    c.table_transitions[0].modif_receptivite("a and b");  // seven characters
    c.table_transitions[0].modif_coords_condition(4, -3);
    c.table_transitions[0].add_point(-2, 9);
    c.table_etats[1].change_ma_posx(20);
    c.table_etats[1].change_mon_diametre(4);
    const std::list<double> xmax = c.SC_xmax(), xmin = c.SC_xmin(), ymax = c.SC_ymax(),
                            ymin = c.SC_ymin();
    ASSERT_EQ(xmax.size(), 3u);
    // State 1 at x 20 with diameter 4 spans 20 ± 2.5. State 2's right edge is the label x 4 plus
    // its width of 7 characters over 3.4, plus 0.5.
    EXPECT_EQ(xmax, (std::list<double>{1, 22.5, 4 + 7 / 3.4 + 0.5}));
    // State 2's left edge is the point at x -2 less 0.5, and its bottom edge below is the label y
    // -3 less 0.5.
    EXPECT_EQ(xmin, (std::list<double>{-1, 17.5, -2.5}));
    EXPECT_EQ(ymax, (std::list<double>{1, 2.5, 9.5}));
    EXPECT_EQ(ymin, (std::list<double>{-1, -2.5, -3.5}));
}

TEST(SubChartExtents, NoSubChartNoBox) {
    vlm_tpen_fichier c;
    EXPECT_TRUE(c.SC_xmax().empty());
    EXPECT_TRUE(c.SC_ymin().empty());
    // Stale indices never reach the state table.
    c.composantes.push_back({4});
    EXPECT_EQ(c.SC_xmax(), (std::list<double>{0}));
    EXPECT_EQ(c.SC_xmin(), (std::list<double>{1e12}));
}

TEST(ChartExtent, LargestCoordinates) {
    vlm_tpen_fichier c;
    // An empty chart reports width 10 and height 0.
    EXPECT_EQ(c.largueur_max(), 10);
    EXPECT_EQ(c.hauteur_max(), 0);
    build_chart(c, 3, 2, {});
    c.table_etats[0].change_ma_posx(-4);
    c.table_etats[1].change_ma_posx(3);
    c.table_etats[1].change_ma_posy(7);
    // The negative x of state 0 does not raise the width, only state 1's x of 3 does.
    EXPECT_EQ(c.largueur_max(), 13);
    EXPECT_EQ(c.hauteur_max(), 7);
}
