// The path of one transition from its source (or first control point) to
// its target, walked once for drawing it and once for testing the pointer
// against its segments. Points are in scaled model units (value * scale);
// the canvas offset is added when a point is drawn or tested.
#pragma once

class visusynccharts;

class visu_transition_walk {
public:
    visu_transition_walk(visusynccharts& view, int t, int model_kind, unsigned colour);
    // Draws the lines and end figures; false when the transition has no
    // starting point at all (nothing drawn, no label due).
    bool draw() { return walk(false, 0, 0); }
    // True when the pointer lies on a segment (ends on the state circles,
    // tolerance 5 pixels); draws nothing.
    bool hits(double x, double y) { return walk(true, x, y); }

private:
    struct point {
        double x, y;
    };
    bool walk(bool testing, double px, double py);
    // Moves p by r toward q.
    static void move_toward(point& p, const point& q, double r);
    void decorate_source(point& prev, const point& cur);
    void finish_target(const point& prev, point& cur);
    bool segment(const point& a, const point& b);
    point centre(int state) const;
    double radius(int state) const;  // in pixels

    visusynccharts& v;
    int t;
    int kind;
    unsigned colour;
    int src = -1, tgt = -1;
    double ox, oy;
    bool testing_ = false;
    double px_ = 0, py_ = 0;
};
