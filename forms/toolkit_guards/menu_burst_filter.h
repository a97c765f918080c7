// Which events of a burst an open popup menu may take in one pass of the
// toolkit's loop. The menu runs a loop of its own and learns that a key or
// a click has ended it only when the pass that read the event is over; but
// one pass hands on every event already read. In a burst (a quick user, a
// loaded machine), the events after the one that ends the menu would reach
// it still open: a press meant for another menu would cancel the item just
// picked, and the keys meant for that other menu would pick in this one.
// So once a key or a button has reached the open menu, the rest of the pass
// is held back and read in the next pass, in its order, as if it had come
// a moment later. Pointer moves alone never end a menu: they go on in the
// same pass, and a menu followed with the pointer stays smooth.
#pragma once

namespace velmor {

// An event read from the display, as much of it as the filter needs.
enum class BurstEvent {
    key_or_button,  // a key pressed, a button pressed or released: it may end the menu
    other,          // moves, key releases, exposures, selections...
};

class MenuBurstFilter {
public:
    // A pass of the toolkit's loop begins: what was held is read again
    // first, and nothing has reached a menu in this pass yet.
    void pass_started() { *this = MenuBurstFilter(); }
    // Whether the event just read is held back until the next pass;
    // `menu_open`: a popup menu is open as it is read. Once one event is
    // held, every later one of the pass is, so that none overtakes it.
    bool hold(BurstEvent event, bool menu_open);

private:
    // A key or a button reached an open menu in this pass.
    bool menu_took_key_or_button_ = false;
};

}  // namespace velmor
