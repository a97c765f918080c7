// Number and text forms of the xfig writers.
#ifndef VELMOR_XFIG_FORMAT_H
#define VELMOR_XFIG_FORMAT_H

#include "Stringpp.h"

namespace velmor {

// int(v) truncated toward zero, held inside the int range (NaN gives 0) so
// that a far-off position cannot overflow the conversion.
int xfig_int(double v);

// A text object's string: a backslash starts an escape in xfig, so each one
// is doubled.
String xfig_text(const String& text);

}  // namespace velmor

#endif
