#include "polling_loop.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <vector>

#include "g_time.h"

namespace velmor {

namespace {
// Whether w is one of the group's widgets, at any depth. Only pointers are
// compared: the read queue may hold a widget that is already destroyed.
bool holds(Fl_Group& group, const Fl_Widget* w) {
    for (int i = 0; i < group.children(); ++i) {
        Fl_Widget* child = group.child(i);
        if (child == w) return true;
        if (Fl_Group* inner = child->as_group(); inner && holds(*inner, w)) return true;
    }
    return false;
}

// A widget of another window that is still shown: the main window's,
// changed in the read that closed a box, while a dialog's loop runs.
bool of_another_shown_window(const Fl_Widget* w, const Fl_Window& window) {
    for (Fl_Window* shown = Fl::first_window(); shown; shown = Fl::next_window(shown))
        if (shown != &window && holds(*shown, w)) return true;
    return false;
}
}  // namespace

void poll_window(Fl_Window& window, const std::function<bool(Fl_Widget*)>& handle) {
    std::vector<Fl_Widget*> kept;
    for (;;) {
        Fl::check();
        Fl_Widget* w = Fl::readqueue();
        if (w && of_another_shown_window(w, window)) {
            kept.push_back(w);
            w = nullptr;
        }
        if (!handle(w) || !window.shown()) break;
        velmor::usleep(1000);
    }
    if (kept.empty()) return;
    // Put back ahead of what is still queued, in the order they were read.
    while (Fl_Widget* w = Fl::readqueue()) kept.push_back(w);
    for (Fl_Widget* w : kept) Fl_Widget::default_callback(w, nullptr);
}

}  // namespace velmor
