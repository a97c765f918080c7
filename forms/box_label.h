// The label of a toolkit message, alert, question or input box, fitted to
// the screen it opens on (see box_text.h).
#pragma once

#include "Stringpp.h"

namespace velmor {

// The text as the box shows it literally, cut to what the work area under
// the pointer holds, measured in the boxes' own font; with_input leaves
// room for the input box's field. Needs an open display.
String fitted_box_label(const String& text, bool with_input);

}  // namespace velmor
