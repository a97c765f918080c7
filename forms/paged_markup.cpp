/*
 * Reads the report markup. typeligne classifies a line by its first two characters, read_columns
 * turns a column line into a Columns, offset sums the widths before a column, and page_starts cuts
 * the lines into pages of lines_per_page counted lines.
 */
#include "paged_markup.h"

namespace velmor::paged {

int typeligne(const String& line) {
    if (line.size() < 2 || line[0] != '#') return text_line;
    switch (line[1]) {
        case 'T': return rule_line;
        case 'C': return column_line;
        case 'P': return page_column_line;
        default: return text_line;
    }
}

int Columns::offset(int k) const {
    int sum = 0;
    for (int i = 0; i < k && i < max_columns; ++i) sum += widths[i];
    return sum;
}

void read_columns(const String& line, Columns& columns) {
    columns = Columns{};
    int stored = 0;
    int number = 0;
    for (char c : line) {
        if (c >= '0' && c <= '9') {
            number = number * 10 + (c - '0');
            // Clamping at each digit keeps the running number at most 4096, so "99999 " stores
            // 4096 and the multiplication cannot overflow.
            if (number > max_column_width) number = max_column_width;
        } else if (c == ' ') {
            if (number != 0 && stored < max_columns) columns.widths[stored++] = number;
            number = 0;
        } else if (c == 'T') {
            // A 'T' flags the slot the next stored width will take. Example: "#CT12 8 " flags
            // column 0, then stores 12 in column 0 and 8 in column 1.
            if (stored < max_columns) columns.rules[stored] = true;
        }
    }
}

std::vector<size_t> page_starts(const String* lines, size_t count) {
    std::vector<size_t> starts{0};
    int on_page = 0;
    for (size_t i = 0; i < count; ++i) {
        if (counted(typeligne(lines[i]))) ++on_page;
        // The i + 1 < count test stops a last full page from opening an empty one: exactly 77
        // counted lines give only {0}.
        if (on_page == lines_per_page && i + 1 < count) {
            starts.push_back(i + 1);
            on_page = 0;
        }
    }
    return starts;
}

}  // namespace velmor::paged
