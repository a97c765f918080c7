#include "label_gate.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>

#include "label_text.h"

// The toolkit's drawing and measure of a normal label, which its library
// exports though no header declares them.
void fl_normal_label(const Fl_Label* label, int x, int y, int w, int h, Fl_Align align);
void fl_normal_measure(const Fl_Label* label, int& w, int& h);

namespace {

using ShownText = std::optional<String> (*)(std::string_view, bool);

template <ShownText shown_text>
void draw(const Fl_Label* label, int x, int y, int w, int h, Fl_Align align) {
    if (label->value)
        if (const auto shown = shown_text(label->value, (align & FL_ALIGN_WRAP) != 0)) {
            Fl_Label gated = *label;
            gated.value = shown->c_str();
            fl_normal_label(&gated, x, y, w, h, align);
            return;
        }
    fl_normal_label(label, x, y, w, h, align);
}

// A width given to the measure wraps the text to it.
template <ShownText shown_text>
void measure(const Fl_Label* label, int& w, int& h) {
    if (label->value)
        if (const auto shown = shown_text(label->value, w != 0)) {
            Fl_Label gated = *label;
            gated.value = shown->c_str();
            fl_normal_measure(&gated, w, h);
            return;
        }
    fl_normal_measure(label, w, h);
}

}  // namespace

namespace velmor {

void gate_labels() {
    Fl::set_labeltype(FL_NORMAL_LABEL, draw<gated_label>, measure<gated_label>);
    Fl::set_labeltype(written_label_type, draw<written_label>, measure<written_label>);
}

}  // namespace velmor
