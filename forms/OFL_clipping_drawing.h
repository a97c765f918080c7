// A drawing target that cuts every figure to the visible area before the
// target beneath draws it. X takes pixel coordinates as 16-bit integers:
// what reaches beyond them would be drawn at the wrong place. A figure
// whose coordinates are all safe goes through unchanged (X clips it as
// ever), one that cannot show is not sent, and the rest is cut here in wide
// coordinates: a line to its visible part, a far rectangle to its edges, a
// far circle or sector to polylines and filled rows, a far text to the
// visible part of each line.
#pragma once

#include <vector>

#include "OFL_drawing.h"

class OFL_clipping_drawing : public OFL_drawing {
public:
    // Draws through `inner`, which it does not own.
    explicit OFL_clipping_drawing(OFL_drawing& inner) : in(inner) {}

    // Each clip is met with the one below it (the lowest with the inner
    // target's visible area); the inner target gets the common part.
    void push_clip(int x, int y, int w, int h) override;
    void pop_clip() override;
    // The top clip.
    OFL_area visible() override;

    // Handed on as they are.
    void color(unsigned colour) override { in.color(colour); }
    void line_style(int style, int width) override {
        line_width = width;
        in.line_style(style, width);
    }
    void font(int face, int size) override { in.font(face, size); }
    double text_width(const char* s, int n) override { return in.text_width(s, n); }
    int line_height() override { return in.line_height(); }
    int descent() override { return in.descent(); }

    // Cut to the top clip.
    void line(int x1, int y1, int x2, int y2) override;
    void rect(int x, int y, int w, int h) override;
    void rectf(int x, int y, int w, int h) override;
    void arc(int x, int y, int w, int h, double a1, double a2) override;
    void pie(int x, int y, int w, int h, double a1, double a2) override;
    void text(const char* s, int x, int y, int w, int h, unsigned align) override;

private:
    // Draws the arc's visible part as lines.
    void arc_lines(int x, int y, int w, int h, double a1, double a2, const OFL_area& v);
    OFL_drawing& in;
    std::vector<OFL_area> clips;
    int line_width = 0;
};
