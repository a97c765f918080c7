#include "menu_key_guard.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "menu_grab.h"
#include "menu_key_filter.h"

namespace velmor {

namespace {

MenuKeyFilter filter;
Fl_Event_Dispatch next_dispatch = nullptr;

// Inside the frame of one of the open menu windows: there the toolkit
// always finds an item under the pointer. Its frame and the strip below
// the last item hold none.
bool on_menu_items(int x, int y) {
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) {
        if (!w->menu_window() || !w->visible()) continue;
        const Fl_Boxtype box = w->box();
        const int left = w->x_root() + Fl::box_dx(box);
        const int top = w->y_root() + Fl::box_dy(box);
        if (x >= left && x < left + w->w() - Fl::box_dw(box) && y >= top &&
            y < top + w->h() - Fl::box_dh(box))
            return true;
    }
    return false;
}

MenuInput describe(int event) {
    using Kind = MenuInput::Kind;
    MenuInput input;
    switch (event) {
        case FL_KEYDOWN:
            input.kind = menu_key_kind(Fl::event_key(), Fl::event_shift() != 0);
            return input;
        case FL_PUSH: input.kind = Kind::press; break;
        case FL_RELEASE:
            input.kind = Kind::release;
            input.click = Fl::event_is_click() != 0;
            return input;
        case FL_MOVE:
        case FL_DRAG:
        case FL_ENTER: input.kind = Kind::motion; break;
        default: return input;
    }
    input.on_items = on_menu_items(Fl::event_x_root(), Fl::event_y_root());
    return input;
}

int dispatch(int event, Fl_Window* window) {
    if (!menu_open())
        filter.menu_closed();
    else if (!filter.pass(describe(event)))
        return 1;  // taken: the menu does nothing with it
    return next_dispatch ? next_dispatch(event, window) : Fl::handle_(event, window);
}

}  // namespace

void guard_menu_keys() {
    if (Fl::event_dispatch() == dispatch) return;
    next_dispatch = Fl::event_dispatch();
    Fl::event_dispatch(dispatch);
}

}  // namespace velmor
