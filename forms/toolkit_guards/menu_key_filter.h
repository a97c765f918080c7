// Which events may reach an open menu of the toolkit. Its menu forgets its
// selection when the pointer leaves the menu's items or when Escape or a
// press outside closes it; a key that then moves backward (BackSpace,
// Shift+Tab) reads before the toolkit's list of menu windows and crashes.
// A quick user, or a loaded machine, puts such a key in the same pass of
// the event loop as the Escape that closes the menu. The filter follows
// what the open menu has been told and holds those keys back while its
// selection may be gone; every other event goes through unchanged.
#pragma once

namespace velmor {

// An event for the open menu, as much of it as the filter needs.
struct MenuInput {
    enum class Kind {
        backward_key,  // BackSpace, Shift+Tab
        escape,
        moving_key,  // the arrows, Tab, a modifier alone: the menu stays open
        other_key,   // Return, space, a shortcut: it may pick and close the menu
        press,
        release,
        motion,  // a move, a drag, the pointer entering a window
        other,   // key releases, focus, the wheel...: no bearing on the menu
    };
    Kind kind = Kind::other;
    bool on_items = false;  // pointer events: the pointer lies on a menu's items
    bool click = false;     // a release: it ends a click
};

// The kind of a key pressed, the shift key held or not (the toolkit's key
// numbers).
MenuInput::Kind menu_key_kind(int key, bool shift);

class MenuKeyFilter {
public:
    // No menu is open: the next one starts with its selection.
    void menu_closed() { *this = MenuKeyFilter(); }
    // Whether the event may reach the open menu; takes in what it does there.
    bool pass(const MenuInput& input);

private:
    // Errs on the side of "lost": a key held back only does nothing.
    bool selection_lost_ = false;
    // The menu may be closing already; it then ignores the pointer's moves.
    bool may_be_ending_ = false;
    // A press reached this menu: the next release picks or closes.
    bool pressed_ = false;
};

}  // namespace velmor
