// Keeps the keys that would crash the toolkit's menu code away from a menu
// that has lost its selection (menu_key_filter.h): installed once, before
// the first window, it watches every event of every menu, choice and menu
// button of the program and its dialogs.
#pragma once

namespace velmor {

void guard_menu_keys();

}  // namespace velmor
