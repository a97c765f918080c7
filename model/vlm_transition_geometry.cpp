// Control points, extent and border points of transitions.
#include <cmath>
#include <iostream>
#include <iterator>

#include "vlm_tpen_etat.h"
#include "vlm_tpen_transition.h"

// positions is a flat list of x, y pairs. At four coordinates the list is full, so a third point
// is dropped without any message.
void vlm_tpen_transition::add_point(double x, double y) {
    // The editor draws at most two control points.
    if (positions.size() >= 4) return;
    positions.push_back(x);
    positions.push_back(y);
}

// Point k takes coordinates 2k and 2k+1. With four coordinates, k = 1 overwrites the third and
// fourth. An index outside 0..points-1 only reports to stderr and changes nothing.
void vlm_tpen_transition::modif_coords_point(int k, double x, double y) {
    const int points = static_cast<int>(positions.size() / 2);
    if (k < 0 || k >= points) {
        std::cerr << "probleme dans vlm_tpen_transition:: modif_coords_point();" << std::endl;
        std::cerr << "point " << k << " non trouve ..." << std::endl;
        return;
    }
    auto it = std::next(positions.begin(), 2 * k);
    *it++ = x;
    *it = y;
}

// Moves the first pair by (dx, dy). With a single point, this and modif_coords_dernier_point move
// the same pair.
void vlm_tpen_transition::modif_coords_premier_point(double dx, double dy) {
    if (positions.size() < 2) return;
    auto it = positions.begin();
    *it++ += dx;
    *it += dy;
}

void vlm_tpen_transition::modif_coords_dernier_point(double dx, double dy) {
    if (positions.size() < 2) return;
    auto it = std::prev(positions.end(), 2);
    *it++ += dx;
    *it += dy;
}

// The coordinates alternate starting with x, so an even count is assumed. The condition label
// moves with the points, so the drawing keeps its shape.
void vlm_tpen_transition::translation_points(double dx, double dy) {
    bool is_x = true;
    for (double& c : positions) {
        c += is_x ? dx : dy;
        is_x = !is_x;
    }
    x_receptivite += dx;
    y_receptivite += dy;
}

// Both ends must be valid indices into states; otherwise nothing changes. Example: source (0,0),
// target (10,0) and two points give m = 4 and points (2,0) and (4,0). The label goes to (5,0.2).
void vlm_tpen_transition::aligne_points(const std::vector<vlm_tpen_etat>& states) {
    const int n = static_cast<int>(states.size());
    if (ident_etat_amont < 0 || ident_etat_aval < 0 || ident_etat_amont >= n ||
        ident_etat_aval >= n)
        return;
    const double xs = states[ident_etat_amont].ma_posx(), ys = states[ident_etat_amont].ma_posy();
    const double xt = states[ident_etat_aval].ma_posx(), yt = states[ident_etat_aval].ma_posy();
    // The divisor counts coordinates, not points: k points sit at the
    // fractions 1/(2k+1) .. k/(2k+1) of the segment.
    const double m = static_cast<double>(positions.size());
    // e is raised once per pair, so the x and y of one point use the same fraction. An odd
    // trailing x is placed and the loop stops.
    int e = 1;
    for (auto it = positions.begin(); it != positions.end(); ++e) {
        *it++ = xs + (xt - xs) * e / (m + 1);
        if (it == positions.end()) break;
        *it++ = ys + (yt - ys) * e / (m + 1);
    }
    x_receptivite = (xs + xt) / 2;
    y_receptivite = (ys + yt) / 2;
    // The label is pushed 0.2 sideways from the dominant direction. Ties in distance push it in y.
    if (std::fabs(yt - ys) > std::fabs(xt - xs))
        x_receptivite += 0.2;
    else
        y_receptivite += 0.2;
}

namespace {
// Walks the x (first = true) or y coordinates of a flat point list.
template <class F>
void each_coordinate(const std::list<double>& positions, bool first, F f) {
    bool is_x = true;
    for (double c : positions) {
        if (is_x == first) f(c);
        is_x = !is_x;
    }
}
}  // namespace

// Starting at 0 keeps the result at 0 or more. The label's width is taken as its character count /
// 3.4, so a label at x = 2 with 17 characters reaches 7.
double vlm_tpen_transition::posxmax() const {
    double m = 0;
    each_coordinate(positions, true, [&](double c) { m = std::max(m, c); });
    return std::max(m, x_receptivite + receptivite.size() / 3.4);
}

// The label is counted as 0.5 high.
double vlm_tpen_transition::posymax() const {
    double m = 0;
    each_coordinate(positions, false, [&](double c) { m = std::max(m, c); });
    return std::max(m, y_receptivite + 0.5);
}

// With no control points, the 1e12 start yields the label's own x.
double vlm_tpen_transition::posxmin() const {
    double m = 1e12;
    each_coordinate(positions, true, [&](double c) { m = std::min(m, c); });
    return std::min(m, x_receptivite);
}

double vlm_tpen_transition::posymin() const {
    double m = 1e12;
    each_coordinate(positions, false, [&](double c) { m = std::min(m, c); });
    return std::min(m, y_receptivite);
}

// Moves (x, y) a distance r along the line toward (xa, ya). Example: xa = ya = 0, r = 1, point
// (3,4): a = atan(4/3) and s = -1, giving (2.4, 3.2).
void frontieres_corrections(double xa, double ya, double r, double* x, double* y) {
    const double X = *x, Y = *y, tol = r / 20;
    // Within r/20 of the vertical or horizontal line through (xa, ya), the point snaps onto that
    // line. This avoids atan of a near-zero divisor. A point exactly at (xa, ya) ends r above it
    // in y.
    if (std::fabs(X - xa) < tol) {
        *x = xa;
        *y = Y > ya ? Y - r : Y + r;
        return;
    }
    if (std::fabs(Y - ya) < tol) {
        *x = X > xa ? X - r : X + r;
        *y = ya;
        return;
    }
    const double a = std::atan((Y - ya) / (X - xa));
    const double s = X > xa ? -1.0 : 1.0;
    *x = X + s * r * std::cos(a);
    *y = Y + s * r * std::sin(a);
}
