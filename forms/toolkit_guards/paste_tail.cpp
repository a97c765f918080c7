/*
 * Measures a paste the way the toolkit's input walks it and rebuilds only the end that walk would
 * overrun. broken_tail steps by the lengths lead bytes announce and stops where a step would pass
 * the end. mended_paste keeps the text before that point and re-encodes each later byte as the
 * character the toolkit decodes from it alone.
 */
#include "paste_tail.h"

#include <FL/fl_utf8.h>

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
        // For "a" followed by a lone 0xE9, the byte at 1 announces 3, next is 4, past the size 2,
        // so 1 is returned.
        if (next > text.size()) return at;
        at = next;
    }
    return text.size();
}

std::string mended_paste(std::string_view text) {
    const std::size_t tail = broken_tail(text);
    std::string mended(text.substr(0, tail));
    for (const char& c : text.substr(tail)) {
        int length = 0;
        char encoded[8];
        // The range holds only this byte, so each byte of the broken end is decoded on its own.
        const unsigned shown = fl_utf8decode(&c, &c + 1, &length);
        mended.append(encoded, static_cast<std::size_t>(fl_utf8encode(shown, encoded)));
    }
    return mended;
}

}  // namespace velmor
