// Texts handed to the toolkit's drawing with symbols on: the canvas's
// texts, the boxed text wrapper, and every label (label_gate.h).
//
// Such a drawing takes two parts of its text as symbol names: the first
// word, when the text starts with "@" and anything but a second "@" (at
// most 254 bytes, up to a space); and, in the rest, everything from the
// last "@" to the end, when that "@" is not among the rest's first two
// characters and not right after another "@". It looks each name up in
// its table of symbols after an optional "#", "-" or "+" and a digit, "$",
// "%", and a direction digit; "0" takes four more characters as an angle.
// The lookup hashes the name's bytes as signed chars, so a byte above 127
// indexes outside the table, and a name cut short after "0" is read past
// its end. A name that is not in the table draws nothing: that is safe,
// and stays so.
#pragma once

#include <string_view>

#include "Stringpp.h"

namespace velmor {

// The text, as the toolkit reads it (up to its first NUL), made safe to
// draw. A text whose symbol names are all ASCII and read whole comes back
// unchanged: it keeps its drawing, pixel for pixel. In any other text,
// every "@" outside such a name is doubled, which the toolkit draws as one
// "@" and never takes for a symbol: the text is drawn as written.
String symbol_safe_text(std::string_view text);

}  // namespace velmor
