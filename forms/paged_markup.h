// The table markup of the paged message window's reports, shared by the
// window's display and its text and print outputs:
//   "#C..." or "#P..." sets up to 15 column widths and rule flags,
//   "#T..." draws a horizontal rule,
//   every other line is text whose cells are separated by '#'.
// A page holds 77 counted lines (text and rule lines; column lines are not
// counted). Pure logic: no toolkit here.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "Stringpp.h"

namespace velmor::paged {

constexpr int max_columns = 15;
constexpr int lines_per_page = 77;
// A width beyond this many characters is read as this many: no report needs
// more, and a long run of digits must neither overflow nor make the display
// pad each cell to gigabytes.
constexpr int max_column_width = 4096;

enum LineType { text_line = 0, column_line = 1, page_column_line = 2, rule_line = 3 };

// The type of a line from its first two characters.
int typeligne(const String& line);

// Text and rule lines are counted toward the 77 lines of a page.
inline bool counted(int type) { return type == text_line || type == rule_line; }

// The column set of the last column line read.
struct Columns {
    std::array<int, max_columns> widths{};
    std::array<bool, max_columns> rules{};

    // Characters before column k (k may be max_columns: the whole width).
    int offset(int k) const;
    int total() const { return offset(max_columns); }
    bool operator==(const Columns& other) const {
        return widths == other.widths && rules == other.rules;
    }
};

// Reads a column line: clears every width and flag, then a space ends a
// number (a non-zero one becomes the next column's width) and a 'T' flags
// the next column to be stored. A number without a space after it is not
// stored; widths and flags beyond the 15th column are ignored.
void read_columns(const String& line, Columns& columns);

// The index of the first line of each page (at least one page, starting at
// 0): a page starts at the line that follows the 77th counted line of the
// page before, whatever that line's type.
std::vector<size_t> page_starts(const String* lines, size_t count);

}  // namespace velmor::paged
