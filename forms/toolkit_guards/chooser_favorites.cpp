#include "chooser_favorites.h"

#include <algorithm>

#include "utf8_step.h"

namespace velmor {

namespace {

// The chooser reads a favourite into FL_PATH_MAX bytes, a NUL last.
constexpr std::size_t read_bytes = 2047;

}  // namespace

std::size_t favorite_menu_length(std::string_view folder) {
    folder = folder.substr(0, std::min(folder.find('\0'), read_bytes));
    // The quoting's room: FL_PATH_MAX less the NUL; it takes a character
    // while more than one byte is left.
    std::size_t room = read_bytes;
    std::size_t kept = 0;
    while (kept < folder.size() && room > 1) {
        const char c = folder[kept++];
        const std::size_t bytes = c == '/' || c == '\\' ? 2 : 1;
        room = room > bytes ? room - bytes : 0;
    }
    return kept;
}

bool favorite_fits(std::string_view folder) {
    return favorite_menu_length(folder) <= favorite_menu_bytes;
}

std::string favorite_in_menu(std::string_view folder) {
    folder = folder.substr(0, folder.find('\0'));
    if (favorite_fits(folder)) return std::string(folder);
    // A start of the folder fits when its own length does: its quoting
    // keeps no more than the whole's. A '/' just past the bytes that fit
    // ends a parent folder that fits.
    const std::size_t slash = folder.substr(0, favorite_menu_bytes + 1).rfind('/');
    if (slash != std::string_view::npos)
        return std::string(folder.substr(0, std::max<std::size_t>(slash, 1)));
    // No folder in it: whole characters, as many as fit.
    std::size_t end = favorite_menu_bytes;
    for (int back = 0; back < 3 && utf8_continuation(folder[end]); ++back) --end;
    return std::string(folder.substr(0, end));
}

}  // namespace velmor
