// A report as the "Messages" window shows it, one list line per line of
// text, known below the forms library so that the determinism check counts
// the window that will show its report within its memory bound.
#pragma once

#include <cstddef>
#include <string_view>

namespace velmor {

// The most characters of a line the toolkit is given to draw in one
// request: a list's lines and a label's (forms/label_text.h).
inline constexpr std::size_t shown_line_characters = 2048;
// A character takes at most four bytes.
inline constexpr std::size_t shown_line_bytes = 4 * shown_line_characters;

// Calls each(line) for every line the window shows: the text cut at each
// line end; a final line end adds no empty line, an empty text gives one
// empty line.
template <class Each>
void for_each_report_line(std::string_view text, Each each) {
    std::size_t start = 0;
    for (;;) {
        std::size_t const end = text.find('\n', start);
        if (end == std::string_view::npos) {
            each(text.substr(start));
            return;
        }
        each(text.substr(start, end - start));
        start = end + 1;
        if (start == text.size()) return;
    }
}

// The heap the window's list takes for the lines of `text`, at most: for
// each, one block holding a header of five pointers (the end of the string
// included), the line's bytes up to shown_line_bytes and the "@." before a
// line that begins with "@".
std::size_t report_window_bytes(std::string_view text);

}  // namespace velmor
