// What a paste inside a text must leave: the text before the cursor, the
// text pasted, and the text after the cursor. A pasted text that ends
// inside a character arrives cut before it, completed, or with each byte
// of that end shown as a character of its own.
#pragma once

#include <string>

namespace random_gui {

// `text` less a character cut at its end.
std::string without_cut_end(const std::string& text);

// Whether `result` is `field` with `pasted` put in at byte `at`, as above.
bool pasted_in_place(const std::string& field, size_t at, const std::string& pasted,
                     const std::string& result);

}  // namespace random_gui
