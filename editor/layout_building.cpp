/*
 * Thin wrappers that take a WidgetBox and pass its x, y, w and h to the Forms or forms_build call
 * that makes the widget, so that callers place each widget by its layout box alone.
 */
#include "layout_building.h"

#include "form_building.h"

namespace velmor {

Fl_Widget* add_button_at(const WidgetBox& box, int type, const char* label) {
    return fl_add_button(type, box.x, box.y, box.w, box.h, label);
}

Fl_Widget* add_input_at(const WidgetBox& box, const char* label) {
    // The input type is always FL_NORMAL_INPUT, and no other input type can be asked for through
    // this wrapper.
    return fl_add_input(FL_NORMAL_INPUT, box.x, box.y, box.w, box.h, label);
}

Fl_Widget* add_bold_text_at(const WidgetBox& box, const char* label) {
    return forms_build::add_bold_text(box.x, box.y, box.w, box.h, label);
}

Fl_Widget* add_bold_input_at(const WidgetBox& box, const char* label) {
    return forms_build::add_bold_input(box.x, box.y, box.w, box.h, label);
}

Fl_Menu_Button* add_menu_button_at(const WidgetBox& box, const char* label, const char* items) {
    return forms_build::add_menu_button(box.x, box.y, box.w, box.h, label, items);
}

}  // namespace velmor
