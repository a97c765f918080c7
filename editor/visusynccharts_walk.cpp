#include "visusynccharts_walk.h"

#include <iterator>
#include <vector>

#include "visusynccharts.h"

namespace {
constexpr double tolerance = 5;
}  // namespace

visu_transition_walk::visu_transition_walk(visusynccharts& view, int t_, int model_kind,
                                           unsigned colour_)
    : v(view),
      t(t_),
      kind(model_kind),
      colour(colour_),
      ox(view.canvas_x() - view.hslide),
      oy(view.canvas_y() - view.vslide) {}

void visu_transition_walk::move_toward(point& p, const point& q, double r) {
    frontieres_corrections(q.x, q.y, r, &p.x, &p.y);
}

visu_transition_walk::point visu_transition_walk::centre(int s) const {
    const vlm_tpen_etat& e = v.table_etats[s];
    return {e.ma_posx() * v.scale, e.ma_posy() * v.scale};
}

double visu_transition_walk::radius(int s) const {
    return v.table_etats[s].mon_diametre() * v.scale / 2;
}

bool visu_transition_walk::segment(const point& a, const point& b) {
    if (testing_)
        return point_dans_segment(px_, py_, a.x + ox, a.y + oy, b.x + ox, b.y + oy, tolerance);
    v.sheet.ofl_line(visu_pixel(a.x + ox), visu_pixel(a.y + oy), visu_pixel(b.x + ox),
                     visu_pixel(b.y + oy), static_cast<int>(colour));
    return false;
}

void visu_transition_walk::decorate_source(point& prev, const point& cur) {
    const double s = v.scale;
    const double r = radius(src);
    const int type = v.table_transitions[t].mon_type_trans();
    if (testing_) {
        move_toward(prev, cur, r);
        return;
    }
    point a = centre(src);
    const double out = r + 0.4 * s;  // 0.4 unit outside the circle
    if (type == velmor::transition_strong && kind == velmor::model_synccharts) {
        move_toward(prev, cur, out);
        move_toward(a, cur, r + 0.2 * s);
        v.sheet.ofl_circbound(visu_pixel(a.x + ox - 0.2 * s), visu_pixel(a.y + oy - 0.2 * s),
                              visu_pixel(0.4 * s), VISU_RED);
    } else if (type == velmor::transition_termination) {
        move_toward(prev, cur, out);
        move_toward(a, cur, r);
        v.sheet.ofl_arrowbound(visu_pixel(a.x + ox - 0.4 * s), visu_pixel(a.y + oy - 0.4 * s),
                               visu_pixel(prev.x + ox - 0.4 * s), visu_pixel(prev.y + oy - 0.4 * s),
                               VISU_GREEN);
    } else if (type == velmor::transition_weak && kind == velmor::model_light_esterel) {
        move_toward(prev, cur, out);
        move_toward(a, cur, r);
        v.sheet.ofl_break_line(visu_pixel(a.x + ox), visu_pixel(a.y + oy), visu_pixel(prev.x + ox),
                               visu_pixel(prev.y + oy), VISU_BLACK);
    } else {
        move_toward(prev, cur, r);
    }
}

void visu_transition_walk::finish_target(const point& prev, point& cur) {
    const double s = v.scale;
    const double r = radius(tgt);
    if (testing_) {
        move_toward(cur, prev, r);
        return;
    }
    const int type = v.table_transitions[t].mon_type_trans();
    if (type == velmor::transition_suspend) {
        point a = cur;
        move_toward(cur, prev, r + 0.8);
        segment(prev, cur);
        move_toward(a, prev, r + 0.4);
        v.sheet.ofl_circbound(visu_pixel(a.x + ox - 0.2 * s), visu_pixel(a.y + oy - 0.2 * s),
                              visu_pixel(0.4 * s), VISU_YELLOW);
    } else {
        move_toward(cur, prev, r);
        v.sheet.ofl_drw_arrow_line(visu_pixel(prev.x + ox), visu_pixel(prev.y + oy),
                                   visu_pixel(cur.x + ox), visu_pixel(cur.y + oy), v.scale / 3, 0.3,
                                   static_cast<int>(colour));
    }
}

bool visu_transition_walk::walk(bool testing, double px, double py) {
    testing_ = testing;
    px_ = px;
    py_ = py;
    const vlm_tpen_transition& tr = v.table_transitions[t];
    const int n = v.nbr_etats();
    src = tr.mon_ident_etat_amont();
    tgt = tr.mon_ident_etat_aval();
    // An end naming no state of the table counts as no end.
    if (src >= n) src = -1;
    if (tgt >= n) tgt = -1;
    const bool initial = src < 0;

    std::vector<point> points;
    const std::list<double> flat = tr.liste_positions();
    for (auto it = flat.begin(); it != flat.end() && std::next(it) != flat.end();
         std::advance(it, 2))
        points.push_back({*it * v.scale, *std::next(it) * v.scale});

    auto next = points.begin();
    point cur;
    if (src >= 0)
        cur = centre(src);
    else if (next != points.end())
        cur = *next++;
    else if (tgt >= 0)
        cur = centre(tgt);
    else
        return false;

    bool first = true;
    point prev = cur;
    for (; next != points.end(); ++next) {
        prev = cur;
        cur = *next;
        if (first) {
            first = false;
            if (!initial) decorate_source(prev, cur);
        }
        if (segment(prev, cur)) return true;
    }
    if (tgt >= 0) {
        prev = cur;
        cur = centre(tgt);
    }
    if (first && !initial && tgt >= 0) decorate_source(prev, cur);
    if (tgt >= 0) {
        if (testing_) {
            finish_target(prev, cur);
            return segment(prev, cur);
        }
        finish_target(prev, cur);
    }
    return !testing_;
}
