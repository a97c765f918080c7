// The program's file chooser: every name the program asks for goes through
// it. It is the toolkit's chooser, one for the whole run as the toolkit's
// own chooser functions keep theirs, with these differences: a name typed
// or pasted into it stays as typed, and is expanded and made absolute only
// when chosen (chooser_typing.h); its name field holds no more than the
// chooser's buffers (chooser_name_limit.h), a name typed or pasted past
// them, or one that the chooser's expansion of "~" and "$NAME" or its
// absolute form would take past them, being taken back; the names it is
// opened on are made absolute before it sees them, as it would make them;
// its Favorites menu holds what it lists (chooser_favorites_guard.h), and
// the folders and filters the user named in that menu and in its Show
// choice are drawn as written; and its preview stays off (it shows images,
// which no file of the program is), in velmor's memory only.
#pragma once

#include <optional>

#include "Stringpp.h"

namespace velmor {

// As the toolkit's fl_file_chooser(title, pattern, proposed, 0): opened on
// the proposed name, or on the folder of the last choice when it is empty;
// the chosen name, nothing when the chooser is cancelled.
std::optional<String> choose_file(const String& title, const String& pattern,
                                  const String& proposed);

// As the Forms fl_show_file_selector(title, directory, pattern, name): the
// chooser opened on the folder and the name kept from the last such call
// (selector_last_choice.h), each replaced by a non-empty argument.
std::optional<String> select_file(const String& title, const String& directory,
                                  const String& pattern, const String& name);

}  // namespace velmor
