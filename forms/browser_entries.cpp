/*
 * Edits and reads entries by 1-based line, stored at index line - 1; holds() guards each call.
 */
#include "browser_entries.h"

namespace velmor {

bool BrowserEntries::replace(int line, const String& entry) {
    if (!holds(line)) return false;
    entries_[static_cast<size_t>(line - 1)] = entry;
    return true;
}

bool BrowserEntries::remove(int line) {
    if (!holds(line)) return false;
    // Later entries move up one line, as the browser's own lines do.
    entries_.erase(entries_.begin() + (line - 1));
    return true;
}

String BrowserEntries::at(int line) const {
    return holds(line) ? entries_[static_cast<size_t>(line - 1)] : String();
}

}  // namespace velmor
