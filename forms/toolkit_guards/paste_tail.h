// Where a pasted text ends inside a character, as the toolkit's input
// reads it. Its input walks a paste from the start a character at a time,
// taking the length a lead byte announces (fl_utf8len: 2 for 0xC0 to 0xDF,
// 3 for 0xE0 to 0xEF, 4 for 0xF0 to 0xF7; 1 for any other byte) whatever
// bytes follow, and then copies as many bytes as it walked over: a text
// that ends before its last character does (a lone Latin-1 "é", a character
// cut short) is read past its end. No display here: only the toolkit's
// conversions of a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmor {

// The start of the last character of `text` when that character goes past
// the end of the text; the text's size when none does.
std::size_t broken_tail(std::string_view text);

// The text a paste may hand the toolkit's input: `text` with the bytes of a
// broken end made the characters the toolkit shows for them, each byte one
// character (a lone 0xE9 is "é" in UTF-8); the rest as it was sent.
std::string mended_paste(std::string_view text);

}  // namespace velmor
