// What one character of a text is, wherever the forms library measures or
// cuts one: a lead byte (0xC0 and above) with the continuation bytes after
// it, three at most, or any other byte alone. A stray continuation byte is
// thus a character of its own, as the toolkit draws it, and a run of them
// never makes one endless character.
#pragma once

#include <cstddef>
#include <string_view>

namespace velmor {

constexpr bool utf8_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

constexpr bool utf8_lead(char c) { return static_cast<unsigned char>(c) >= 0xC0; }

// Where the character that starts at `at` (before the end of s) ends.
inline size_t utf8_next(std::string_view s, size_t at) {
    size_t end = at + 1;
    if (utf8_lead(s[at]))
        while (end < s.size() && end - at < 4 && utf8_continuation(s[end])) ++end;
    return end;
}

// Where the character that ends at `end` (after the start of s, and where a
// character ends) starts.
inline size_t utf8_previous(std::string_view s, size_t end) {
    const size_t last = end - 1;
    if (!utf8_continuation(s[last])) return last;
    // The byte is part of the character of a lead at most three bytes back
    // with only continuation bytes between; otherwise it stands alone.
    for (size_t back = 1; back <= 3 && back <= last; ++back) {
        const char c = s[last - back];
        if (!utf8_continuation(c)) return utf8_lead(c) ? last - back : last;
    }
    return last;
}

// The number of characters of s.
inline size_t utf8_count(std::string_view s) {
    size_t n = 0;
    for (size_t at = 0; at < s.size(); at = utf8_next(s, at)) ++n;
    return n;
}

}  // namespace velmor
