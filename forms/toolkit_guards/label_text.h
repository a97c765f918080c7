// What the toolkit is given of a label's text (label_gate.h), decided
// without the toolkit so that it is tested without a display.
//
// A label is drawn and measured line by line, each line in one request: a
// line of a few hundred thousand characters makes a request the X server
// refuses, which ends the program, and a menu sized from the measure of a
// long item makes a window wider than X's 16-bit sizes. And a label is
// drawn with symbols on, which reads the names of symbol_text.h.
#pragma once

#include <optional>
#include <string_view>

#include "Stringpp.h"

namespace velmor {

// The text the toolkit draws and measures for a label's `text`: every line
// cut to its first characters as a browser line is (browser_line,
// forms_text.h), then made safe for the toolkit's symbols. A label that
// wraps (`wrapped`) breaks its lines at spaces too, so there each word is
// cut instead of each line. Nothing when the text goes as it is: a label
// whose lines are within the limit and whose symbol names the toolkit reads
// whole keeps its drawing, pixel for pixel. A character is a whole UTF-8
// sequence, never split.
std::optional<String> gated_label(std::string_view text, bool wrapped);

// The text of a label that the user named (a folder, a file, a filter):
// cut as gated_label cuts it, and every "@" in it doubled, which the
// toolkit draws as one "@", so that no part of it is read as a symbol.
// Nothing when the text goes as it is (no line too long, no "@").
std::optional<String> written_label(std::string_view text, bool wrapped);

// The text with each line (each word, when `wrapped`) cut to its first
// characters as gated_label cuts it; nothing when none is cut.
std::optional<String> cut_label(std::string_view text, bool wrapped);

}  // namespace velmor
