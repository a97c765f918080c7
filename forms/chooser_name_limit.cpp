/*
 * Computes the bytes to take out of a name past a byte limit: those just before the cursor, else
 * the tail, widened back to a whole UTF-8 character.
 */
#include "chooser_name_limit.h"

#include <algorithm>

#include "utf8_step.h"

namespace velmor {

namespace {
// The start of the character that holds byte `at`.
std::size_t character_start(std::string_view s, std::size_t at) {
    std::size_t start = 0;
    for (std::size_t next = 0; next <= at && next < s.size(); next = utf8_next(s, next))
        start = next;
    return start;
}
}  // namespace

std::optional<NameCut> name_overflow(std::string_view name, std::size_t cursor, std::size_t limit) {
    if (name.size() <= limit) return std::nullopt;
    const std::size_t excess = name.size() - limit;
    cursor = std::min(cursor, name.size());
    NameCut cut;
    // With 14 bytes, limit 10 and cursor 12, excess 4 cuts [8, 12); with cursor 2, it cuts [10,
    // 14).
    if (cursor >= excess) {
        cut.from = cursor - excess;
        cut.to = cursor;
    } else {
        cut.from = limit;
        cut.to = name.size();
    }
    cut.from = character_start(name, cut.from);
    return cut;
}

}  // namespace velmor
