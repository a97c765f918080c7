// Token scan shared by next_Stringtoken and the expression checker; it works
// from an offset so that a long text is scanned without copying its rest.
#pragma once

#include <cstddef>

#include "Stringpp.h"

// The next_Stringtoken token of s from `pos` on; `pos` moves to the start of
// the rest (s.size() when the rest is "").
String next_token_at(const String& s, char sep, std::size_t& pos);
