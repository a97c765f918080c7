// Whether one of the toolkit's popup menus (a menu button's, a choice's) is
// open: while one is, the toolkit grabs every event for its first window.
#pragma once

namespace velmor {

bool menu_open();

}  // namespace velmor
