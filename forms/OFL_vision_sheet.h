// The clipped drawing sheet of the chart canvas: a clip rectangle and one
// primitive per kind of figure. Each primitive clips to the rectangle when
// it is active (xmin < xmax and ymin < ymax), sets its own colour, draws,
// and leaves the toolkit's clip stack as it found it. Window pixels.
#pragma once

#include "OFL_drawing.h"
#include "Stringpp.h"

class OFL_vision_sheet {
public:
    int xmin = 0;
    int ymin = 0;
    int xmax = 0;
    int ymax = 0;
    unsigned color = 56;  // FL_BLACK; recorded only

    // Draws with the toolkit unless given another target.
    explicit OFL_vision_sheet(OFL_drawing& target = ofl_toolkit_drawing()) : out(&target) {}

    // Where the primitives draw; the target is not owned.
    void draw_on(OFL_drawing& target) { out = &target; }
    OFL_drawing& drawing() const { return *out; }

    void define(int x, int y, int w, int h, unsigned col);
    void resize(int x, int y, int w, int h);
    bool active() const { return xmin < xmax && ymin < ymax; }

    void ofl_line(int x1, int y1, int x2, int y2, int col);
    void ofl_dash_line(int x1, int y1, int x2, int y2, int col);
    // Zig-zag of three strokes from (x1, y1) to (x2, y2).
    void ofl_break_line(int x1, int y1, int x2, int y2, int col);
    void ofl_rect(int x, int y, int w, int h, unsigned col);
    void ofl_rectf(int x, int y, int w, int h, unsigned col);
    void ofl_rectbound(int x, int y, int w, int h, unsigned col);
    // Circles of diameter d whose bounding square starts at (x, y).
    void ofl_circ(int x, int y, int d, unsigned col);
    void ofl_circf(int x, int y, int d, unsigned col);
    void ofl_circbound(int x, int y, int d, unsigned col);
    // A filled 40-degree sector in the box (x2, y2, L, L), L twice the length
    // of P1P2, opening from P2 back towards P1; leaves FL_BLACK current.
    void ofl_arrowbound(int x1, int y1, int x2, int y2, unsigned col);
    // The text as written, a symbol the toolkit knows (an "@" name at its
    // start or end) drawn as that symbol (symbol_text.h).
    void ofl_drw_text(unsigned align, int x, int y, int w, int h, unsigned col, int size, int face,
                      const char* text);
    void ofl_drw_String(unsigned align, int x, int y, int w, int h, unsigned col, int face,
                        int size, const String& text);
    // Two head strokes of length len at +-a (radians) around the shaft,
    // then the shaft.
    void ofl_drw_arrow_line(int x1, int y1, int x2, int y2, int len, double a, int col);

private:
    // Pushes the rectangle when active; returns whether it did.
    bool begin();
    void end(bool pushed);
    OFL_drawing* out;
};

// 1 when (px, py) lies on the segment (x1, y1)-(x2, y2) within tol, else 0.
int point_dans_segment(double px, double py, double x1, double y1, double x2, double y2,
                       double tol);
