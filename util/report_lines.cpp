#include "report_lines.h"

#include <algorithm>

#include "heap_block.h"

namespace velmor {

std::size_t report_window_bytes(std::string_view text) {
    constexpr std::size_t header = 4 * sizeof(void*) + 4;
    std::size_t bytes = 0;
    for_each_report_line(text, [&](std::string_view line) {
        std::size_t const prefix = !line.empty() && line[0] == '@' ? 2 : 0;
        bytes += heap_block(header + prefix + std::min(line.size(), shown_line_bytes) + 1);
    });
    return bytes;
}

}  // namespace velmor
