// The chart view: construction, attachment to the canvas, conversions.
#include "visusynccharts.h"

#include <FL/Fl_Window.H>
#include <FL/forms.H>

#include <algorithm>
#include <cmath>

#include "OFL_feuille.h"

int visu_pixel(double v) {
    // Far beyond any screen, and small enough that the sheet's sums of a few
    // coordinates stay inside an int.
    constexpr double limit = 1 << 27;
    // v == v is false only for NaN, which becomes 0. Infinities are clamped to ±2^27 like any
    // other far value, and the result is then truncated toward zero (-3.7 gives -3).
    if (!(v == v)) return 0;
    return static_cast<int>(std::trunc(std::clamp(v, -limit, limit)));
}

visusynccharts::visusynccharts() = default;

// state_counter starts at the loaded chart's number of states, so states added later are counted
// on from there.
visusynccharts::visusynccharts(vlm_tpen_fichier& parsed)
    : vlm_tpen_fichier(std::move(parsed)), state_counter(static_cast<unsigned>(nbr_etats())) {}

visusynccharts::~visusynccharts() {
    clear();
    // The canvas is unlinked only when it still points at this view, since another view may have
    // been attached to the same canvas since.
    if (feuille && feuille->editor == this) feuille->editor = nullptr;
}

void visusynccharts::clear() {
    state_counter = 0;
    mode = MODE_NONE;
}

namespace {
// The window's canvas, if it has one already.
OFL_feuille* canvas_of(Fl_Window* w) {
    // The first OFL_feuille child is reused, so repeated loads share one canvas instead of adding
    // new ones.
    for (int i = 0; i < w->children(); ++i)
        if (auto* c = dynamic_cast<OFL_feuille*>(w->child(i))) return c;
    return nullptr;
}
}  // namespace

OFL_feuille* visusynccharts::fl_add_visusynccharts(Fl_Window* w, int x, int y, int width,
                                                   int height, unsigned colour, int scale_) {
    window = w;
    OFL_feuille* canvas = canvas_of(w);
    if (!canvas) {
        canvas = new OFL_feuille(x, y, width, height, nullptr);
        fl_addto_form(w);
        fl_add_object(w, canvas);
        fl_end_form();
        // Making the canvas resizable lets it follow the window's size.
        w->resizable(canvas);
    }
    // The canvas now calls back into this view. The box is kept in box_* as well, for when the
    // view is no longer linked.
    feuille = canvas;
    canvas->editor = this;
    sheet.draw_on(ofl_toolkit_drawing());
    sheet.define(x, y, width, height, colour);
    box_x = x;
    box_y = y;
    box_w = width;
    box_h = height;
    offscreen = false;
    scale = scale_;
    return canvas;
}

void visusynccharts::draw_offscreen(OFL_drawing& target, int x, int y, int w, int h) {
    // The view is detached from its canvas here, as in the destructor, so the canvas stops
    // reaching this view while it draws elsewhere.
    if (feuille && feuille->editor == this) feuille->editor = nullptr;
    feuille = nullptr;
    window = nullptr;
    sheet.draw_on(target);
    sheet.define(x, y, w, h, VISU_BACKGROUND);
    box_x = x;
    box_y = y;
    box_w = w;
    box_h = h;
    offscreen = true;
}

bool visusynccharts::begin_drawing() {
    // An offscreen target needs no current window; a linked window that is not shown refuses
    // drawing.
    if (offscreen) return true;
    if (!window || !window->shown()) return false;
    window->make_current();
    return true;
}

void visusynccharts::xforms_redraw(int s) {
    scale = s;
    xforms_draw();
}

int visusynccharts::scale2font_size(int s) {
    // The thresholds are strictly greater than: scale 40 gives 14 and 41 gives 18, while scale 10
    // or less draws no text.
    if (s > 40) return 18;
    if (s > 30) return 14;
    if (s > 20) return 12;
    if (s > 15) return 9;
    if (s > 10) return 7;
    return 0;
}

void visusynccharts::desactivate() {
    if (feuille) feuille->desactivate();
}

// A linked view follows the canvas's current box, which moves when the window is resized; the
// stored box serves a view that is not linked.
int visusynccharts::canvas_x() const { return feuille ? feuille->x() : box_x; }
int visusynccharts::canvas_y() const { return feuille ? feuille->y() : box_y; }
int visusynccharts::canvas_w() const { return feuille ? feuille->w() : box_w; }
int visusynccharts::canvas_h() const { return feuille ? feuille->h() : box_h; }

double visusynccharts::model_to_pixel_x(double u) const {
    // For example, with scale 10, canvas x 5 and hslide 20, u = 3 gives 30 + 5 - 20 = 15.
    return u * scale + (canvas_x() - hslide);
}
double visusynccharts::model_to_pixel_y(double v) const {
    return v * scale + (canvas_y() - vslide);
}
// The zoom never sets a scale below 1; a scale of 0 would only divide by
// zero and put infinite coordinates into the chart.
double visusynccharts::pixel_to_model_x(int x) const {
    return scale > 0 ? static_cast<double>(x - canvas_x() + hslide) / scale : 0;
}
double visusynccharts::pixel_to_model_y(int y) const {
    return scale > 0 ? static_cast<double>(y - canvas_y() + vslide) / scale : 0;
}
// Integer division rounds to the nearest unit because half a scale is added first. With scale 10,
// canvas x 0 and no scroll, x = 14 gives 19 / 10 = 1, and x = 15 gives 25 / 10 = 2.
double visusynccharts::pixel_to_snapped_x(int x) const {
    return scale > 0 ? static_cast<double>((x + scale / 2 - canvas_x() + hslide) / scale) : 0;
}
double visusynccharts::pixel_to_snapped_y(int y) const {
    return scale > 0 ? static_cast<double>((y + scale / 2 - canvas_y() + vslide) / scale) : 0;
}
