#include "box_label.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include "box_text.h"
#include "forms_text.h"

namespace velmor {

String fitted_box_label(const String& text, bool with_input) {
    // The box opens on the screen under the pointer.
    int x, y, w, h;
    Fl::screen_work_area(x, y, w, h);
    // The buttons' labels keep the toolkit's default font.
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    const int button_label_height = fl_height();
    fl_font(fl_message_font_, fl_message_size_ == -1 ? FL_NORMAL_SIZE : fl_message_size_);
    const BoxRoom room = box_room(w, h, fl_height(), button_label_height, with_input);
    // Measured as the box measures its label: control characters expanded,
    // every '@' shown as it is.
    const LineWidth width = [](std::string_view piece) {
        int line_w = 0, line_h = 0;
        fl_measure(literal_label(String(piece)).c_str(), line_w, line_h);
        return line_w;
    };
    return literal_label(box_text(text, width, room));
}

}  // namespace velmor
