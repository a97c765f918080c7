/*
 * Tests transition geometry. Intermediate points are stored as a flat x, y list of at most two
 * points; the tests cover editing and moving them, aligning them between the two end states, the
 * bounds of the points and the condition label, and frontieres_corrections, which pulls a point
 * toward a circle's centre by its radius.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "vlm_norm.h"

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Transition 0→1 of type 1 with the label at the origin.
static vlm_tpen_transition with_points(std::list<double> pts) {
    return vlm_tpen_transition(0, 1, 1, pts, 0, 0);
}

TEST(TransitionPoints, AddPointStopsAtTwo) {
    vlm_tpen_transition t;
    t.add_point(1, 2);
    t.add_point(3, 4);
    t.add_point(5, 6);
    // A third point is dropped once four coordinates are held.
    EXPECT_EQ(t.liste_positions(), (std::list<double>{1, 2, 3, 4}));
}

TEST(TransitionPoints, ModifCoordsPoint) {
    vlm_tpen_transition t = with_points({1, 2, 3, 4});
    // Index 1 is the second point; indices 2 and -1 print a message and change nothing.
    t.modif_coords_point(1, 7, 8);
    EXPECT_EQ(t.liste_positions(), (std::list<double>{1, 2, 7, 8}));
    for (int k : {2, -1}) {
        CaptureStderr();
        t.modif_coords_point(k, 0, 0);
        EXPECT_EQ(GetCapturedStderr(),
                  "probleme dans vlm_tpen_transition:: modif_coords_point();\n"
                  "point " +
                      std::to_string(k) + " non trouve ...\n");
        EXPECT_EQ(t.liste_positions(), (std::list<double>{1, 2, 7, 8}));
    }
}

TEST(TransitionPoints, MovesAndTranslation) {
    vlm_tpen_transition t = with_points({1, 2, 3, 4});
    t.modif_coords_premier_point(1, 1);
    t.modif_coords_dernier_point(-1, -1);
    // Both calls add offsets: (1, 2) + (1, 1) and (3, 4) + (-1, -1) both give (2, 3).
    EXPECT_EQ(t.liste_positions(), (std::list<double>{2, 3, 2, 3}));
    t.modif_coords_condition(0.5, 0.5);
    // The translation moves both the points and the label.
    t.translation_points(10, 20);
    EXPECT_EQ(t.liste_positions(), (std::list<double>{12, 23, 12, 23}));
    EXPECT_EQ(t.posx_receptivite(), 10.5);
    EXPECT_EQ(t.posy_receptivite(), 20.5);
    vlm_tpen_transition empty;
    empty.modif_coords_premier_point(1, 1);
    empty.modif_coords_dernier_point(1, 1);
    // With no points, moving the first or last one does nothing.
    EXPECT_TRUE(empty.liste_positions().empty());
}

TEST(TransitionPoints, AlignePoints) {
    std::vector<vlm_tpen_etat> states(2);
    states[1].change_ma_posx(10);
    states[1].change_ma_posy(5);
    // One point: two coordinates stored, so the fraction is 1/3.
    vlm_tpen_transition one = with_points({0, 0});
    one.aligne_points(states);
    // States at (0, 0) and (10, 5); with two stored coordinates the point sits at 1/3 of the
    // segment.
    EXPECT_EQ(one.liste_positions(), (std::list<double>{10.0 / 3, 5.0 / 3}));
    EXPECT_DOUBLE_EQ(one.posx_receptivite(), 5);
    // The label goes to the midpoint (5, 2.5), moved 0.2 across the wider x span.
    EXPECT_DOUBLE_EQ(one.posy_receptivite(), 2.7);  // the x span is wider: shift along y

    vlm_tpen_transition two = with_points({0, 0, 0, 0});
    two.aligne_points(states);
    // With four coordinates the fractions are 1/5 and 2/5: (2, 1) and (4, 2).
    EXPECT_EQ(two.liste_positions(), (std::list<double>{2, 1, 4, 2}));

    states[1].change_ma_posx(0);  // vertical: shift along x
    two.aligne_points(states);
    // Both states are at x 0 now, so the label moves 0.2 along x from the midpoint (0, 2.5).
    EXPECT_DOUBLE_EQ(two.posx_receptivite(), 0.2);
    EXPECT_DOUBLE_EQ(two.posy_receptivite(), 2.5);

    vlm_tpen_transition initial(velmor::no_state, 1, 1, std::list<double>{7, 7}, 9, 9);
    vlm_tpen_transition dangling(0, 5, 1, std::list<double>{7, 7}, 9, 9);
    // An initial transition, or one whose target 5 is outside the table, keeps its points and
    // label.
    for (vlm_tpen_transition* t : {&initial, &dangling}) {
        t->aligne_points(states);
        EXPECT_EQ(t->liste_positions(), (std::list<double>{7, 7}));
        EXPECT_EQ(t->posx_receptivite(), 9);
    }
}

TEST(TransitionExtent, BoundsOfPointsAndLabel) {
    vlm_tpen_transition t;
    t.modif_coords_condition(2, 0);
    t.modif_receptivite("ab");
    // The label width is its length over 3.4: "ab" at x 2 ends at 2 + 2/3.4.
    EXPECT_DOUBLE_EQ(t.posxmax(), 2 + 2 / 3.4);
    t.modif_coords_condition(-5, -5);
    t.modif_receptivite("");
    // Maxima start at 0, so a label at (-5, -5) reports 0.
    EXPECT_EQ(t.posxmax(), 0);
    EXPECT_EQ(t.posymax(), 0);
    t.modif_coords_condition(3, 4);
    EXPECT_EQ(t.posxmin(), 3);
    EXPECT_EQ(t.posymin(), 4);
    // The minima follow the label at (3, 4); the label adds 0.5 of height above it.
    EXPECT_EQ(t.posymax(), 4.5);

    vlm_tpen_transition p = with_points({-1, 8, 6, -2});
    p.modif_coords_condition(1, 1);
    // Points (-1, 8) and (6, -2) set every bound; the label at (1, 1) lies inside.
    EXPECT_EQ(p.posxmax(), 6);
    EXPECT_EQ(p.posymax(), 8);
    EXPECT_EQ(p.posxmin(), -1);
    EXPECT_EQ(p.posymin(), -2);
}

TEST(FrontieresCorrections, MovesTheCentreOntoTheCircle) {
    const struct {
        double xa, ya, r, x, y, ex, ey;
    } cases[] = {
        {0, 0, 1, 0, 5, 0, 4},          // vertical, above
        {0, 0, 1, 0, -5, 0, -4},        // vertical, below
        {0, 0, 1, 5, 0, 4, 0},          // horizontal, right
        {0, 0, 1, -5, 0, -4, 0},        // horizontal, left
        {0, 0, 1, 3, 4, 2.4, 3.2},      // general, right
        {0, 0, 1, -3, -4, -2.4, -3.2},  // general, left
        {1, 1, 2, 1.05, 7, 1, 5},       // within r/20 of the vertical: snaps to xa
        {1, 1, 2, 4, 1.09, 2, 1},       // within r/20 of the horizontal: snaps to ya
    };
    for (const auto& c : cases) {
        double x = c.x, y = c.y;
        frontieres_corrections(c.xa, c.ya, c.r, &x, &y);
        EXPECT_NEAR(x, c.ex, 1e-12) << c.x << "," << c.y;
        EXPECT_NEAR(y, c.ey, 1e-12) << c.x << "," << c.y;
    }
    // Exactly r/20 away is not "nearly aligned": the general branch applies.
    double x = 0.05, y = 5;
    frontieres_corrections(0, 0, 1, &x, &y);
    // At exactly r/20 the general branch steps back by cos(atan(dy/dx)) along x.
    EXPECT_NEAR(x, 0.05 - std::cos(std::atan(5 / 0.05)), 1e-12);
}
