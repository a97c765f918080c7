/*
 * Lets the first key or button that reaches an open menu through, then holds the rest of the pass.
 */
#include "menu_burst_filter.h"

namespace velmor {

bool MenuBurstFilter::hold(BurstEvent event, bool menu_open) {
    if (menu_took_key_or_button_) return true;
    if (menu_open && event == BurstEvent::key_or_button) menu_took_key_or_button_ = true;
    return false;
}

}  // namespace velmor
