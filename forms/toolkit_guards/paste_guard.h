// Keeps a paste that ends inside a character (paste_tail.h) from the
// toolkit's inputs, which read such a paste past its end: the bytes of the
// broken end arrive as the characters the toolkit shows for them (a lone
// 0xE9 as "é"); the rest of the paste arrives as it was offered. Installed
// once, before the first window, it mends the text in the X property the
// toolkit reads a paste from, before the toolkit reads it.
#pragma once

namespace velmor {

void guard_pastes();

}  // namespace velmor
