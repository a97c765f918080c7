// The drawing calls the clip sheet makes, behind one small interface: the
// toolkit target draws on the current window, the recording target keeps
// each call so that the chart drawing is checked without a display.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "OFL_shown_text.h"
#include "Stringpp.h"

class OFL_drawing {
public:
    virtual ~OFL_drawing() = default;
    virtual void push_clip(int x, int y, int w, int h) = 0;
    virtual void pop_clip() = 0;
    virtual void color(unsigned colour) = 0;
    // style 0 solid, 1 dashed; no dash pattern.
    virtual void line_style(int style, int width) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void rect(int x, int y, int w, int h) = 0;
    virtual void rectf(int x, int y, int w, int h) = 0;
    // Outline / filled sector of the ellipse in the box, angles in degrees.
    virtual void arc(int x, int y, int w, int h, double a1, double a2) = 0;
    virtual void pie(int x, int y, int w, int h, double a1, double a2) = 0;
    virtual void font(int face, int size) = 0;
    // The text in the box with that alignment, symbols on.
    virtual void text(const char* s, int x, int y, int w, int h, unsigned align) = 0;

    // Measures in the current font: the width of n bytes of text drawn as
    // they are, the height of a line and the part of it below the baseline.
    // A target that draws nowhere answers a fixed metric: 8 pixels a
    // character, lines 16 pixels high with 4 below the baseline.
    virtual double text_width(const char* s, int n);
    virtual int line_height() { return 16; }
    virtual int descent() { return 4; }
    // Where a figure can show now; without a window, all that X's 16-bit
    // coordinates reach.
    virtual OFL_area visible() { return {-32768, -32768, 65536, 65536}; }
};

// Draws with the toolkit on whatever window is current.
class OFL_toolkit_drawing : public OFL_drawing {
public:
    void push_clip(int x, int y, int w, int h) override;
    void pop_clip() override;
    void color(unsigned colour) override;
    void line_style(int style, int width) override;
    void line(int x1, int y1, int x2, int y2) override;
    void rect(int x, int y, int w, int h) override;
    void rectf(int x, int y, int w, int h) override;
    void arc(int x, int y, int w, int h, double a1, double a2) override;
    void pie(int x, int y, int w, int h, double a1, double a2) override;
    void font(int face, int size) override;
    void text(const char* s, int x, int y, int w, int h, unsigned align) override;
    double text_width(const char* s, int n) override;
    int line_height() override;
    int descent() override;
    // The current window's bounds within the toolkit's clip.
    OFL_area visible() override;
};

// The one toolkit target every sheet uses unless told otherwise: the
// toolkit's, behind the clipping target of OFL_clipping_drawing.h.
OFL_drawing& ofl_toolkit_drawing();

// One recorded call. `colour`, `face` and `size` are the ones current when
// the call was made; `args` are its integer arguments in call order.
struct OFL_drawn {
    enum Kind { push_clip, pop_clip, color, line_style, line, rect, rectf, arc, pie, font, text };
    Kind kind = line;
    // Integer arguments kept inline (at most five), so that recording a
    // large chart allocates little.
    std::array<int, 5> arg{};
    int nargs = 0;
    std::vector<int> args() const { return std::vector<int>(arg.begin(), arg.begin() + nargs); }
    unsigned colour = 0;
    double a1 = 0, a2 = 0;  // angles of arc and pie
    int face = 0, size = 0;
    String str;  // of text
};

// Keeps every call in order; tests and benchmarks read `calls`.
class OFL_recording_drawing : public OFL_drawing {
public:
    std::vector<OFL_drawn> calls;
    // Calls of one kind, in order.
    std::vector<OFL_drawn> of_kind(OFL_drawn::Kind k) const;
    // Current clip depth (pushes minus pops).
    int clip_depth() const { return depth_; }

    void push_clip(int x, int y, int w, int h) override;
    void pop_clip() override;
    void color(unsigned colour) override;
    void line_style(int style, int width) override;
    void line(int x1, int y1, int x2, int y2) override;
    void rect(int x, int y, int w, int h) override;
    void rectf(int x, int y, int w, int h) override;
    void arc(int x, int y, int w, int h, double a1, double a2) override;
    void pie(int x, int y, int w, int h, double a1, double a2) override;
    void font(int face, int size) override;
    void text(const char* s, int x, int y, int w, int h, unsigned align) override;

private:
    OFL_drawn& add(OFL_drawn::Kind k, std::initializer_list<int> args);
    unsigned colour_ = 0;
    int face_ = 0, size_ = 0, depth_ = 0;
};
