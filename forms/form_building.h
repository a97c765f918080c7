// The builders of the Forms-style windows and dialogs: their widgets in the
// label styles they share, the background every form starts with, and the
// scope that puts new widgets into a given window.
#pragma once

#include <FL/forms.H>

#include <vector>

#include "Stringpp.h"
#include "widget_box.h"

namespace velmor::forms_build {

// Labels in Times 12, the style of the buttons, menus and choices.
void use_times_labels(Fl_Widget* widget);

// A normal Forms button, its label in `font` at size 12.
Fl_Widget* add_button(int x, int y, int w, int h, const char* label, Fl_Font font = FL_TIMES);
// The same button at its box of a layout.
inline Fl_Widget* add_button(const WidgetBox& box, const char* label) {
    return add_button(box.x, box.y, box.w, box.h, label);
}

// A plain menu button holding the '|'-separated items, its label in Times
// 12: the Forms menu types make popup buttons, which are not drawn.
Fl_Menu_Button* add_menu_button(int x, int y, int w, int h, const char* label, const char* items);

// A choice listing the texts in order, one item per text as it is (equal
// texts stay separate items), its label in Times 12; the first is chosen
// unless `choose_first` is false.
Fl_Choice* add_choice(int x, int y, int w, int h, const char* label,
                      const std::vector<String>& items, bool choose_first = true);

// A Forms text with its label bold and inside it.
Fl_Widget* add_bold_text(int x, int y, int w, int h, const char* label);
// A form's title: a bold text in size 12 holding its own copy of the title.
Fl_Widget* add_form_title(int x, int y, int w, int h, const String& title);
// A Forms input whose label (to its left) is bold.
Fl_Widget* add_bold_input(int x, int y, int w, int h, const char* label);

// Opens a new form of that size, without a box of its own, covered by the
// background box every dialog starts with; the widgets made next go into it
// until fl_end_form().
Fl_Window* begin_dialog_form(int w, int h);

// While it exists, new widgets go into `window` (a new top-level form when
// null); the caller's open group is restored afterwards.
class Building {
public:
    explicit Building(Fl_Window* window) : saved_(Fl_Group::current()), first_(0) {
        Fl_Group::current(window);
        if (window) first_ = window->children();
    }
    ~Building() { Fl_Group::current(saved_); }
    // The widgets added to `window` since construction.
    static std::vector<Fl_Widget*> added(Fl_Window* window, int first) {
        std::vector<Fl_Widget*> made;
        for (int i = first; i < window->children(); ++i) made.push_back(window->child(i));
        return made;
    }
    int first() const { return first_; }

private:
    Fl_Group* saved_;
    int first_;
};

// Removes the widgets a panel made in a caller's window.
inline void delete_widgets(Fl_Window* window, std::vector<Fl_Widget*>& widgets) {
    for (Fl_Widget* w : widgets) {
        window->remove(w);
        delete w;
    }
    widgets.clear();
    window->redraw();
}

}  // namespace velmor::forms_build
