// The lines of the "Messages" window's list, apart from its window, so that
// the heap they take can be set beside what the check charges for them
// (report_window_bytes, report_lines.h).
#pragma once

#include "Stringpp.h"

class Fl_Browser;

namespace velmor {

// Adds one line to the browser for each line of `text`, as the window shows
// it: literally, and only what a line shows.
void add_report_lines(Fl_Browser& browser, const String& text);

}  // namespace velmor
