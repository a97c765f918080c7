// What of a text the visible part of a window can show, so that no more of
// it reaches the toolkit. The toolkit measures and sends each line of a
// text whole: a line of a few hundred thousand characters makes a request
// the X server refuses, which ends the program, and a longer one takes
// seconds to measure. The chart model keeps the whole text.
#pragma once

#include "Stringpp.h"

// The first n characters of the text (all of it when it has fewer); a
// character is a whole UTF-8 sequence, never split.
String ofl_first_characters(const String& text, int n);

// A rectangle of window pixels.
struct OFL_area {
    int x = 0, y = 0, w = 0, h = 0;
};

// The text drawn with the toolkit's alignment `align` in a box whose left
// edge is x and whose width is w, without wrapping, cut to what `visible`
// can show. No glyph is narrower than a pixel and no line lower than one,
// so:
// - lines after the first visible.h are dropped;
// - a left-aligned line keeps the characters that can start left of the
//   visible area's right edge, a right-aligned line those that can end
//   right of its left edge, a centred line its middle characters, as many
//   as twice the distance from the box's centre to the farther visible edge;
// - no line keeps more than 32768 characters, past which X's 16-bit
//   coordinates cannot place a glyph anyway.
// Lines end at '\n'; a character is a whole UTF-8 sequence, never split.
// What is kept is made safe for the toolkit's symbols (symbol_text.h)
// again: a cut may have split the "@@" that draws an "@", or a name.
String ofl_shown_text(const char* text, int x, int w, unsigned align, const OFL_area& visible);
