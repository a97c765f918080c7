// Graph queries, sub-charts and their extents, and the chart's extent.
#include <algorithm>
#include <functional>

#include "vlm_norm.h"

// Answers graph questions from the transitions' end-state indices and computes the bounding boxes
// of the sub-charts and the chart's extent. liste_etats_puits returns, in index order, the states
// that start no transition; a state whose only transition leads back to itself is therefore not a
// sink. The pre and post queries follow each state's lists of incoming and outgoing transitions to
// the state at the other end. The SC_ functions give one edge per sub-chart in the order of
// composantes, so their four lists line up entry by entry.
std::list<int> vlm_tpen_fichier::liste_etats_puits() const {
    const int n = nbr_etats();
    std::vector<char> leaves(n, 0);
    for (const vlm_tpen_transition& t : table_transitions)
        if (t.ident_etat_amont >= 0 && t.ident_etat_amont < n) leaves[t.ident_etat_amont] = 1;
    std::list<int> sinks;
    for (int s = 0; s < n; ++s)
        if (!leaves[s]) sinks.push_back(s);
    return sinks;
}

namespace {
// The state at the other end of each listed transition, in list order;
// transition and state indices outside their tables are skipped.
std::list<int> other_ends(const std::list<int>& listed,
                          const std::vector<vlm_tpen_transition>& transitions, int nb_etats,
                          int (vlm_tpen_transition::*end)() const) {
    std::list<int> states;
    for (int j : listed) {
        if (j < 0 || j >= static_cast<int>(transitions.size())) continue;
        const int s = (transitions[j].*end)();
        if (s >= 0 && s < nb_etats) states.push_back(s);
    }
    return states;
}
}  // namespace

// Gives the predecessors of s through its incoming transitions. Two transitions from the same
// state list that state twice, and an invalid s gives an empty list.
std::list<int> vlm_tpen_fichier::ident_etats_pre(int s) const {
    if (s < 0 || s >= nbr_etats()) return {};
    return other_ends(table_etats[s].transitions_pre, table_transitions, nbr_etats(),
                      &vlm_tpen_transition::mon_ident_etat_amont);
}

// Gives the successors of s through its outgoing transitions, with the same rules.
std::list<int> vlm_tpen_fichier::ident_etats_post(int s) const {
    if (s < 0 || s >= nbr_etats()) return {};
    return other_ends(table_etats[s].transitions_post, table_transitions, nbr_etats(),
                      &vlm_tpen_transition::mon_ident_etat_aval);
}

// Returns a copy of the k-th sub-chart's states, reached by walking the list. An invalid k gives
// an empty list.
std::list<int> vlm_tpen_fichier::SC_liste_etats(int k) const {
    if (k < 0 || k >= nombre_SC()) return {};
    return *std::next(composantes.begin(), k);
}

namespace {
// One edge of the sub-chart boxes: start from `init` and keep the better
// (by `better`) of each state's disc edge and each touching transition's
// extent, both pushed out by the margin.
std::list<double> sc_edge(const std::list<std::list<int>>& composantes,
                          const std::vector<vlm_tpen_etat>& states,
                          const std::vector<vlm_tpen_transition>& transitions, double init,
                          const std::function<bool(double, double)>& better,
                          const std::function<double(const vlm_tpen_etat&)>& state_edge,
                          const std::function<double(const vlm_tpen_transition&)>& trans_edge) {
    const int n = static_cast<int>(states.size());
    auto keep = [&](double& best, double v) {
        if (better(v, best)) best = v;
    };
    // Best transition extent touching each state, found in one pass.
    std::vector<double> touching(n, init);
    for (const vlm_tpen_transition& t : transitions) {
        const double v = trans_edge(t);
        for (int s : {t.mon_ident_etat_amont(), t.mon_ident_etat_aval()})
            if (s >= 0 && s < n) keep(touching[s], v);
    }
    std::list<double> edges;
    for (const std::list<int>& c : composantes) {
        // A component with no valid state keeps init: 0 for the maxima and far_away for the
        // minima.
        double best = init;
        for (int s : c) {
            if (s < 0 || s >= n) continue;
            keep(best, state_edge(states[s]));
            keep(best, touching[s]);
        }
        edges.push_back(best);
    }
    return edges;
}

// Space added around states and transitions on every side of a sub-chart box.
constexpr double margin = 0.5;
constexpr double far_away = 1e12;
const std::function<bool(double, double)> larger = std::greater<double>();
const std::function<bool(double, double)> smaller = std::less<double>();
}  // namespace

// Example: a state at x=10 of diameter 4 gives 12.5, and a touching transition with posxmax 13
// gives 13.5, so the box edge is 13.5. Because the search starts from 0, a sub-chart lying
// entirely at negative x still gets 0.
std::list<double> vlm_tpen_fichier::SC_xmax() const {
    return sc_edge(
        composantes, table_etats, table_transitions, 0, larger,
        [](const vlm_tpen_etat& e) { return e.ma_posx() + e.mon_diametre() / 2 + margin; },
        [](const vlm_tpen_transition& t) { return t.posxmax() + margin; });
}

std::list<double> vlm_tpen_fichier::SC_ymax() const {
    return sc_edge(
        composantes, table_etats, table_transitions, 0, larger,
        [](const vlm_tpen_etat& e) { return e.ma_posy() + e.mon_diametre() / 2 + margin; },
        [](const vlm_tpen_transition& t) { return t.posymax() + margin; });
}

std::list<double> vlm_tpen_fichier::SC_xmin() const {
    return sc_edge(
        composantes, table_etats, table_transitions, far_away, smaller,
        [](const vlm_tpen_etat& e) { return e.ma_posx() - e.mon_diametre() / 2 - margin; },
        [](const vlm_tpen_transition& t) { return t.posxmin() - margin; });
}

std::list<double> vlm_tpen_fichier::SC_ymin() const {
    return sc_edge(
        composantes, table_etats, table_transitions, far_away, smaller,
        [](const vlm_tpen_etat& e) { return e.ma_posy() - e.mon_diametre() / 2 - margin; },
        [](const vlm_tpen_transition& t) { return t.posymin() - margin; });
}

// Takes the largest state x, never below 0, and adds 10. State diameters and transitions are not
// counted.
double vlm_tpen_fichier::largueur_max() const {
    double x = 0;
    for (const vlm_tpen_etat& e : table_etats) x = std::max(x, e.ma_posx());
    return x + 10;
}

// Takes the largest state y, never below 0, with no added room, unlike the width.
double vlm_tpen_fichier::hauteur_max() const {
    double y = 0;
    for (const vlm_tpen_etat& e : table_etats) y = std::max(y, e.ma_posy());
    return y;
}
