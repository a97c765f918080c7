// Texts of the model file that the writer and its check share.
#pragma once

#include <vector>

#include "Stringpp.h"

// A floating value as the model file holds it: exactly what "%g" writes,
// except where "%g" would use an exponent, which the reader cannot read:
// then plain decimal notation, the six significant digits followed by zeros
// for large values (with ".0" appended beyond the int range, so that they
// read back as decimal numbers, not clamped integers), and at most nine
// decimals for small ones (one that rounds to zero there is "0").
String vlm_real_text(double v);

// A bare word of the scanner: letters, digits and '_', not digits alone,
// not empty.
bool vlm_is_word(const String& s);

// The scanner's keywords without their colon ("Input", "NS", ...), in the
// order of its rules.
const std::vector<String>& vlm_keywords();

// True when s followed by ':' would read as a keyword.
bool vlm_is_keyword(const String& s);
