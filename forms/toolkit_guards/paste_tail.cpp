#include "paste_tail.h"

namespace velmor {

namespace {

// The toolkit's fl_utf8len, and 1 where it gives no length.
std::size_t announced_length(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xC0 && byte <= 0xDF) return 2;
    if (byte >= 0xE0 && byte <= 0xEF) return 3;
    if (byte >= 0xF0 && byte <= 0xF7) return 4;
    return 1;
}

}  // namespace

std::size_t broken_tail(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t next = at + announced_length(text[at]);
        if (next > text.size()) return at;
        at = next;
    }
    return text.size();
}

}  // namespace velmor
