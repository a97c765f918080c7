/*
 * Remembers the last folder, pattern and name: open merges a call's non-empty arguments into them
 * and builds the starting path, and chosen splits a picked path at its last '/'.
 */
#include "selector_last_choice.h"

namespace velmor {

String SelectorLastChoice::open(const String& call_directory, const String& call_pattern,
                                const String& call_name) {
    if (!call_directory.empty()) directory = call_directory;
    if (!call_pattern.empty()) pattern = call_pattern;
    if (!call_name.empty()) name = call_name;
    String opened = directory;
    if (!opened.empty() && opened.back() != '/') opened += '/';
    return opened + name;
}

void SelectorLastChoice::chosen(const String& path) {
    const size_t slash = path.rfind('/');
    if (slash == String::npos) {
        directory.clear();
        name = path;
        return;
    }
    // "/usr/x" gives "/usr" and "x"; "/x" keeps "/" as its folder.
    directory = path.substr(0, slash == 0 ? 1 : slash);
    name = path.substr(slash + 1);
}

}  // namespace velmor
