// How every dialog of the editor runs.
#pragma once

#include <functional>
#include <memory>

#include <FL/Fl_Window.H>

namespace velmor {

// Runs a dialog: deactivates the parent (when there is one), shows the form
// modal under the pointer with an empty title and polls it. A closed form
// counts as `cancel`, whatever was read in the turn that saw it closed.
// `act` handles every other widget. At `ok`, `accept` runs: when it returns
// false (it has told the user why) the dialog stays open with what was
// typed. The form is hidden and the parent reactivated before returning 1
// for OK, 0 for cancel.
int run_dialog(Fl_Window* form, Fl_Window* parent, Fl_Widget* ok, Fl_Widget* cancel,
               const std::function<void(Fl_Widget*)>& act, const std::function<bool()>& accept);

// What every dialog holds to run: its form, the window it deactivates while
// it runs and the buttons that end it.
struct DialogForm {
    explicit DialogForm(Fl_Window* parent_window) : parent(parent_window) {}

    // run_dialog on these; 0 at once when no form was built.
    int run(const std::function<void(Fl_Widget*)>& act, const std::function<bool()>& accept) {
        return form ? run_dialog(form.get(), parent, ok_button, cancel_button, act, accept) : 0;
    }

    std::unique_ptr<Fl_Window> form;
    Fl_Window* parent;
    Fl_Widget* ok_button = nullptr;
    Fl_Widget* cancel_button = nullptr;
};

}  // namespace velmor
