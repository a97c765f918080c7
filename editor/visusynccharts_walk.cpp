/*
 * Walks one transition's path from its source state, or from its first control point, through its
 * stored control points to its target state, and hands each segment to a sink. walk resolves the
 * two ends and builds the scaled points. drawer turns segments into lines on the view's sheet,
 * adding end figures chosen by transition type and model kind. hit_test checks the pointer against
 * the bare segments. Both sinks read the src and tgt that walk sets, so they work only while walk
 * runs, which calls leave_source at most once before the first line, then line per segment, then
 * enter_target.
 */
#include "visusynccharts_walk.h"

#include <iterator>
#include <vector>

#include "visusynccharts.h"

namespace {
constexpr double tolerance = 5;
}  // namespace

// The canvas offset is fixed here, so a walker made before the sliders move draws and tests at the
// old position.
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

// Scaled model coordinates without the canvas offset: a state at (4, 2) with scale 30 gives (120,
// 60).
visu_transition_walk::point visu_transition_walk::centre(int s) const {
    const vlm_tpen_etat& e = v.table_etats[s];
    return {e.ma_posx() * v.scale, e.ma_posy() * v.scale};
}

double visu_transition_walk::radius(int s) const {
    return v.table_etats[s].mon_diametre() * v.scale / 2;
}

// Draws the path with its end figures.
class visu_transition_walk::drawer : public visu_transition_walk::sink {
public:
    explicit drawer(visu_transition_walk& w) : w(w) {}

    // Always false, so drawing never ends the walk early.
    bool line(const point& a, const point& b) override {
        w.v.sheet.ofl_line(visu_pixel(a.x + w.ox), visu_pixel(a.y + w.oy), visu_pixel(b.x + w.ox),
                           visu_pixel(b.y + w.oy), static_cast<int>(w.colour));
        return false;
    }

    void leave_source(point& prev, const point& cur) override {
        visusynccharts& v = w.v;
        const double ox = w.ox, oy = w.oy;
        const double s = v.scale;
        const double r = w.radius(w.src);
        const int type = v.table_transitions[w.t].mon_type_trans();
        point a = w.centre(w.src);
        const double out = r + 0.4 * s;  // 0.4 unit outside the circle
        // At scale 30 with radius 30, the line starts 42 from the centre and the red circle is
        // centred 36 out, spanning 30 to 42 between the state and the line.
        if (type == velmor::transition_strong && w.kind == velmor::model_synccharts) {
            move_toward(prev, cur, out);
            move_toward(a, cur, r + 0.2 * s);
            v.sheet.ofl_circbound(visu_pixel(a.x + ox - 0.2 * s), visu_pixel(a.y + oy - 0.2 * s),
                                  visu_pixel(0.4 * s), VISU_RED);
        } else if (type == velmor::transition_termination) {
            move_toward(prev, cur, out);
            move_toward(a, cur, r);
            v.sheet.ofl_arrowbound(visu_pixel(a.x + ox - 0.4 * s), visu_pixel(a.y + oy - 0.4 * s),
                                   visu_pixel(prev.x + ox - 0.4 * s),
                                   visu_pixel(prev.y + oy - 0.4 * s), VISU_GREEN);
        } else if (type == velmor::transition_weak && w.kind == velmor::model_light_esterel) {
            move_toward(prev, cur, out);
            move_toward(a, cur, r);
            v.sheet.ofl_break_line(visu_pixel(a.x + ox), visu_pixel(a.y + oy),
                                   visu_pixel(prev.x + ox), visu_pixel(prev.y + oy), VISU_BLACK);
        } else {
            // Any other case only moves the line's start onto the state's circle, with no figure.
            move_toward(prev, cur, r);
        }
    }

    void enter_target(const point& prev, point& cur) override {
        visusynccharts& v = w.v;
        const double ox = w.ox, oy = w.oy;
        const double s = v.scale;
        const double r = w.radius(w.tgt);
        const int type = v.table_transitions[w.t].mon_type_trans();
        // The suspend case draws its own last segment, stopping short of the circle, and puts a
        // yellow circle between that end and the state; other types end in an arrow whose head
        // size is scale / 3.
        if (type == velmor::transition_suspend) {
            point a = cur;
            move_toward(cur, prev, r + 0.8);
            line(prev, cur);
            move_toward(a, prev, r + 0.4);
            v.sheet.ofl_circbound(visu_pixel(a.x + ox - 0.2 * s), visu_pixel(a.y + oy - 0.2 * s),
                                  visu_pixel(0.4 * s), VISU_YELLOW);
        } else {
            move_toward(cur, prev, r);
            v.sheet.ofl_drw_arrow_line(visu_pixel(prev.x + ox), visu_pixel(prev.y + oy),
                                       visu_pixel(cur.x + ox), visu_pixel(cur.y + oy), v.scale / 3,
                                       0.3, static_cast<int>(w.colour));
        }
    }

private:
    visu_transition_walk& w;
};

// Tests the pointer against the bare path: the segments end on the state
// circles, whatever figure a drawing adds there.
class visu_transition_walk::hit_test : public visu_transition_walk::sink {
public:
    hit_test(visu_transition_walk& w, double x, double y) : w(w), x(x), y(y) {}

    // Once a segment is hit the flag stays true and the true return stops walk at once.
    bool line(const point& a, const point& b) override {
        hit = hit ||
              point_dans_segment(x, y, a.x + w.ox, a.y + w.oy, b.x + w.ox, b.y + w.oy, tolerance);
        return hit;
    }
    void leave_source(point& prev, const point& cur) override {
        move_toward(prev, cur, w.radius(w.src));
    }
    // walk hands over the last segment only here, so it must be tested here too.
    void enter_target(const point& prev, point& cur) override {
        move_toward(cur, prev, w.radius(w.tgt));
        line(prev, cur);
    }

    bool hit = false;

private:
    visu_transition_walk& w;
    double x, y;
};

bool visu_transition_walk::draw() {
    drawer out(*this);
    return walk(out);
}

bool visu_transition_walk::hits(double x, double y) {
    hit_test out(*this, x, y);
    // walk's result is ignored: it returns true both on an early stop and on a full walk.
    walk(out);
    return out.hit;
}

bool visu_transition_walk::walk(sink& out) {
    const vlm_tpen_transition& tr = v.table_transitions[t];
    const int n = v.nbr_etats();
    src = tr.mon_ident_etat_amont();
    tgt = tr.mon_ident_etat_aval();
    // An end naming no state of the table counts as no end.
    if (src >= n) src = velmor::no_state;
    if (tgt >= n) tgt = velmor::no_state;
    // With no source, no leave_source is called and the path begins at the first control point.
    const bool initial = src < 0;

    std::vector<point> points;
    // Values are taken as x, y pairs; an odd last one is dropped: {1, 2, 3, 4, 5} at scale 10
    // gives (10, 20) and (30, 40).
    const std::list<double> flat = tr.liste_positions();
    for (auto it = flat.begin(); it != flat.end() && std::next(it) != flat.end();
         std::advance(it, 2))
        points.push_back({*it * v.scale, *std::next(it) * v.scale});

    auto next = points.begin();
    point cur;
    // A start that comes from the control points is consumed, so the loop begins at the second
    // point; with neither source nor points the path starts at the target's centre.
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
    // leave_source runs on the first segment before its line, so it can move prev off the source
    // circle.
    for (; next != points.end(); ++next) {
        prev = cur;
        cur = *next;
        if (first) {
            first = false;
            if (!initial) out.leave_source(prev, cur);
        }
        if (out.line(prev, cur)) return true;
    }
    if (tgt >= 0) {
        prev = cur;
        cur = centre(tgt);
    }
    // With no control points the only segment runs from source to target, so the source end is
    // handled here.
    if (first && !initial && tgt >= 0) out.leave_source(prev, cur);
    // Without a target, the path stops at the last control point with no end figure.
    if (tgt >= 0) out.enter_target(prev, cur);
    return true;
}
