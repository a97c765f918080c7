// One menu button in a window, for the GUI tests of the keys held back from
// a menu:
//   menu_demo           the toolkit's menu as it is
//   menu_demo guarded   with the guard the editor installs
// Each item picked is printed as "picked <item>" on its own line.
#include <FL/Fl.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Window.H>

#include <cstring>
#include <iostream>

#include "menu_key_guard.h"

namespace {

void print_pick(Fl_Widget* w, void*) {
    std::cout << "picked " << static_cast<Fl_Menu_Button*>(w)->text() << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "guarded") == 0) velmor::guard_menu_keys();
    Fl_Window window(300, 200, "menu demo");
    Fl_Menu_Button menu(20, 20, 100, 30, "menu");
    menu.add("first|second|third");
    menu.callback(print_pick);
    window.end();
    window.show();
    return Fl::run();
}
