// What of a text the toolkit's message, alert, question and input boxes
// show. Those boxes take their size from the text: a line wider than the
// screen made a box whose button lay off the screen, and a line of a few
// hundred thousand characters one whose lines were not drawn at all. The
// decision is kept apart from the toolkit so that it is tested with a fake
// metric; the caller keeps the whole text for wherever else it goes.
#pragma once

#include <functional>
#include <string_view>

#include "Stringpp.h"

namespace velmor {

// The width in pixels of a piece of a line as the box draws it: at most 64
// characters, no tab and no '\n' (a line is measured as the sum of its
// pieces, since the toolkit's widths wrap past 32,767 pixels).
using LineWidth = std::function<int(std::string_view line)>;

// What the box may hold: the width in pixels of its widest line and the
// number of its lines.
struct BoxRoom {
    int width = 0;
    int lines = 0;
};

// The mark put where a text is cut: inside a line, or as a line of its own
// where lines are left out.
constexpr std::string_view cut_mark = "\xe2\x80\xa6";  // HORIZONTAL ELLIPSIS

// The text a box of that room shows, its lines ended by '\n' as in `text`;
// the text itself when it fits.
// - A line wider than the room keeps its head and its tail around the mark,
//   the tail taking at most half of the room, so that both the start of a
//   path and what is said of it stay visible. No glyph is narrower than a
//   pixel: a line of more characters than the room has pixels is cut
//   without being measured whole, so the cost does not grow with the line.
// - A text of more lines than the room holds keeps its first and its last
//   lines with a mark line between them (one more first line than last
//   when they cannot be as many).
// A character is a whole UTF-8 sequence, never split.
String box_text(std::string_view text, const LineWidth& width, BoxRoom room);

// The room of a box of the toolkit on a work area of work_w by work_h
// pixels, with text lines line_height pixels high, button labels
// button_label_height high, and an input field below the text when
// with_input. The toolkit makes the box 90 pixels wider than its widest
// line and 40 pixels plus a button (its label and 10, at least 25) higher
// than its text, 25 more with the input field; a window manager's frame
// takes up to 4 pixels each side, 20 above and 8 below.
BoxRoom box_room(int work_w, int work_h, int line_height, int button_label_height, bool with_input);

}  // namespace velmor
