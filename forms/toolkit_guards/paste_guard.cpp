#include "paste_guard.h"

// The toolkit's window that holds its selections (fl_message_window).
#define FL_INTERNALS
#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "paste_tail.h"

namespace velmor {

namespace {

// ---- A paste from another program: the X selection's property ----

using Clock = std::chrono::steady_clock;

// A text served in pieces is read within these bounds, or not at all: an
// owner that stops serving, or serves without end, does not hold the
// editor.
constexpr auto pieces_time = std::chrono::seconds(5);
constexpr std::size_t pieces_bytes = std::size_t{64} << 20;

Atom atom(const char* name) { return XInternAtom(fl_display, name, False); }

struct Property {
    Atom type = None;
    int format = 0;
    std::string bytes;  // 8-bit items only
};

// The whole property; deleted once read when `remove`.
bool read_property(Window window, Atom name, bool remove, Property& read) {
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // The length is in 32-bit units: as much as a property holds.
    if (XGetWindowProperty(fl_display, window, name, 0, 0x7fffffff, remove ? True : False,
                           AnyPropertyType, &read.type, &read.format, &count, &remaining,
                           &data) != Success)
        return false;
    if (data && read.format == 8 && remaining == 0)
        read.bytes.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return remaining == 0;
}

// Written in as many requests as the server's limit on one asks for.
void write_property(Window window, Atom name, Atom type, const std::string& bytes) {
    const std::size_t most = static_cast<std::size_t>(XMaxRequestSize(fl_display) - 64) * 4;
    std::size_t at = 0;
    do {
        const std::size_t n = std::min(most, bytes.size() - at);
        XChangeProperty(
            fl_display, window, name, type, 8, at == 0 ? PropModeReplace : PropModeAppend,
            reinterpret_cast<const unsigned char*>(bytes.data() + at), static_cast<int>(n));
        at += n;
    } while (at < bytes.size());
}

struct Watched {
    Window window;
    Atom property;
};

// The property's notices, taken from the queue: a new value, or the
// deletions that reading each piece makes.
Bool notice_of(Display*, XEvent* event, XPointer arg) {
    const auto* watched = reinterpret_cast<const Watched*>(arg);
    return event->type == PropertyNotify && event->xproperty.window == watched->window &&
           event->xproperty.atom == watched->property;
}

// Waits without a busy loop until the owner has written the next piece.
bool wait_piece(const Watched& watched, Clock::time_point end) {
    for (;;) {
        XEvent event;
        while (XCheckIfEvent(fl_display, &event, notice_of,
                             reinterpret_cast<XPointer>(const_cast<Watched*>(&watched))))
            if (event.xproperty.state == PropertyNewValue) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0) return false;
        pollfd connection{ConnectionNumber(fl_display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

// The incremental transfer: each piece deleted asks for the next, and an
// empty one ends the text. The toolkit would read the pieces itself after
// the system handlers, out of their sight.
bool read_pieces(const Watched& watched, Property& whole) {
    const auto end = Clock::now() + pieces_time;
    XDeleteProperty(fl_display, watched.window, watched.property);
    XFlush(fl_display);
    for (;;) {
        Property piece;
        if (!wait_piece(watched, end) ||
            !read_property(watched.window, watched.property, true, piece) ||
            (piece.format != 8 && piece.type != None))
            return false;
        XFlush(fl_display);
        if (piece.bytes.empty()) return true;
        whole.type = piece.type;
        whole.bytes += piece.bytes;
        if (whole.bytes.size() > pieces_bytes) return false;
    }
}

// The text a SelectionNotify names, mended in its property before the
// toolkit reads it there; a text sent in pieces is read whole first and
// left there as if it had come in one piece (nothing when it did not all
// come).
void mend_property(const XSelectionEvent& e) {
    if (e.property == None || e.target == atom("TARGETS")) return;
    Property sent;
    if (!read_property(e.requestor, e.property, false, sent)) return;
    if (sent.type == atom("INCR")) {
        Property whole{e.target, 8, {}};
        if (!read_pieces({e.requestor, e.property}, whole)) whole.bytes.clear();
        write_property(e.requestor, e.property, whole.type, mended_paste(whole.bytes));
        return;
    }
    if (sent.format != 8) return;
    const std::string mended = mended_paste(sent.bytes);
    if (mended != sent.bytes) write_property(e.requestor, e.property, sent.type, mended);
}

int on_system_event(void* event, void*) {
    const auto* x = static_cast<const XEvent*>(event);
    if (x->type == SelectionNotify) mend_property(x->xselection);
    return 0;  // the toolkit goes on with the event
}

// ---- A paste of what the program holds itself ----

// The toolkit hands a selection it holds straight to the input, without
// the server, and that text is as the program's own input copied it. The
// events on which an input may paste one (the keys with Ctrl, Insert; the
// middle button; a drop) have it mended while they are handled, and the
// text copied given back after.

// Bit 0: the primary selection, bit 1: the clipboard.
unsigned selections_pasted_on(int event) {
    switch (event) {
        case FL_KEYDOWN:
            return Fl::event_state(FL_CTRL | FL_META) || Fl::event_key() == FL_Insert ? 2u : 0u;
        case FL_PUSH:
        case FL_RELEASE: return Fl::event_button() == FL_MIDDLE_MOUSE ? 1u : 0u;
        case FL_DND_RELEASE: return 1u;
        default: return 0u;
    }
}

Atom selection_atom(int selection) { return selection ? atom("CLIPBOARD") : XA_PRIMARY; }

// Whether the toolkit still holds the selection: the server names its
// window the owner, or has told it otherwise in an event it has not read.
bool toolkit_holds(int selection) {
    const Atom name = selection_atom(selection);
    if (XGetSelectionOwner(fl_display, name) == fl_message_window) return true;
    struct Look {
        Atom selection;
        bool cleared;
    } look{name, false};
    XEvent unused;
    XCheckIfEvent(
        fl_display, &unused,
        [](Display*, XEvent* event, XPointer arg) -> Bool {
            auto* l = reinterpret_cast<Look*>(arg);
            if (event->type == SelectionClear &&
                event->xselectionclear.window == fl_message_window &&
                event->xselectionclear.selection == l->selection)
                l->cleared = true;
            return False;  // left in the queue
        },
        reinterpret_cast<XPointer>(&look));
    return look.cleared;
}

// Takes what the toolkit pastes from a selection it holds, at once.
class Reader : public Fl_Widget {
public:
    Reader() : Fl_Widget(0, 0, 0, 0) {}
    void draw() override {}
    int handle(int event) override {
        if (event == FL_PASTE) text.assign(Fl::event_text(), Fl::event_length());
        return 1;
    }
    std::string text;
};

// Made once, in no window, and never destroyed: the toolkit may be gone
// before the program's statics are.
Reader& reader() {
    static Reader* made = [] {
        Fl_Group* const current = Fl_Group::current();
        Fl_Group::current(nullptr);
        auto* r = new Reader;
        Fl_Group::current(current);
        return r;
    }();
    return *made;
}

// The text of a selection the toolkit holds; the event's own text is kept.
std::string held_text(int selection) {
    Reader& r = reader();
    r.text.clear();
    char* const text = Fl::e_text;
    const int length = Fl::e_length;
    Fl::paste(r, selection);
    Fl::e_text = text;
    Fl::e_length = length;
    return r.text;
}

struct Swap {
    bool on = false;
    std::string copied, mended;
    int level = 0;  // given back when the event of this nesting level ends
};
Swap swaps[2];
// The events being handled: a dialog's loop runs inside the event that
// opened it.
int depth = 0;

void mend_held(int selection, int level) {
    if (!toolkit_holds(selection)) return;
    Swap& swap = swaps[selection];
    std::string text = held_text(selection);
    if (swap.on && text == swap.mended) {
        swap.level = std::min(swap.level, level);
        return;
    }
    swap = Swap{};  // a new copy has replaced what was swapped
    std::string mended = mended_paste(text);
    if (mended == text) return;
    Fl::copy(mended.data(), static_cast<int>(mended.size()), selection);
    swap = Swap{true, std::move(text), std::move(mended), level};
}

// What was copied goes back once the event that may paste it has ended,
// unless the program has copied since.
void give_back(int level) {
    for (int selection : {0, 1}) {
        Swap& swap = swaps[selection];
        if (!swap.on || swap.level < level) continue;
        if (toolkit_holds(selection) && held_text(selection) == swap.mended)
            Fl::copy(swap.copied.data(), static_cast<int>(swap.copied.size()), selection);
        swap = Swap{};
    }
}

Fl_Event_Dispatch next_dispatch = nullptr;

int dispatch(int event, Fl_Window* window) {
    const int level = depth;
    // The toolkit's own drag and drop pastes after the drop's event, inside
    // the press that began the drag: that event's end gives the copy back.
    const int until = event == FL_DND_RELEASE ? std::max(level - 1, 0) : level;
    const unsigned pasted = selections_pasted_on(event);
    for (int selection : {0, 1})
        if (pasted & (1u << selection)) mend_held(selection, until);
    struct Nesting {
        int level;
        explicit Nesting(int l) : level(l) { ++depth; }
        ~Nesting() {
            --depth;
            give_back(level);
        }
    } nesting(level);
    return next_dispatch ? next_dispatch(event, window) : Fl::handle_(event, window);
}

}  // namespace

void guard_pastes() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Fl::add_system_handler(on_system_event, nullptr);
    next_dispatch = Fl::event_dispatch();
    Fl::event_dispatch(dispatch);
}

}  // namespace velmor
