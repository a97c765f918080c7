#include "form_building.h"

#include <FL/Fl_Choice.H>
#include <FL/Fl_Menu_Button.H>

#include <string>

namespace velmor::forms_build {

void use_times_labels(Fl_Widget* widget) {
    widget->labelfont(FL_TIMES);
    widget->labelsize(12);
}

Fl_Widget* add_button(int x, int y, int w, int h, const char* label, Fl_Font font) {
    Fl_Widget* button = fl_add_button(FL_NORMAL_BUTTON, x, y, w, h, label);
    button->labelfont(font);
    button->labelsize(12);
    return button;
}

Fl_Menu_Button* add_menu_button(int x, int y, int w, int h, const char* label, const char* items) {
    auto* menu = new Fl_Menu_Button(x, y, w, h, label);
    use_times_labels(menu);
    menu->add(items);
    return menu;
}

Fl_Choice* add_choice(int x, int y, int w, int h, const char* label,
                      const std::vector<String>& items, bool choose_first) {
    auto* choice = new Fl_Choice(x, y, w, h, label);
    use_times_labels(choice);
    // The menu's add() parses its text ('/' opens a submenu, a leading '_'
    // draws a divider, '\\' escapes) and merges an item into an equal one
    // already there, which would shift every later item away from its
    // name. Each item is added under a distinct placeholder and then given
    // its text as it is.
    for (size_t i = 0; i < items.size(); ++i)
        choice->add(std::to_string(i).c_str(), 0, nullptr, nullptr, 0);
    for (size_t i = 0; i < items.size(); ++i)
        choice->replace(static_cast<int>(i), items[i].c_str());
    if (choose_first && !items.empty()) choice->value(0);
    return choice;
}

Fl_Widget* add_bold_text(int x, int y, int w, int h, const char* label) {
    Fl_Widget* text = fl_add_text(FL_NORMAL_TEXT, x, y, w, h, label);
    fl_set_object_lalign(text, FL_ALIGN_INSIDE);
    fl_set_object_lstyle(text, FL_BOLD_STYLE);
    return text;
}

Fl_Widget* add_form_title(int x, int y, int w, int h, const String& title) {
    Fl_Widget* text = add_bold_text(x, y, w, h, nullptr);
    text->copy_label(title.c_str());
    text->labelsize(12);
    return text;
}

Fl_Widget* add_bold_input(int x, int y, int w, int h, const char* label) {
    Fl_Widget* input = fl_add_input(FL_NORMAL_INPUT, x, y, w, h, label);
    fl_set_object_lstyle(input, FL_BOLD_STYLE);
    return input;
}

Fl_Window* begin_dialog_form(int w, int h) {
    Fl_Window* form = fl_bgn_form(FL_NO_BOX, w, h);
    fl_add_box(FL_UP_BOX, 0, 0, w, h, "");
    return form;
}

}  // namespace velmor::forms_build
