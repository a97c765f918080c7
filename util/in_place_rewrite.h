// Rewrites a file in place, so that it keeps its inode (its hard links, its
// owner, its mode), without ever leaving it half-written: the space of the
// new content is reserved before the first byte changes, a copy of the old
// content is kept aside to put back after any failed write, and no catchable
// signal ends the process between the first write and the last.
#pragma once

#include <string>

namespace velmor {

// Replaces the content of `target` by the whole content of the descriptor
// `from`, read from its start. False with `error` naming the cause; the old
// content is then in place, or `error` also says that it could not be put
// back.
bool rewrite_in_place(const std::string& target, int from, std::string& error);

// An unnamed read-write file in memory, for a text that no folder can take
// before it is written in place; -1 with errno set when none can be made.
int anonymous_file();

}  // namespace velmor
