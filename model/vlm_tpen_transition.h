// A transition of a chart: source and target are state indices (no_state: none;
// a transition without source is an initial transition).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <list>
#include <vector>

#include "Stringpp.h"
#include "chart_kinds.h"

class vlm_tpen_etat;

// Kinds: the transition_* values, transition_strong by default.
// Priority: priority_none (by default), 1..10, priority_default.
class vlm_tpen_transition {
public:
    vlm_tpen_transition() = default;
    vlm_tpen_transition(int source, int target, double label_x, double label_y);
    // Mouse editing: kind, control points and label position; no actions.
    vlm_tpen_transition(int source, int target, int kind, const std::list<double>& points,
                        double label_x, double label_y);
    // Reader: every field from the pointed values; a null pointer keeps the default.
    vlm_tpen_transition(int source, int target, int kind, const std::list<double>* points,
                        const double* label_x, const double* label_y, int priority,
                        const String* condition, const std::list<int>* actions);
    // Every field but the control points, which stay empty.
    vlm_tpen_transition(int source, int target, int kind, double label_x, double label_y,
                        int priority, const String& condition, const std::list<int>& actions);
    vlm_tpen_transition(const vlm_tpen_transition&) = default;
    vlm_tpen_transition& operator=(const vlm_tpen_transition&) = default;
    vlm_tpen_transition(vlm_tpen_transition&&) noexcept = default;
    vlm_tpen_transition& operator=(vlm_tpen_transition&&) noexcept = default;

    int mon_type_trans() const { return type_trans; }
    void modif_type_trans(int k) { type_trans = k; }
    int ma_priorite() const { return priorite; }
    void modif_priorite(int p) { priorite = p; }

    String ma_receptivite() const { return receptivite; }
    void modif_receptivite(const String& c) { receptivite = c; }
    double posx_receptivite() const { return x_receptivite; }
    double posy_receptivite() const { return y_receptivite; }
    void modif_coords_condition(double x, double y) {
        x_receptivite = x;
        y_receptivite = y;
    }
    // 1 when the condition holds '/', else 2 when its '(' and ')' counts
    // differ, else 0.
    int test_syntaxe_receptivite() const;

    int mon_ident_etat_amont() const { return ident_etat_amont; }
    int mon_ident_etat_aval() const { return ident_etat_aval; }
    void modif_ident_etat_amont(int s) { ident_etat_amont = s; }
    void modif_ident_etat_aval(int s) { ident_etat_aval = s; }
    bool est_initiale() const { return ident_etat_amont == velmor::no_state; }
    // Adds delta to source and target, each unless it is no_state.
    void translate_ident_etats(int delta);

    std::list<int> mes_actions() const { return actions; }
    void modif_actions(const std::list<int>& a) { actions = a; }
    void add_actions(const std::list<int>& a);  // appends each, in order
    // Every entry equal to old_a becomes new_a; the order is kept.
    void replace_action(int old_a, int new_a);
    bool existe_action(int a) const;
    // True when a listed action has that text in the table (entries outside
    // the table are skipped); writes nothing.
    bool existe_action(const std::vector<String>& table, const String& text) const;
    void translate_ident_actions(int delta);  // order kept

    // Control points stored flat: x0, y0, x1, y1, ...
    std::list<double> liste_positions() const { return positions; }
    // Appends only while the transition has fewer than two points.
    void add_point(double x, double y);
    // Sets point k (0-based); a missing point changes nothing and writes two
    // lines on stderr.
    void modif_coords_point(int k, double x, double y);
    void modif_coords_premier_point(double dx, double dy);  // moves the first point
    void modif_coords_dernier_point(double dx, double dy);  // moves the last point
    // Moves every point and the condition label by (dx, dy).
    void translation_points(double dx, double dy);
    // Spreads the points evenly on the segment between the centres of the
    // source and target states and puts the label near its middle; does
    // nothing when either index is not a state of the table.
    void aligne_points(const std::vector<vlm_tpen_etat>& states);

    // Extent of the points and the condition label (sub-chart boxes).
    double posxmax() const;  // >= 0; label counts condition length / 3.4
    double posymax() const;  // >= 0; label counts +0.5
    double posxmin() const;  // <= 1e12
    double posymin() const;  // <= 1e12

    // ---- model-file writer (defined in model/ by the model-file code) ----
    // One "Transition:" item; " Type: " is written for Light Esterel and
    // SyncCharts charts.
    std::ostream& put_vlm(std::ostream& os, int model_kind) const;
    // ---- end model-file writer ----

    // ---- exports (defined in the velmor_generators library) ----
    // One transition line of the Light Esterel automaton, no line end.
    std::ostream& put_le(std::ostream& os, const std::vector<vlm_tpen_etat>& states,
                         const std::vector<String>& actions) const;
    // The xfig objects of the transition; the last line is left open.
    std::ostream& put_xfig(std::ostream& os, const std::vector<vlm_tpen_etat>& states,
                           const std::vector<String>& actions) const;
    // ---- end exports ----

private:
    friend class vlm_tpen_fichier;

    int32_t type_trans = velmor::transition_strong;
    int32_t priorite = velmor::priority_none;
    String receptivite;
    double x_receptivite = 0;
    double y_receptivite = 0;
    std::list<double> positions;
    std::list<int> actions;
    int32_t ident_etat_amont = velmor::no_state;
    int32_t ident_etat_aval = velmor::no_state;
};

// Moves (*x, *y), the centre of a circle of radius r, onto that circle in
// the direction of (xa, ya); nearly aligned points snap to xa or ya.
void frontieres_corrections(double xa, double ya, double r, double* x, double* y);
