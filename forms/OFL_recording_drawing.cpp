// The recording target of the clip sheet.
#include <utility>

#include "OFL_drawing.h"

// Stamps the call with the colour, face and size current now. The returned reference lets arc, pie
// and text fill their other fields, but it holds only until the next call is recorded, because
// calls can reallocate.
OFL_drawn& OFL_recording_drawing::add(OFL_drawn::Kind k, std::initializer_list<int> args) {
    calls.emplace_back();
    OFL_drawn& d = calls.back();
    d.kind = k;
    for (int a : args) d.arg[static_cast<size_t>(d.nargs++)] = a;
    d.colour = colour_;
    d.face = face_;
    d.size = size_;
    return d;
}

// The result is a copy, so it stays valid as more calls are recorded.
std::vector<OFL_drawn> OFL_recording_drawing::of_kind(OFL_drawn::Kind k) const {
    std::vector<OFL_drawn> out;
    for (const OFL_drawn& d : calls)
        if (d.kind == k) out.push_back(d);
    return out;
}

void OFL_recording_drawing::push_clip(int x, int y, int w, int h) {
    // depth_ has no floor: pops beyond pushes make it negative, and clip_depth() reports that.
    ++depth_;
    add(OFL_drawn::push_clip, {x, y, w, h});
}
void OFL_recording_drawing::pop_clip() {
    --depth_;
    add(OFL_drawn::pop_clip, {});
}
void OFL_recording_drawing::color(unsigned colour) {
    // The colour is stored before add so that the color call itself carries the new colour. It
    // records no integer arguments.
    colour_ = colour;
    add(OFL_drawn::color, {});
}
void OFL_recording_drawing::line_style(int style, int width) {
    add(OFL_drawn::line_style, {style, width});
}
void OFL_recording_drawing::line(int x1, int y1, int x2, int y2) {
    add(OFL_drawn::line, {x1, y1, x2, y2});
}
void OFL_recording_drawing::rect(int x, int y, int w, int h) { add(OFL_drawn::rect, {x, y, w, h}); }
void OFL_recording_drawing::rectf(int x, int y, int w, int h) {
    add(OFL_drawn::rectf, {x, y, w, h});
}
void OFL_recording_drawing::arc(int x, int y, int w, int h, double a1, double a2) {
    OFL_drawn& d = add(OFL_drawn::arc, {x, y, w, h});
    d.a1 = a1;
    d.a2 = a2;
}
void OFL_recording_drawing::pie(int x, int y, int w, int h, double a1, double a2) {
    OFL_drawn& d = add(OFL_drawn::pie, {x, y, w, h});
    d.a1 = a1;
    d.a2 = a2;
}
void OFL_recording_drawing::font(int face, int size) {
    // Stored first, so the font call records its own face and size.
    face_ = face;
    size_ = size;
    add(OFL_drawn::font, {face, size});
}
void OFL_recording_drawing::text(const char* s, int x, int y, int w, int h, unsigned align) {
    // A null text is recorded as an empty string. The alignment is kept as the fifth integer
    // argument.
    add(OFL_drawn::text, {x, y, w, h, static_cast<int>(align)}).str = s ? s : "";
}
