// Text preparation for the toolkit's boxes and browsers, kept apart from the
// toolkit calls so that it is tested without a display.
#pragma once

#include <vector>

#include "Stringpp.h"
#include "report_lines.h"

namespace velmor {

// The text with every '@' doubled, so that a box or a label shows it
// literally instead of taking it as a symbol prefix.
String literal_label(const String& text);

// The browser line that shows `line` literally: a line beginning with the
// browser's format prefix '@' is led by "@.", which ends the format codes.
String literal_browser_line(const String& line);

// What a browser is given of `line`: its first 2048 characters. The
// toolkit measures a line in X's 16-bit pixels: a longer one could measure
// more than they hold and be drawn nowhere (a blank line), and a line of a
// few hundred thousand characters makes a request the X server refuses,
// which ends the program. What the line stands for is kept whole
// elsewhere (browser_entries.h).
String browser_line(const String& line);

// The browser line that shows `line`: literally, and cut as browser_line.
String shown_browser_line(const String& line);

// The label text set for (text, n): its first n characters when
// 0 <= n < length, otherwise the whole text.
String label_prefix(const String& text, int n);

// The lines the "Messages" window shows: the text cut at each line end; a
// final line end adds no empty line, an empty text gives one empty line.
std::vector<String> message_lines(const String& text);

}  // namespace velmor
