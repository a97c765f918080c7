// Paces the bursts that reach an open popup menu (menu_burst_filter.h):
// installed once, before the first window, it holds back the rest of a pass
// of the toolkit's loop after a key or a button has reached an open menu,
// and puts what it held back ahead of the display's queue, in its order,
// when the next pass begins. Nothing is dropped or reordered.
#pragma once

namespace velmor {

void pace_menu_bursts();

// Lets the toolkit read every event held back, pass after pass, until none
// is: a loop calls it before acting on a menu's pick, so that the picks
// read with it are recorded before the command takes the input (a modal
// box or chooser would keep them from the main window). Returns at once
// when nothing is held.
void read_held_events();

}  // namespace velmor
