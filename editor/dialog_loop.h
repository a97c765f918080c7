// How every dialog of the editor runs.
#pragma once

#include <functional>

class Fl_Widget;
class Fl_Window;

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

}  // namespace velmor
