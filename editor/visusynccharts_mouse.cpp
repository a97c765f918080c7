// Mouse editing: the highlight follows the pointer; presses, releases and
// drags edit the chart in the current mode (Ins, Edit, Mov, Del).
#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <unordered_set>
#include <vector>

#include "visusynccharts.h"

namespace {
// A position the mouse gives, in model units, kept right of and below the
// chart's origin: the scroll offsets never go below 0, so nothing placed
// above or left of it could be seen or reached again.
double placed(double v) { return std::max(v, 0.0); }

struct model_point {
    double x, y;
};
// The exact model point of a window position, and the one snapped to whole
// units, both placed.
model_point exact(const visusynccharts& v, int x, int y) {
    return {placed(v.pixel_to_model_x(x)), placed(v.pixel_to_model_y(y))};
}
model_point snapped(const visusynccharts& v, int x, int y) {
    return {placed(v.pixel_to_snapped_x(x)), placed(v.pixel_to_snapped_y(y))};
}
}  // namespace

void visusynccharts::highlight_states_then_transitions(int x, int y) {
    for (int i = 0; i < nbr_etats(); ++i)
        if (step_xforms_highlight(i, x, y)) {
            highlight_kind = ITEM_STATE;
            highlight_index = i;
        }
    for (int t = 0; t < nbr_transitions(); ++t)
        if (trans_xforms_highlight(t, x, y)) {
            highlight_kind = ITEM_TRANSITION;
            highlight_index = t;
        }
}

void visusynccharts::motion(int x, int y) {
    pointer_x = x;
    pointer_y = y;
    if (mon_modele() == velmor::model_none) return;
    begin_drawing();
    xforms_unhighlight();
    // The last hit wins: a transition over a state over a label.
    for (int t = 0; t < nbr_transitions(); ++t)
        if (cond_trans_xforms_highlight(t, x, y)) {
            highlight_kind = ITEM_LABEL;
            highlight_index = t;
        }
    highlight_states_then_transitions(x, y);
}

void visusynccharts::push(int x, int y) {
    // The toolkit hands a movement over after the press that came with it:
    // the press takes the item under its own position, not the one a
    // previous movement left highlighted.
    motion(x, y);
    if (!correct_initialisation()) return;
    press_x = x;
    press_y = y;
    const int i = highlight_index;
    switch (mode) {
        case MODE_INS:
            press_kind = highlight_kind == ITEM_STATE || highlight_kind == ITEM_TRANSITION
                             ? highlight_kind
                             : ITEM_NONE;
            press_index = i;
            break;
        case MODE_EDIT:
            if (highlight_kind == ITEM_STATE) {
                if (edit_state_dialog(i)) xforms_draw();
            } else if (highlight_kind == ITEM_TRANSITION) {
                if (edit_transition_dialog(i)) xforms_redraw(scale);
            }
            break;
        case MODE_DEL:
            if (highlight_kind == ITEM_STATE && valid_state(i))
                sup_etat(i);
            else if (highlight_kind == ITEM_TRANSITION && valid_transition(i))
                sup_transition(i);
            highlight_kind = ITEM_NONE;
            xforms_redraw(scale);
            break;
        default:  // Mov, or no mode after a Load
            break;
    }
}

void visusynccharts::drag(int x, int y, int, int) {
    pointer_x = x;
    pointer_y = y;
    if (mon_modele() == velmor::model_none) return;
    const int kind = mon_modele();
    const int i = highlight_index;
    const int h = scale / 2;
    if (mode == MODE_INS) {
        begin_drawing();
        xforms_unhighlight();
        // Labels are not tested: a release over one counts as empty canvas.
        highlight_states_then_transitions(x, y);
    } else if (mode == MODE_MOV) {
        begin_drawing();
        if (highlight_kind == ITEM_TRANSITION && valid_transition(i)) {
            trans_xforms_undraw(i, kind);
            trans_xforms_move(i, x - h, y - h);
            trans_xforms_draw(i, kind, VISU_RED);
        } else if (highlight_kind == ITEM_LABEL && valid_transition(i)) {
            cond_trans_xforms_undraw(i);
            cond_trans_xforms_move(i, x - h, y - h);
            cond_trans_xforms_draw(i, VISU_RED);
        } else if (highlight_kind == ITEM_STATE && valid_state(i)) {
            step_xforms_undraw(i);
            step_xforms_move(i, x, y);
            step_xforms_draw(i, VISU_RED);
        }
    }
}

void visusynccharts::step_xforms_move(int i, int x, int y) {
    if (!valid_state(i)) return;
    vlm_tpen_etat& e = table_etats[i];
    const model_point n = snapped(*this, x, y);
    const double dx = n.x - e.ma_posx(), dy = n.y - e.ma_posy();
    e.change_ma_posx(n.x);
    e.change_ma_posy(n.y);
    // Self-loops and initial transitions travel with their state.
    for (vlm_tpen_transition& t : table_transitions) {
        const int src = t.mon_ident_etat_amont(), tgt = t.mon_ident_etat_aval();
        if (tgt == i && (src == i || src == velmor::no_state)) t.translation_points(dx, dy);
    }
}

void visusynccharts::trans_xforms_move(int t, int x, int y) {
    if (!valid_transition(t)) return;
    const model_point pointer = exact(*this, x + scale / 2, y + scale / 2);
    const double px = pointer.x, py = pointer.y;
    const std::list<double> flat = table_transitions[t].liste_positions();
    std::vector<double> p(flat.begin(), flat.end());
    int nearest = -1;
    double best = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k + 1 < p.size(); k += 2) {
        const double d = std::hypot(p[k] - px, p[k + 1] - py);
        if (nearest < 0 || d < best) {
            best = d;
            nearest = static_cast<int>(k / 2);
        }
    }
    if (nearest >= 0) table_transitions[t].modif_coords_point(nearest, px, py);
}

void visusynccharts::cond_trans_xforms_move(int t, int x, int y) {
    if (!valid_transition(t)) return;
    const model_point p = exact(*this, x, y);
    table_transitions[t].modif_coords_condition(p.x, p.y);
}

void visusynccharts::new_state(int x, int y) {
    // The counter goes past the labels in use (a Load starts it at the
    // number of states, which a deleted state leaves below the last label).
    std::unordered_set<String> used;
    for (const vlm_tpen_etat& e : table_etats) used.insert(e.mon_nom());
    const String prefix = mon_modele() == velmor::model_synccharts ? "star" : "state";
    while (used.count(prefix + std::to_string(state_counter))) ++state_counter;
    const String label = prefix + std::to_string(state_counter);
    const model_point p = snapped(*this, x, y);
    add_fin_etat(
        vlm_tpen_etat(velmor::state_normal, &label, p.x, p.y, vlm_run_instance(), nullptr));
    ++state_counter;
}

void visusynccharts::release(int x, int y) {
    if (mon_modele() == velmor::model_none) return;
    // The toolkit may hand the last movement over with the release, or not
    // at all: a release where no movement was seen does first what that
    // movement's drag does, so it ends on the item under its own position
    // (Ins) and puts the moved item there (Mov). A click that did not move
    // keeps the press's item, a label included.
    if (x != pointer_x || y != pointer_y) drag(x, y, 0, 0);  // (the differences are not used)
    if (mode == MODE_MOV || mode == MODE_DEL) {
        xforms_draw();
        return;
    }
    if (mode != MODE_INS) return;
    const int H = highlight_index, P = press_index;
    // A transition label half a unit right of and below the middle of two points.
    auto label_between = [](double ax, double ay, double bx, double by) {
        return std::pair<double, double>((ax + bx) / 2 + 0.5, (ay + by) / 2 + 0.5);
    };
    switch (highlight_kind) {
        case ITEM_STATE:
            if (press_kind == ITEM_TRANSITION) {
                user.message("STAR to TRANSITION", "FORBIDDEN", "");
            } else if (valid_state(H)) {
                const vlm_tpen_etat& h = table_etats[H];
                const double xh = h.ma_posx(), yh = h.ma_posy();
                if (press_kind == ITEM_STATE && P == H) {
                    add_fin_transition(vlm_tpen_transition(P, H, velmor::transition_strong,
                                                           {xh + 1, yh + 1, xh + 1, yh - 1}, xh + 1,
                                                           yh));
                    homogenise_boucles_etat(H);
                    xforms_draw();
                } else if (press_kind == ITEM_STATE && valid_state(P)) {
                    const vlm_tpen_etat& p = table_etats[P];
                    const auto l = label_between(p.ma_posx(), p.ma_posy(), xh, yh);
                    add_fin_transition(vlm_tpen_transition(P, H, velmor::transition_strong, {},
                                                           l.first, l.second));
                    xforms_draw();
                } else if (press_kind == ITEM_NONE) {
                    const model_point p = exact(*this, press_x, press_y);
                    const auto l = label_between(p.x, p.y, xh, yh);
                    add_fin_transition(vlm_tpen_transition(velmor::no_state, H,
                                                           velmor::transition_strong, {p.x, p.y},
                                                           l.first, l.second));
                    xforms_draw();
                }
            }
            press_kind = ITEM_NONE;
            break;
        case ITEM_TRANSITION:
            if (press_kind == ITEM_TRANSITION) {
                if (P == H && valid_transition(H)) {
                    const int kind = mon_modele();
                    // Another window may have been drawn since the pointer last
                    // moved; this drawing is for the canvas.
                    begin_drawing();
                    trans_xforms_draw(H, kind, background);
                    const model_point p = exact(*this, x, y);
                    table_transitions[H].add_point(p.x, p.y);
                    trans_xforms_draw(H, kind, VISU_RED);
                }
            } else {
                if (press_kind == ITEM_STATE) user.message("TRANSITION to STAR", "FORBIDDEN", "");
                press_kind = ITEM_NONE;
            }
            break;
        case ITEM_NONE:
            if (press_kind == ITEM_NONE) {
                new_state(x, y);
                xforms_draw();
            } else if (press_kind == ITEM_STATE) {
                if (mon_modele() == velmor::model_light_esterel && valid_state(P)) {
                    const vlm_tpen_etat& s = table_etats[P];
                    const model_point p = exact(*this, x, y);
                    const auto l = label_between(p.x, p.y, s.ma_posx(), s.ma_posy());
                    add_fin_transition(vlm_tpen_transition(P, velmor::no_state,
                                                           velmor::transition_weak, {p.x, p.y},
                                                           l.first, l.second));
                }
                xforms_draw();
                press_kind = ITEM_NONE;
            }
            break;
        default:  // a label: nothing
            break;
    }
}
