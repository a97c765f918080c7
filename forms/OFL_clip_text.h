// Texts cut to the visible area. A text is placed as the toolkit's boxed
// text drawing places it (each line left, right or centred in the box, the
// block of lines at the top, bottom or middle), so that the visible part of
// a text lying far beyond X's 16-bit coordinates is drawn where it belongs.
// Widths come from the target's measures, a few characters at a time.
#pragma once

#include <vector>

#include "OFL_drawing.h"
#include "Stringpp.h"

enum class OFL_text_fate {
    hidden,  // no line can show in the visible area
    as_is,   // every line that can show lies at safe coordinates
    cut      // some line does not: draw the pieces instead
};

// The fate of the text drawn with the toolkit's alignment in the box
// (x, y, w, h), measured by `measure`, once cut by ofl_shown_text as the
// toolkit target cuts it. A text of more lines than the area has rows is
// always cut here: the toolkit target would keep its first lines only.
OFL_text_fate ofl_text_fate(const char* text, int x, int y, int w, int h, unsigned align,
                            OFL_drawing& measure, const OFL_area& visible);

// The part of one line that the visible area (widened by the clip margin)
// shows, ready to draw left-aligned from the top of the box (x, top, w,
// line height): the leading characters that end left of the area and the
// trailing ones that start right of it are dropped, tabs are spaced out as
// the whole line spaces them, an "@" is doubled so that it is not taken
// for a symbol. Symbols of the text (an "@" name at its start or end) are
// left out.
struct OFL_text_piece {
    String text;
    int x = 0, top = 0, w = 0;
};

std::vector<OFL_text_piece> ofl_text_pieces(const char* text, int x, int y, int w, int h,
                                            unsigned align, OFL_drawing& measure,
                                            const OFL_area& visible);
