// The polling loop of the editor's windows and dialogs: they register no
// callbacks and act on each widget the user changed by its identity.
#pragma once

#include <functional>

class Fl_Widget;
class Fl_Window;

namespace velmor {

// Turn after turn: the toolkit processes the pending events, the next
// changed widget is taken from its read queue (null when there is none)
// and handed to `handle`. The loop ends when `handle` returns false, or
// after the turn in which `window` is no longer shown (closed from the
// window manager; that turn's widget has still been handed over). Every
// other turn ends with a 2 ms pause, so that a window waiting for the user
// keeps no core busy. A widget of another window that is still shown is
// not this loop's: it is handed over as null and put back in the queue,
// in its order, when the loop ends, for that window's own loop.
void poll_window(Fl_Window& window, const std::function<bool(Fl_Widget*)>& handle);

}  // namespace velmor
