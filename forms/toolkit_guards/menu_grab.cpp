/*
 * A menu is open when the window holding the grab is a menu window.
 */
#include "menu_grab.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

namespace velmor {

bool menu_open() {
    const Fl_Window* grab = Fl::grab();
    return grab && grab->menu_window();
}

}  // namespace velmor
