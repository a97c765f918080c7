// The path of one transition from its source (or first control point) to
// its target, walked once for drawing it and once for testing the pointer
// against its segments. Points are in scaled model units (value * scale);
// the canvas offset is added when a point is drawn or tested.
#pragma once

#include "chart_kinds.h"

class visusynccharts;

class visu_transition_walk {
public:
    visu_transition_walk(visusynccharts& view, int t, int model_kind, unsigned colour);
    // Draws the lines and end figures; false when the transition has no
    // starting point at all (nothing drawn, no label due).
    bool draw();
    // True when the pointer lies on a segment (ends on the state circles,
    // tolerance 5 pixels); draws nothing.
    bool hits(double x, double y);

private:
    struct point {
        double x, y;
    };
    // What the walk does with the path it finds.
    class sink {
    public:
        virtual ~sink() = default;
        // The first segment leaves the source state toward `toward`: moves
        // `from` off the state's circle.
        virtual void leave_source(point& from, const point& toward) = 0;
        // One segment between control points; true ends the walk.
        virtual bool line(const point& a, const point& b) = 0;
        // The last segment, from `from` into the target state centred at `to`.
        virtual void enter_target(const point& from, point& to) = 0;
    };
    class drawer;
    class hit_test;

    // False when the transition has no starting point.
    bool walk(sink& out);
    // Moves p by r toward q.
    static void move_toward(point& p, const point& q, double r);
    point centre(int state) const;
    double radius(int state) const;  // in pixels

    visusynccharts& v;
    int t;
    int kind;
    unsigned colour;
    int src = velmor::no_state, tgt = velmor::no_state;
    double ox, oy;
};
