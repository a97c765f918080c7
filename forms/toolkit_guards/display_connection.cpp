#include "display_connection.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <clocale>
#include <cstdio>

namespace {

// The handlers the toolkit installs when it opens the display itself: an X
// error is reported and drawing goes on; a lost connection ends the run.
int report_x_error(Display* display, XErrorEvent* e) {
    char request[128], name[128], text[128];
    std::snprintf(request, sizeof request, "XRequest.%d", e->request_code);
    XGetErrorDatabaseText(display, "", request, request, name, sizeof name);
    XGetErrorText(display, e->error_code, text, sizeof text);
    Fl::warning("%s: %s 0x%lx", name, text, e->resourceid);
    return 0;
}

int end_on_io_error(Display*) {
    Fl::fatal("X I/O error");
    return 0;
}

}  // namespace

namespace velmor {

bool display_available() {
    static const bool available = [] {
        // One connection, kept for the toolkit: a test connection closed
        // before the toolkit's own would let a server with no other client
        // reset in between and refuse the toolkit.
        Display* display = XOpenDisplay(nullptr);
        if (!display) return false;
        // What the toolkit sets up before it opens a display of its own.
        std::setlocale(LC_CTYPE, "");
        XSetLocaleModifiers("");
        XSetIOErrorHandler(end_on_io_error);
        XSetErrorHandler(report_x_error);
        fl_open_display(display);
        return true;
    }();
    return available;
}

}  // namespace velmor
