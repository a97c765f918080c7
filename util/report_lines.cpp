#include "report_lines.h"

#include <algorithm>

#include "heap_block.h"

namespace velmor {

std::size_t report_window_bytes(std::string_view text) {
    // The browser's line: four pointers, then the length, the flags and the
    // text, whose first byte is in the header; padded to a pointer, the
    // header is five pointers and holds the text's end.
    constexpr std::size_t header = 5 * sizeof(void*);
    std::size_t bytes = 0;
    for_each_report_line(text, [&](std::string_view line) {
        std::size_t const prefix = !line.empty() && line[0] == '@' ? 2 : 0;
        bytes += heap_block(header + prefix + std::min(line.size(), shown_line_bytes));
    });
    return bytes;
}

}  // namespace velmor
