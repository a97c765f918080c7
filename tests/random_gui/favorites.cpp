/*
 * Reads the chooser's preferences text as a list of entries, each a line plus any "+" lines that
 * continue it, and both public functions walk that list. favorites() collects the values of the
 * favoriteNN entries by name and reads them back in number order. without_long_favorites()
 * rebuilds the text from the same entries, copying every other line as written.
 */
#include "favorites.h"

#include <cstdio>
#include <map>
#include <sstream>

namespace random_gui {

namespace {

struct Entry {
    std::string name;   // "" for a line that is no entry (a comment, a group)
    std::string value;  // its continuation lines joined
    std::string lines;  // as written
};

std::vector<Entry> entries(const std::string& prefs) {
    std::vector<Entry> found;
    std::istringstream in(prefs);
    for (std::string line; std::getline(in, line);) {
        // A "+" line extends only the latest named entry; at the start, or after a comment or a
        // group, it is taken as a line of its own.
        if (!line.empty() && line[0] == '+' && !found.empty() && !found.back().name.empty()) {
            found.back().value += line.substr(1);
            found.back().lines += line + "\n";
            continue;
        }
        const size_t colon = line.find(':');
        const bool entry =
            !line.empty() && line[0] != ';' && line[0] != '[' && colon != std::string::npos;
        found.push_back(
            {entry ? line.substr(0, colon) : "", entry ? line.substr(colon + 1) : "", line + "\n"});
    }
    return found;
}

// Ten bytes starting with "favorite", as favorite_name makes them for 0 to 99; the last two are
// not checked to be digits.
bool is_favorite(const std::string& name) {
    return name.size() == 10 && name.compare(0, 8, "favorite") == 0;
}

std::string favorite_name(size_t i) {
    char name[16];
    std::snprintf(name, sizeof name, "favorite%02zu", i);
    return name;
}

}  // namespace

std::vector<std::string> favorites(const std::string& prefs) {
    std::map<std::string, std::string> values;
    for (const Entry& e : entries(prefs))
        if (is_favorite(e.name)) values[e.name] = e.value;
    std::vector<std::string> shown;
    // The walk stops at the first gap: with only favorite00 and favorite02 present, one favorite
    // is shown.
    for (size_t i = 0; i < 100; ++i) {
        const auto it = values.find(favorite_name(i));
        if (it == values.end() || it->second.empty()) break;
        shown.push_back(it->second);
    }
    return shown;
}

std::string without_long_favorites(const std::string& prefs, size_t max_bytes) {
    std::string kept;
    size_t next = 0;
    for (const Entry& e : entries(prefs)) {
        // A dropped favorite takes its continuation lines with it, and `next` counts only the kept
        // ones, so favorite00, favorite01 (too long) and favorite02 become favorite00 and
        // favorite01.
        if (!is_favorite(e.name)) {
            kept += e.lines;
        } else if (e.value.size() <= max_bytes) {
            // The value again in one line: the toolkit reads either.
            kept += favorite_name(next++) + ":" + e.value + "\n";
        }
    }
    return kept;
}

}  // namespace random_gui
