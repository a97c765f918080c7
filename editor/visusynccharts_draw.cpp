// Drawing the chart: full redraw, single elements in a given colour, and
// the sub-chart boxes. Every figure goes through the clip sheet.
#include <FL/Enumerations.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <iterator>

#include "visusynccharts.h"
#include "visusynccharts_area.h"
#include "visusynccharts_walk.h"

namespace {
// Alignments for ofl_drw_String: centred for state and run names, left for action lines and
// transition labels.
constexpr unsigned align_center = FL_ALIGN_CENTER;
constexpr unsigned align_left = FL_ALIGN_LEFT;
}  // namespace

// Every drawing method tests this first, so with no window, or a hidden one, and no offscreen
// target they draw nothing.
bool visusynccharts::can_draw() const { return offscreen || (window && window->shown()); }

void visusynccharts::xforms_draw() {
    if (!begin_drawing()) return;
    OFL_drawing& out = sheet.drawing();
    out.color(background);
    out.rectf(canvas_x(), canvas_y(), canvas_w(), canvas_h());
    sheet.resize(canvas_x(), canvas_y(), canvas_w(), canvas_h());
    // A null filter draws every item.
    draw_items(nullptr);
}

// The filtered and full passes draw in the same order, so items that overlap stack the same way:
// states with their actions, then transitions over them, then sub-chart boxes.
void visusynccharts::draw_items(const visu_area* only) {
    for (int i = 0; i < nbr_etats(); ++i) {
        if (only && !only->meets(state_area(i))) continue;
        step_xforms_draw(i, VISU_WHITE);
        actions_xforms_draw(i, VISU_WHITE);
    }
    const int kind = mon_modele();
    for (int t = 0; t < nbr_transitions(); ++t)
        if (!only || only->meets(transition_area(t))) trans_xforms_draw(t, kind, VISU_BLACK);
    // Sub-chart boxes are drawn only for model kinds from parallel_automata to synccharts
    // inclusive.
    if (kind < velmor::model_parallel_automata || kind > velmor::model_synccharts) return;
    const std::list<double> xmin = SC_xmin(), ymin = SC_ymin(), xmax = SC_xmax(), ymax = SC_ymax();
    auto a = xmin.begin(), b = ymin.begin(), c = xmax.begin(), d = ymax.begin();
    // The four lists are walked together and the walk stops at the shortest, so unmatched trailing
    // values are ignored.
    for (; a != xmin.end() && b != ymin.end() && c != xmax.end() && d != ymax.end();
         ++a, ++b, ++c, ++d) {
        const int x0 = visu_pixel(model_to_pixel_x(*a)), y0 = visu_pixel(model_to_pixel_y(*b));
        const int x1 = visu_pixel(model_to_pixel_x(*c)), y1 = visu_pixel(model_to_pixel_y(*d));
        // The box is ordered by min/max and widened by one pixel on each side, so a dashed edge
        // lying on the area's border still counts as meeting it.
        if (only && !only->meets(visu_area{std::min(x0, x1) - 1.0, std::min(y0, y1) - 1.0,
                                           std::max(x0, x1) + 1.0, std::max(y0, y1) + 1.0}))
            continue;
        sheet.ofl_dash_line(x0, y0, x1, y0, VISU_BLACK);
        sheet.ofl_dash_line(x1, y0, x1, y1, VISU_BLACK);
        sheet.ofl_dash_line(x1, y1, x0, y1, VISU_BLACK);
        sheet.ofl_dash_line(x0, y1, x0, y0, VISU_BLACK);
    }
}

void visusynccharts::step_xforms_draw(int i, unsigned int fill) {
    if (!valid_state(i) || !can_draw()) return;
    const vlm_tpen_etat& e = table_etats[i];
    const double cx = model_to_pixel_x(e.ma_posx()), cy = model_to_pixel_y(e.ma_posy());
    const double D = e.mon_diametre() * scale;
    const int left = visu_pixel(cx - D / 2), top = visu_pixel(cy - D / 2), d = visu_pixel(D);
    sheet.ofl_circbound(left, top, d, fill);
    // A final state gets an inner circle inset by D/8 with diameter 3D/4: with D = 40, an inset of
    // 5 pixels and a diameter of 30.
    if (e.mon_type() == velmor::state_final)
        sheet.ofl_circ(visu_pixel(cx - D / 2 + D / 8), visu_pixel(cy - D / 2 + D / 8),
                       visu_pixel(D - D / 4), VISU_BLACK);
    const int size = scale2font_size(scale);
    if (size <= 0) return;
    const String name = e.mon_nom();
    if (!name.empty())
        sheet.ofl_drw_String(align_center, left, visu_pixel(cy - 5 * D / 4), d, d, VISU_BLACK,
                             VISU_FONT_FACE, size, name);
    const int run = e.mon_ident_run();
    if (run >= 0 && run < nbr_progs_externes())
        sheet.ofl_drw_String(align_center, left, top, d, d, VISU_BLACK, VISU_FONT_FACE, size,
                             table_progs_externes[run].nom_module());
}

void visusynccharts::step_xforms_undraw(int i) {
    if (!valid_state(i) || !can_draw()) return;
    const vlm_tpen_etat& e = table_etats[i];
    const double cx = model_to_pixel_x(e.ma_posx()), cy = model_to_pixel_y(e.ma_posy());
    const double D = e.mon_diametre() * scale;
    const int left = visu_pixel(cx - D / 2);
    // Filling with a diameter of D + D/16 covers the outline as well. The name is then drawn again
    // in the background colour.
    sheet.ofl_circf(left, visu_pixel(cy - D / 2), visu_pixel(D + D / 16), background);
    const int size = scale2font_size(scale);
    const String name = e.mon_nom();
    if (size > 0 && !name.empty())
        sheet.ofl_drw_String(align_center, left, visu_pixel(cy - 5 * D / 4), visu_pixel(D),
                             visu_pixel(D), background, VISU_FONT_FACE, size, name);
}

void visusynccharts::draw_actions(int i, unsigned colour, int shift) {
    if (!valid_state(i) || !can_draw()) return;
    const int size = scale2font_size(scale);
    const vlm_tpen_etat& e = table_etats[i];
    const double ox = canvas_x() - hslide, oy = canvas_y() - vslide;
    double k = 0;
    // shift moves every line right by that many pixels. k advances for each entry, even a skipped
    // one.
    for (int a : e.mes_actions()) {
        if (size > 0 && a >= 0 && a < nbr_actions()) {
            const int x = visu_pixel((e.ma_posx() + 0.75 * e.mon_diametre()) * scale + ox) + shift;
            const int y = visu_pixel((e.ma_posy() + k) * scale + oy - scale / 2);
            sheet.ofl_drw_String(align_left, x, y, 2 * scale + scale / 2, scale, colour,
                                 VISU_FONT_FACE, size, table_actions[a]);
        }
        k += 0.5;
    }
}

// The fill argument is ignored and actions are always black.
void visusynccharts::actions_xforms_draw(int i, unsigned int) { draw_actions(i, VISU_BLACK, 0); }

void visusynccharts::actions_xforms_undraw(int i) { draw_actions(i, background, scale / 2); }

void visusynccharts::trans_xforms_draw(int t, int model_kind, unsigned int colour) {
    if (!valid_transition(t) || !can_draw()) return;
    visu_transition_walk walk(*this, t, model_kind, colour);
    // The label is drawn only when walk.draw() returns true.
    if (walk.draw()) cond_trans_xforms_draw(t, colour);
}

void visusynccharts::trans_xforms_undraw(int t, int model_kind) {
    // Handles are erased before the path.
    transp_xforms_draw(t, background);
    trans_xforms_draw(t, model_kind, background);
}

// Priority 2, receptivity "a" and actions named X and Y give "<2> a/X,Y". An unknown first action
// drops the "/" as well, so [-1, Y] gives "a,Y". A later unknown one leaves a bare comma.
String visusynccharts::label_text(int t) const {
    if (!valid_transition(t)) return String();
    const vlm_tpen_transition& tr = table_transitions[t];
    String text;
    const int p = tr.ma_priorite();
    if (p == velmor::priority_default)
        text = "<other> ";
    else if (p != velmor::priority_none)
        text = "<" + std::to_string(p) + "> ";
    text += tr.ma_receptivite();
    bool first = true;
    for (int a : tr.mes_actions()) {
        const bool known = a >= 0 && a < nbr_actions();
        if (first) {
            if (known) text += "/" + table_actions[a];
            first = false;
        } else {
            text += ",";
            if (known) text += table_actions[a];
        }
    }
    return text;
}

void visusynccharts::cond_trans_xforms_draw(int t, unsigned int colour) {
    if (!valid_transition(t) || !can_draw()) return;
    const vlm_tpen_transition& tr = table_transitions[t];
    // Neither end state set (both ids negative) means no label.
    if (tr.mon_ident_etat_amont() < 0 && tr.mon_ident_etat_aval() < 0) return;
    const int size = scale2font_size(scale);
    if (size <= 0) return;
    sheet.ofl_drw_String(align_left, visu_pixel(model_to_pixel_x(tr.posx_receptivite())),
                         visu_pixel(model_to_pixel_y(tr.posy_receptivite())), 10 * scale, scale,
                         colour, VISU_FONT_FACE, size, label_text(t));
}

void visusynccharts::cond_trans_xforms_undraw(int t) { cond_trans_xforms_draw(t, background); }

void visusynccharts::transp_xforms_draw(int t, unsigned int colour) {
    if (!valid_transition(t) || !can_draw()) return;
    const std::list<double> p = table_transitions[t].liste_positions();
    for (auto it = p.begin(); it != p.end() && std::next(it) != p.end(); std::advance(it, 2)) {
        const double u = *it, v = *std::next(it);
        // Each point gets a 5 x 5 square starting 2 pixels up and left of it, so the point sits in
        // the middle. A trailing odd value is ignored.
        sheet.ofl_rect(visu_pixel(model_to_pixel_x(u) - 2), visu_pixel(model_to_pixel_y(v) - 2), 5,
                       5, colour);
    }
}
