// Construction helpers of the paged window, the wait window and the
// simulator panels.
#pragma once

#include <FL/forms.H>

#include <vector>

namespace velmor::forms_build {

// A normal Forms button in these windows' label font and size.
inline Fl_Widget* add_button(int x, int y, int w, int h, const char* label) {
    Fl_Widget* button = fl_add_button(FL_NORMAL_BUTTON, x, y, w, h, label);
    button->labelfont(8);
    button->labelsize(12);
    return button;
}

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
