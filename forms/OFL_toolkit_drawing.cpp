// The toolkit target of the clip sheet.
#include <FL/Enumerations.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include "OFL_clipping_drawing.h"
#include "OFL_drawing.h"
#include "OFL_shown_text.h"

void OFL_toolkit_drawing::push_clip(int x, int y, int w, int h) { fl_push_clip(x, y, w, h); }
void OFL_toolkit_drawing::pop_clip() { fl_pop_clip(); }
void OFL_toolkit_drawing::color(unsigned colour) { fl_color(static_cast<Fl_Color>(colour)); }
// No dash pattern is passed, so the style value alone chooses dashed or solid.
void OFL_toolkit_drawing::line_style(int style, int width) { fl_line_style(style, width, nullptr); }
void OFL_toolkit_drawing::line(int x1, int y1, int x2, int y2) { fl_line(x1, y1, x2, y2); }
void OFL_toolkit_drawing::rect(int x, int y, int w, int h) { fl_rect(x, y, w, h); }
void OFL_toolkit_drawing::rectf(int x, int y, int w, int h) { fl_rectf(x, y, w, h); }
void OFL_toolkit_drawing::arc(int x, int y, int w, int h, double a1, double a2) {
    fl_arc(x, y, w, h, a1, a2);
}
void OFL_toolkit_drawing::pie(int x, int y, int w, int h, double a1, double a2) {
    fl_pie(x, y, w, h, a1, a2);
}
void OFL_toolkit_drawing::font(int face, int size) { fl_font(face, size); }
void OFL_toolkit_drawing::text(const char* s, int x, int y, int w, int h, unsigned align) {
    // The text is cut to the current visible area before fl_draw measures it. The final 1 keeps
    // symbols drawn, and the null is the image argument.
    fl_draw(ofl_shown_text(s, x, w, align, visible()).c_str(), x, y, w, h,
            static_cast<Fl_Align>(align), nullptr, 1);
}
double OFL_toolkit_drawing::text_width(const char* s, int n) { return fl_width(s, n); }
int OFL_toolkit_drawing::line_height() { return fl_height(); }
int OFL_toolkit_drawing::descent() { return fl_descent(); }

OFL_area OFL_toolkit_drawing::visible() {
    // What the current window shows through the current clip; without a
    // window, all that X coordinates can reach.
    OFL_area area = OFL_drawing::visible();
    // fl_clip_box meets the window's box with the current clip and writes the result into area.
    // With no current window, area keeps the full 16-bit range.
    if (const Fl_Window* window = Fl_Window::current())
        fl_clip_box(0, 0, window->w(), window->h(), area.x, area.y, area.w, area.h);
    return area;
}

// Both targets are function-local statics built on the first call. The clipping one refers to the
// toolkit one, which is built before it and so destroyed after it. Every caller shares one clip
// stack.
OFL_drawing& ofl_toolkit_drawing() {
    static OFL_toolkit_drawing toolkit;
    static OFL_clipping_drawing clipped(toolkit);
    return clipped;
}
