#include "menu_burst_pacer.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <vector>

#include "menu_burst_filter.h"
#include "menu_grab.h"

namespace velmor {

namespace {

MenuBurstFilter filter;
// Oldest first: each was taken from the head of the display's queue, so
// all of them are older than what the queue holds.
std::vector<XEvent> held;

BurstEvent kind_of(const XEvent& event) {
    switch (event.type) {
        case KeyPress:
        case ButtonPress:
        case ButtonRelease: return BurstEvent::key_or_button;
        default: return BurstEvent::other;
    }
}

// The toolkit's system handlers see each event its loop reads before
// anything else does (input method included): one taken here is not
// handled in this pass.
int hold_back(void* event, void*) {
    const XEvent& read = *static_cast<const XEvent*>(event);
    if (!filter.hold(kind_of(read), menu_open())) return 0;
    held.push_back(read);
    return 1;
}

// Every wait of the toolkit runs the checks before it reads the display,
// and finds what is put back already queued: it does not block.
void start_pass(void* = nullptr) {
    filter.pass_started();
    for (auto event = held.rbegin(); event != held.rend(); ++event)
        XPutBackEvent(fl_display, &*event);
    held.clear();
}

}  // namespace

void pace_menu_bursts() {
    if (Fl::has_check(start_pass)) return;
    Fl::add_system_handler(hold_back, nullptr);
    Fl::add_check(start_pass);
}

void read_held_events() {
    // Each pass reads at least the first event put back.
    while (!held.empty()) {
        start_pass();
        Fl::check();
    }
}

}  // namespace velmor
