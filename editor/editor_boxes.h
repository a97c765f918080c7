// The editor's message boxes. They go through the project's message sink
// (message_sink.h), so that the commands are tested without a display.
#pragma once

#include "Stringpp.h"

namespace velmor {

// Three texts shown one under the other in a modal box; an empty text
// gives an empty line.
void three_line_box(const String& first, const String& second, const String& third);

}  // namespace velmor
