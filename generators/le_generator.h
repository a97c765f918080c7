// Free functions of the Light Esterel generator.
#pragma once

#include "Stringpp.h"

// True when the condition tests a value rather than a signal: it contains
// any of "#", "<", ">", "<=", ">=", "==", "!=".
bool data_LE_expression(const String& condition);

namespace velmor {

// The characters that make up words (and so tokens): ASCII letters, digits
// and '_'.
bool le_word_char(char c);

// True when name occurs in text as a whole token at any of its occurrences:
// no ASCII letter, digit or '_' directly before or after it. An empty name
// never occurs.
bool le_name_used(const String& text, const String& name);

// A state coordinate: a whole number as its digits and ".0" (never in
// exponent notation); any other value in the stream's default format.
String le_state_coordinate(double v);

}  // namespace velmor
