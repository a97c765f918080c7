// Keeps a paste that ends inside a character (paste_tail.h) from the
// toolkit's inputs, which read such a paste past its end: the bytes of the
// broken end arrive as the characters the toolkit shows for them (a lone
// 0xE9 as "é"); the rest of the paste arrives as it was offered. The
// toolkit hands its paste event straight to the input, out of every hook's
// sight, so the guard mends the text where each road takes it from, before
// the toolkit reads it: a paste from another program in the X property it
// comes in (a text served in pieces is read whole first), and a paste of
// what the program copied itself in the toolkit's copy, while the key, the
// middle button or the drop that pastes it is handled. Installed once,
// before the first window; it chains the event dispatch hook installed
// before it.
#pragma once

namespace velmor {

void guard_pastes();

}  // namespace velmor
