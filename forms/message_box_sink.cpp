#include "message_box_sink.h"

#include <X11/Xlib.h>

#include "formspp.h"
#include "message_sink.h"

namespace velmor {

bool display_available() {
    static const bool available = [] {
        Display* display = XOpenDisplay(nullptr);
        if (!display) return false;
        XCloseDisplay(display);
        return true;
    }();
    return available;
}

void install_message_box_sink() {
    set_message_sink([](const std::string& text) {
        if (display_available())
            fl_show_Smessages(text);
        else
            stderr_message_sink(text);
    });
}

}  // namespace velmor
