// The areas the chart's items cover, and the repaint of one area.
#include "visusynccharts_area.h"

#include <algorithm>
#include <cmath>

#include "visusynccharts.h"

namespace {

// The smaller / larger of two coordinates; a coordinate that is not a
// number stays one.
double lower(double a, double b) { return b < a || b != b ? b : a; }
// Both helpers start from the default area's infinities: upper(-inf, 5) gives 5 and lower(inf, 3)
// gives 3, so adding the first box to a default area yields exactly that box.
double upper(double a, double b) { return b > a || b != b ? b : a; }

// Anti-aliased edges and outlines reach a pixel or two beyond their figure.
constexpr double edge = 2;

}  // namespace

// Adding an area whose coordinates are numbers but which is empty changes nothing, so the infinite
// bounds of a default area never widen this one. An area with a coordinate that is not a number
// does pass, and lower/upper carry that coordinate into this area.
void visu_area::add(const visu_area& o) {
    if (o.known() && o.empty()) return;
    x0 = lower(x0, o.x0);
    y0 = lower(y0, o.y0);
    x1 = upper(x1, o.x1);
    y1 = upper(y1, o.y1);
}

visu_area visu_text_area(const String& text, int size, double x, double y, double w, double h,
                         bool centred) {
    double glyphs = 0, lines = 1;
    // Counts bytes, not characters: each byte of a multi-byte character falls into the last branch
    // and counts as one glyph, which only widens the bound.
    for (unsigned char c : text) {
        if (c == '\n')
            ++lines;
        else if (c == '\t')
            glyphs += 8;
        else if (c < 0x20 || c == 0x7f || c == '@')
            glyphs += 2;
        else
            ++glyphs;
    }
    // Glyphs are summed over all lines, not taken from the longest one. For example, "ab\ncd" at
    // size 10 gives 4 glyphs and 2 lines, so tw = max(w, 50) and th = max(h, 30).
    const double tw = std::max(w, glyphs * size * 1.25), th = std::max(h, lines * size * 1.5);
    // Centred text spreads equally on both sides of the box: with w = 20 and tw = 50, left = x +
    // 10 - 25 = x - 15. Left-aligned text only grows to the right.
    const double left = centred ? x + w / 2 - tw / 2 : x;
    return visu_area::box(left, y + h / 2 - th / 2, tw, th).grown(edge);
}

// Repeats the geometry of step_xforms_draw and draw_actions, with the same visu_pixel rounding, so
// the area matches the pixels drawn. An invalid index gives a default area, which redraw_area
// skips.
visu_area visusynccharts::state_area(int i) const {
    if (!valid_state(i)) return {};
    const vlm_tpen_etat& e = table_etats[i];
    const double cx = model_to_pixel_x(e.ma_posx()), cy = model_to_pixel_y(e.ma_posy());
    const double D = e.mon_diametre() * scale;
    const int left = visu_pixel(cx - D / 2), top = visu_pixel(cy - D / 2), d = visu_pixel(D);
    visu_area a = visu_area::box(left, top, d, d).grown(edge);
    const int size = scale2font_size(scale);
    if (size <= 0) return a;
    // The name box starts a quarter diameter above the circle. With D = 40 its top is cy - 50, so
    // it sits centred on cy - 30.
    a.add(visu_text_area(e.mon_nom(), size, left, visu_pixel(cy - 5 * D / 4), d, d, true));
    const int run = e.mon_ident_run();
    if (run >= 0 && run < nbr_progs_externes())
        a.add(visu_text_area(table_progs_externes[run].nom_module(), size, left, top, d, d, true));
    // Action lines start three quarters of a diameter right of the centre. k moves down half a
    // unit for every listed action, valid or not, so the rows match draw_actions.
    const double ox = canvas_x() - hslide, oy = canvas_y() - vslide;
    double k = 0;
    for (int n : e.mes_actions()) {
        if (n >= 0 && n < nbr_actions())
            a.add(visu_text_area(table_actions[n], size,
                                 visu_pixel((e.ma_posx() + 0.75 * e.mon_diametre()) * scale + ox),
                                 visu_pixel((e.ma_posy() + k) * scale + oy - scale / 2),
                                 2 * scale + scale / 2, scale, false));
        k += 0.5;
    }
    return a;
}

visu_area visusynccharts::transition_area(int t) const {
    if (!valid_transition(t)) return {};
    const vlm_tpen_transition& tr = table_transitions[t];
    int src = tr.mon_ident_etat_amont(), tgt = tr.mon_ident_etat_aval();
    if (!valid_state(src)) src = velmor::no_state;
    if (!valid_state(tgt)) tgt = velmor::no_state;
    // Every line, figure and handle lies within a state's radius and a
    // scale unit of the centres and control points the path runs through.
    visu_area path;
    // Holds the largest radius of the two end states, in pixels.
    double reach = 0;
    auto through = [&](double u, double v) {
        const double x = model_to_pixel_x(u), y = model_to_pixel_y(v);
        path.add({x, y, x, y});
    };
    for (int s : {src, tgt})
        if (s >= 0) {
            through(table_etats[s].ma_posx(), table_etats[s].ma_posy());
            reach = upper(reach, std::fabs(table_etats[s].mon_diametre() * scale / 2));
        }
    // Positions are flat x, y pairs, and a trailing odd value is ignored.
    const std::list<double> p = tr.liste_positions();
    for (auto it = p.begin(); it != p.end() && std::next(it) != p.end(); std::advance(it, 2))
        through(*it, *std::next(it));
    // No valid end state and no point leaves the area known but empty.
    if (path.known() && path.empty()) return {};  // nothing drawn, not even the label
    // With scale 20 and an end state of diameter 2, reach is 20, so the margin is 20 + 20 + 2 + 3
    // = 45 pixels around the path's bounding box.
    visu_area a = path.grown(reach + scale + edge + 3);
    a.add(label_area(t));
    return a;
}

visu_area visusynccharts::label_area(int t) const {
    if (!valid_transition(t)) return {};
    const vlm_tpen_transition& tr = table_transitions[t];
    const int size = scale2font_size(scale);
    // Uses the same conditions as cond_trans_xforms_draw, under which no label is drawn.
    if (size <= 0 || (tr.mon_ident_etat_amont() < 0 && tr.mon_ident_etat_aval() < 0)) return {};
    return visu_text_area(label_text(t), size, visu_pixel(model_to_pixel_x(tr.posx_receptivite())),
                          visu_pixel(model_to_pixel_y(tr.posy_receptivite())), 10 * scale, scale,
                          false);
}

void visusynccharts::redraw_area(const visu_area& area) {
    // An area with a coordinate that is not a number skips the clipping below, so the whole canvas
    // is repainted.
    if (!can_draw() || (area.known() && area.empty())) return;
    const double cx = canvas_x(), cy = canvas_y();
    visu_area clip{cx, cy, cx + canvas_w(), cy + canvas_h()};
    // Edges are included, so coordinates are rounded outward and one is added to the far edge. For
    // example, x0 = 10.4 and x1 = 20.2 give a clip from 10 to 22, 12 pixels covering pixels 10 to
    // 21.
    if (area.known())
        clip = {std::max(clip.x0, std::floor(area.x0)), std::max(clip.y0, std::floor(area.y0)),
                std::min(clip.x1, std::ceil(area.x1) + 1),
                std::min(clip.y1, std::ceil(area.y1) + 1)};
    // An area lying wholly off the canvas repaints nothing.
    if (!(clip.x0 < clip.x1 && clip.y0 < clip.y1)) return;
    const int x = static_cast<int>(clip.x0), y = static_cast<int>(clip.y0);
    const int w = static_cast<int>(clip.x1) - x, h = static_cast<int>(clip.y1) - y;
    OFL_drawing& out = sheet.drawing();
    // The clip is pushed before filling, so both the background and the items redrawn by
    // draw_items stay inside the area. The push must be paired with the pop.
    out.push_clip(x, y, w, h);
    out.color(background);
    out.rectf(x, y, w, h);
    draw_items(&clip);
    out.pop_clip();
}
