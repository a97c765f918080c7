// What the toolkit's file chooser makes of a favourite folder (and of the
// home folder) in its Favorites menu, told without the toolkit. The chooser
// reads each favourite into 2,048 bytes, quotes it for the menu into as
// many (each '/' and '\' takes two bytes there, and the quoting stops with
// the last character that fits), and adds the home folder and the first ten
// favourites with a shortcut: the menu then copies the item's text, quotes
// taken out, one byte for each character of the favourite that the quoting
// kept, into a buffer of 1,024 bytes on its stack without a bound. A
// favourite of which 1,024 characters or more are kept writes past it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmor {

// The characters of a menu item's text that the menu's buffer holds with
// its terminating NUL.
constexpr std::size_t favorite_menu_bytes = 1023;

// The bytes of `folder` (read up to its first NUL, at most 2,047 of them as
// the chooser reads it) whose characters the quoting for the menu keeps.
std::size_t favorite_menu_length(std::string_view folder);

// Whether the chooser's menu takes `folder` in whole.
bool favorite_fits(std::string_view folder);

// What the menu shows in place of `folder`: the folder when it fits, else
// the farthest of its parent folders that fits ("/" for the root), else
// (a name without a '/' in what fits) the longest start of it that fits.
// Never empty when `folder` is not: an empty favourite ends the menu's list.
std::string favorite_in_menu(std::string_view folder);

}  // namespace velmor
