#include "chooser_name_limit.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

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

// A lookup that asks each key once: the cut tries many names with the
// same parts, and a user's home may take the system a file read.
ChooserSurroundings::Lookup remembered(const ChooserSurroundings::Lookup& lookup) {
    if (!lookup) return lookup;
    auto known = std::make_shared<std::map<std::string, std::optional<std::string>>>();
    return [lookup, known](const std::string& key) {
        auto found = known->find(key);
        if (found == known->end()) found = known->emplace(key, lookup(key)).first;
        return found->second;
    };
}

}  // namespace

std::optional<NameCut> name_overflow(std::string_view name, std::size_t cursor,
                                     const ChooserSurroundings& around, std::size_t limit) {
    ChooserSurroundings once = around;
    once.variable = remembered(around.variable);
    once.user_home = remembered(around.user_home);
    // Whether the name without [from, to) fits; its bytes are counted
    // first, so that a long paste is not rewritten at every step.
    const auto fits_without = [&](std::size_t from, std::size_t to) {
        if (name.size() - (to - from) > limit) return false;
        std::string kept(name.substr(0, from));
        kept += name.substr(to);
        return rewritten_name(kept, once, limit).has_value();
    };
    cursor = std::min(cursor, name.size());
    if (fits_without(cursor, cursor)) return std::nullopt;
    // The last characters before the cursor, the fewest first; none of
    // the cuts shorter than the excess of bytes can do.
    if (cursor > 0 && name.size() - cursor <= limit) {
        std::size_t from = cursor;
        if (name.size() > limit) from = character_start(name, cursor - (name.size() - limit));
        if (from == cursor) from = utf8_previous(name, cursor);
        for (;; from = utf8_previous(name, from)) {
            if (fits_without(from, cursor)) return NameCut{from, cursor};
            if (from == 0) break;
        }
    }
    // The end: the longest start that fits (the empty name does).
    std::size_t keep =
        name.size() > limit ? character_start(name, limit) : utf8_previous(name, name.size());
    while (keep > 0 && !fits_without(keep, name.size())) keep = utf8_previous(name, keep);
    return NameCut{keep, name.size()};
}

}  // namespace velmor
