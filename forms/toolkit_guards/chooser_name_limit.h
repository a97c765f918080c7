// How long a name the toolkit's file chooser holds, and what of a name
// typed or pasted past it is taken back. On every change of its name field
// the chooser copies the name into buffers of FL_PATH_MAX bytes, one of
// them without a bound (a name ending with '/' longer than that ended the
// program), and rewrites it there (chooser_rewrite.h): what the rewriting
// would take past them is taken back too. No toolkit here.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "chooser_rewrite.h"

namespace velmor {

// The bytes of a name that the chooser's buffers hold whole: FL_PATH_MAX
// (2,048) less the terminating NUL.
constexpr std::size_t chooser_name_bytes = 2047;

// The bytes [from, to) to take out of a name.
struct NameCut {
    std::size_t from = 0;
    std::size_t to = 0;
};

// What to take out of `name`, just changed with the cursor left at
// `cursor`, so that it holds at most `limit` bytes and the chooser's
// rewriting of it in `around` fits them too; nothing when it fits. What was
// typed or pasted last ends at the cursor: its last characters go, as an
// input at its limit refuses them. When no cut before the cursor is
// enough, the end of the name goes. A character is never split.
std::optional<NameCut> name_overflow(std::string_view name, std::size_t cursor,
                                     const ChooserSurroundings& around,
                                     std::size_t limit = chooser_name_bytes);

}  // namespace velmor
