// The toolkit's file chooser built with a Favorites menu that holds what
// it lists. Its menu item of a favourite folder or of the home folder too
// long for it (chooser_favorites.h) overran the stack, as the chooser was
// built and as Manage Favorites refreshed the menu: the menu shows such a
// folder as chooser_favorites.h tells instead. The toolkit's preferences
// file, shared by every program built on the toolkit, is read as it is;
// Add to Favorites and Manage Favorites write it as they did.
#pragma once

class Fl_File_Chooser;

namespace velmor {

// As new Fl_File_Chooser(folder, pattern, type, title), guarded.
Fl_File_Chooser* new_file_chooser(const char* folder, const char* pattern, int type,
                                  const char* title);

}  // namespace velmor
