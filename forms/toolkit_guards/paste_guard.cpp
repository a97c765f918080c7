#include "paste_guard.h"

#include <FL/Fl.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <string>

#include "paste_tail.h"

namespace velmor {

namespace {

// The bytes from `from` on as the toolkit shows them, each one a
// character of its own.
std::string shown_bytes(std::string_view bytes) {
    std::string shown;
    for (const char& c : bytes) {
        int length = 0;
        char encoded[8];
        const unsigned ucs = fl_utf8decode(&c, &c + 1, &length);
        shown.append(encoded, static_cast<std::size_t>(fl_utf8encode(ucs, encoded)));
    }
    return shown;
}

// A text of 8-bit items waiting in the property a SelectionNotify names,
// read whole without taking it: a broken end is written back mended. A
// text sent in pieces (INCR) is not there yet, and is left as it comes.
void mend_paste(const XSelectionEvent& e) {
    if (e.property == None) return;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // The length is in 32-bit units: as much as a property holds.
    if (XGetWindowProperty(fl_display, e.requestor, e.property, 0, 0x7fffffff, False,
                           AnyPropertyType, &type, &format, &count, &remaining, &data) != Success)
        return;
    std::string text;
    if (data && format == 8 && remaining == 0)
        text.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    const std::size_t tail = broken_tail(text);
    if (tail == text.size()) return;
    text = text.substr(0, tail) + shown_bytes(std::string_view(text).substr(tail));
    XChangeProperty(fl_display, e.requestor, e.property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
}

int on_system_event(void* event, void*) {
    const auto* x = static_cast<const XEvent*>(event);
    if (x->type == SelectionNotify) mend_paste(x->xselection);
    return 0;  // the toolkit goes on with the event
}

}  // namespace

void guard_pastes() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Fl::add_system_handler(on_system_event, nullptr);
}

}  // namespace velmor
