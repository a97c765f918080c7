/*
 * Runs one modal dialog round: the parent is disabled, the form is shown and polled until OK is
 * accepted, cancel is pressed or the form is closed, then both are restored in reverse order.
 */
#include "dialog_loop.h"

#include <FL/forms.H>

#include "polling_loop.h"

namespace velmor {

int run_dialog(Fl_Window* form, Fl_Window* parent, Fl_Widget* ok, Fl_Widget* cancel,
               const std::function<void(Fl_Widget*)>& act, const std::function<bool()>& accept) {
    if (parent) fl_deactivate_form(parent);
    fl_show_form(form, FL_PLACE_MOUSE, FL_TRANSIENT, "");
    int result = 0;
    poll_window(*form, [&](Fl_Widget* w) {
        if (!form->shown() || w == cancel) return false;
        if (w == ok) {
            if (!accept()) return true;
            result = 1;
            return false;
        }
        // A null widget from the poll is skipped rather than passed to act.
        if (w) act(w);
        return true;
    });
    fl_hide_form(form);
    if (parent) fl_activate_form(parent);
    return result;
}

}  // namespace velmor
