// The Forms widgets of the editor's windows, each made at its box of
// editor_layouts.h; the new widgets go into the form opened last, like the
// Forms calls they wrap.
#pragma once

#include <array>
#include <cstddef>

#include <FL/forms.H>

#include "editor_layouts.h"

namespace velmor {

// A Forms button of that type (FL_NORMAL_BUTTON, FL_RADIO_BUTTON, ...).
Fl_Widget* add_button_at(const WidgetBox& box, int type, const char* label);
// A plain Forms input, its label to its left.
Fl_Widget* add_input_at(const WidgetBox& box, const char* label);
// A bold text and a bold input, as forms_build makes them.
Fl_Widget* add_bold_text_at(const WidgetBox& box, const char* label);
Fl_Widget* add_bold_input_at(const WidgetBox& box, const char* label);
// A plain menu button, as forms_build makes it.
Fl_Menu_Button* add_menu_button_at(const WidgetBox& box, const char* label, const char* items);

// Plain inputs without labels, input k at columns.box(k).
template <std::size_t N>
void add_input_columns(const InputColumns& columns, std::array<Fl_Widget*, N>& inputs) {
    for (std::size_t k = 0; k < N; ++k)
        inputs[k] = add_input_at(columns.box(static_cast<int>(k)), "");
}

}  // namespace velmor
