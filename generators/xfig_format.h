// Number and text forms of the xfig writers.
#pragma once

#include "Stringpp.h"

namespace velmor {

// int(v) truncated toward zero, held inside the int range (NaN gives 0) so
// that a far-off position cannot overflow the conversion.
int xfig_int(double v);

// The head of a text object up to its coordinates: left-aligned or
// centred, font 0 at 24 points.
extern const char* const xfig_text_left;
extern const char* const xfig_text_centered;

// A text object's string: a backslash starts an escape in xfig, so each one
// is doubled.
String xfig_text(const String& text);

}  // namespace velmor
