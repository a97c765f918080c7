/*
 * Sorts keys for an open menu and tracks, event by event, whether its selection may be gone,
 * refusing backward keys only then.
 */
#include "menu_key_filter.h"

#include <FL/Enumerations.H>

namespace velmor {

MenuInput::Kind menu_key_kind(int key, bool shift) {
    using Kind = MenuInput::Kind;
    if (key == FL_BackSpace || (key == FL_Tab && shift)) return Kind::backward_key;
    if (key == FL_Escape) return Kind::escape;
    const bool arrow = key == FL_Left || key == FL_Up || key == FL_Right || key == FL_Down;
    const bool modifier = key >= FL_Shift_L && key <= FL_Alt_R;
    return arrow || key == FL_Tab || modifier ? Kind::moving_key : Kind::other_key;
}

bool MenuKeyFilter::pass(const MenuInput& input) {
    using Kind = MenuInput::Kind;
    switch (input.kind) {
        // The only refusal: a backward key passes only while the selection is believed held.
        case Kind::backward_key: return !selection_lost_;
        case Kind::escape:
            selection_lost_ = true;
            may_be_ending_ = true;
            break;
        case Kind::other_key: may_be_ending_ = true; break;
        case Kind::press:
            pressed_ = true;
            // A press off the items closes the menu, its selection gone.
            if (!input.on_items) may_be_ending_ = true;
            [[fallthrough]];
        case Kind::motion:
            // Leaving the items loses the selection; coming back restores it, unless the menu may
            // be closing and ignores the move.
            if (!input.on_items)
                selection_lost_ = true;
            else if (!may_be_ending_)
                selection_lost_ = false;
            break;
        // The release of the click that opened the menu keeps it open.
        case Kind::release:
            // A release that ends no click, such as the end of a drag, or one after a press in
            // this menu, may pick or close it.
            if (!input.click || pressed_) may_be_ending_ = true;
            break;
        case Kind::moving_key:
        case Kind::other: break;
    }
    return true;
}

}  // namespace velmor
