#include "OFL_clip.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;
// Every dash pattern of the toolkit's thin lines repeats within 24 pixels
// of the line's major axis (dash 3+1, dot 1+1, dash-dot 3+1+1+1, ...).
constexpr double dash_period = 24;
// How far a chord may stray from the arc it stands for.
constexpr double chord_error = 0.45;
// Points of one visible stretch of an arc, at most.
constexpr double most_points = 4096;

struct interval {
    double t0, t1;
};

// Liang-Barsky: the parameters of the segment's part within the bounds.
std::optional<interval> clip_params(const OFL_segment& s, const OFL_bounds& b) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - b.x0, b.x1 - s.x1, s.y1 - b.y0, b.y1 - s.y1};
    interval t{0, 1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t.t0 = std::max(t.t0, r);
        else
            t.t1 = std::min(t.t1, r);
        if (t.t0 > t.t1) return std::nullopt;
    }
    return t;
}

int pixel(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

bool ofl_safe(int64_t v) { return -ofl_safe_coordinate <= v && v <= ofl_safe_coordinate; }

OFL_area ofl_intersection(const OFL_area& a, const OFL_area& b) {
    const int64_t x0 = std::max<int64_t>(a.x, b.x), y0 = std::max<int64_t>(a.y, b.y);
    const int64_t x1 = std::min<int64_t>(int64_t{a.x} + a.w, int64_t{b.x} + b.w);
    const int64_t y1 = std::min<int64_t>(int64_t{a.y} + a.h, int64_t{b.y} + b.h);
    if (x0 >= x1 || y0 >= y1) return {a.x, a.y, 0, 0};
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
            static_cast<int>(y1 - y0)};
}

std::optional<OFL_segment> ofl_clip_segment(const OFL_segment& s, const OFL_bounds& b) {
    const auto t = clip_params(s, b);
    if (!t) return std::nullopt;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    return OFL_segment{s.x1 + t->t0 * dx, s.y1 + t->t0 * dy, s.x1 + t->t1 * dx, s.y1 + t->t1 * dy};
}

std::optional<OFL_line> ofl_clipped_line(const OFL_line& l, const OFL_area& visible, int width) {
    const OFL_segment s{double(l.x1), double(l.y1), double(l.x2), double(l.y2)};
    const double reach = std::max(width, 1) + 1.0;
    const auto t = clip_params(s, OFL_bounds::of(visible).grown(ofl_clip_margin + reach));
    if (!t) return std::nullopt;
    if (ofl_safe(l.x1) && ofl_safe(l.y1) && ofl_safe(l.x2) && ofl_safe(l.y2)) return l;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double major = std::max(std::fabs(dx), std::fabs(dy));
    // Each end lies a whole number of pixels along the major axis from the
    // start, its minor coordinate rounded: it stays within half a pixel of
    // the line.
    auto at = [&](double along) {
        const double u = major > 0 ? along / major : 0;
        return OFL_pixel{pixel(s.x1 + u * dx), pixel(s.y1 + u * dy)};
    };
    const double start = std::floor(t->t0 * major / dash_period) * dash_period;
    const double end = std::round(t->t1 * major);
    const OFL_pixel a = at(start), b = at(end);
    return OFL_line{a.x, a.y, b.x, b.y};
}

std::vector<OFL_line> ofl_rect_edges(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return {};
    // Edges run along one axis, so pinning a far corner keeps them in place.
    auto pin = [](int64_t v) {
        return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    const int r = pin(int64_t{x} + w - 1), b = pin(int64_t{y} + h - 1);
    return {{x, y, r, y}, {r, y, r, b}, {r, b, x, b}, {x, b, x, y}};
}

bool ofl_box_meets(int64_t x, int64_t y, int64_t w, int64_t h, const OFL_area& visible,
                   double reach) {
    const OFL_bounds box{double(x), double(y), double(x) + double(w), double(y) + double(h)};
    return box.grown(reach).meets(OFL_bounds::of(visible));
}

bool ofl_box_safe(int64_t x, int64_t y, int64_t w, int64_t h) {
    return ofl_safe(x) && ofl_safe(y) && ofl_safe(x + w) && ofl_safe(y + h);
}

std::vector<std::vector<OFL_pixel>> ofl_arc_polylines(int x, int y, int w, int h, double a1,
                                                      double a2, const OFL_area& visible) {
    std::vector<std::vector<OFL_pixel>> out;
    if (w <= 0 || h <= 0 || visible.w <= 0 || visible.h <= 0) return out;
    // As X draws the toolkit's arcs: the box's last pixels are x + w - 1
    // and y + h - 1.
    const double ra = (double(w) - 1) / 2, rb = (double(h) - 1) / 2;
    const double cx = x + ra, cy = y + rb;
    const OFL_bounds near = OFL_bounds::of(visible).grown(ofl_clip_margin);
    double t0 = std::min(a1, a2) * pi / 180, t1 = std::max(a1, a2) * pi / 180;
    if (std::fabs(a2 - a1) >= 360) t1 = t0 + 2 * pi;
    struct spot {
        double x, y;
    };
    auto point = [&](double t) { return spot{cx + ra * std::cos(t), cy - rb * std::sin(t)}; };

    // Where the arc crosses an edge of the area, in order.
    std::vector<double> cuts{t0, t1};
    auto cut = [&](double t) {
        for (double u = t + std::ceil((t0 - t) / (2 * pi)) * 2 * pi; u < t1; u += 2 * pi)
            if (u > t0) cuts.push_back(u);
    };
    for (double X : {near.x0, near.x1})
        if (ra > 0 && std::fabs(X - cx) <= ra) {
            cut(std::acos((X - cx) / ra));
            cut(-std::acos((X - cx) / ra));
        }
    for (double Y : {near.y0, near.y1})
        if (rb > 0 && std::fabs(cy - Y) <= rb) {
            cut(std::asin((cy - Y) / rb));
            cut(pi - std::asin((cy - Y) / rb));
        }
    std::sort(cuts.begin(), cuts.end());

    const double r = std::max(ra, rb);
    const double step = r > chord_error ? 2 * std::acos(1 - chord_error / r) : pi / 2;
    bool joined = false;  // the last stretch was visible and ends where this one starts
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double u = cuts[i], v = cuts[i + 1];
        const spot mid = point((u + v) / 2);
        if (!(v > u) || !near.contains(mid.x, mid.y)) {
            joined = joined && !(v > u);
            continue;
        }
        if (!joined) out.emplace_back();
        const double n = std::min(std::ceil((v - u) / step), most_points);
        for (double k = joined ? 1 : 0; k <= n; ++k) {
            const spot p = point(u + (v - u) * k / n);
            out.back().push_back({pixel(p.x), pixel(p.y)});
        }
        joined = true;
    }
    return out;
}

namespace {

// The parts of the row v (unit-circle coordinates, u from -half to half)
// whose angle lies between lo and hi radians, turning counter-clockwise.
std::vector<interval> sector_row(double v, double lo, double hi, double half) {
    std::vector<double> cuts{-half, half, 0};
    for (double a : {lo, hi}) {
        const double u = v * std::cos(a) / std::sin(a);
        if (std::fabs(u) < half) cuts.push_back(u);
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<interval> out;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double u = cuts[i], w = cuts[i + 1];
        if (!(w > u)) continue;
        double angle = std::fmod(std::atan2(v, (u + w) / 2) - lo, 2 * pi);
        if (angle < 0) angle += 2 * pi;
        if (angle > hi - lo) continue;
        if (!out.empty() && out.back().t1 == u)
            out.back().t1 = w;
        else
            out.push_back({u, w});
    }
    return out;
}

}  // namespace

std::vector<OFL_area> ofl_pie_spans(int x, int y, int w, int h, double a1, double a2,
                                    const OFL_area& visible) {
    std::vector<OFL_area> out;
    // As X fills the toolkit's pies: the pixels whose centres lie inside the
    // ellipse of the box x, y, w - 1, h - 1.
    const double ra = (double(w) - 1) / 2, rb = (double(h) - 1) / 2;
    if (!(ra > 0 && rb > 0) || visible.w <= 0 || visible.h <= 0) return out;
    const double cx = x + ra, cy = y + rb;
    const bool full = std::fabs(a2 - a1) >= 360;
    const double lo = std::min(a1, a2) * pi / 180, hi = std::max(a1, a2) * pi / 180;
    const int64_t left = visible.x, right = int64_t{visible.x} + visible.w - 1;
    std::vector<OFL_area> open;  // spans of the rows above, equal to the last row's
    for (int j = visible.y; j < visible.y + visible.h; ++j) {
        std::vector<OFL_area> row;
        const double v = (cy - (j + 0.5)) / rb;
        if (std::fabs(v) <= 1) {
            const double half = std::sqrt(1 - v * v);
            const std::vector<interval> parts =
                full ? std::vector<interval>{{-half, half}} : sector_row(v, lo, hi, half);
            for (const interval& p : parts) {
                const double i0 = std::max<double>(std::ceil(cx + ra * p.t0 - 0.5), left);
                const double i1 = std::min<double>(std::floor(cx + ra * p.t1 - 0.5), right);
                if (i0 <= i1)
                    row.push_back({static_cast<int>(i0), j, static_cast<int>(i1 - i0 + 1), 1});
            }
        }
        const bool same =
            row.size() == open.size() && std::equal(row.begin(), row.end(), open.begin(),
                                                    [](const OFL_area& a, const OFL_area& b) {
                                                        return a.x == b.x && a.w == b.w;
                                                    });
        if (same) {
            for (OFL_area& a : open) ++a.h;
            continue;
        }
        out.insert(out.end(), open.begin(), open.end());
        open = row;
    }
    out.insert(out.end(), open.begin(), open.end());
    return out;
}
