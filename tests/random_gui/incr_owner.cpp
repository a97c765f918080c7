// A selection owner that serves its text in pieces (the INCR transfer of
// the X selections), as an owner does with a text larger than the server
// takes in one request, or one that chooses to:
//
//   incr_owner clipboard|primary FILE BYTES
//
// owns the selection and serves the bytes of FILE, as they are, BYTES at a
// time to every program that asks for a text, until another program takes
// the selection or it is killed. Exits 2 on bad arguments or without a
// display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// One transfer in progress: the next piece goes once the requestor has
// deleted the property that held the last one.
struct Transfer {
    Window requestor;
    Atom property;
    Atom type;
    size_t offset;
};

void notify(Display* d, const XSelectionRequestEvent& request, Atom property) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = property;
    reply.xselection.time = request.time;
    XSendEvent(d, request.requestor, False, NoEventMask, &reply);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: incr_owner clipboard|primary FILE BYTES\n");
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const long piece = std::atol(argv[3]);
    Display* d = XOpenDisplay(nullptr);
    if (!in || piece <= 0 || !d) {
        std::fprintf(stderr, "incr_owner: no file, no piece size or no display\n");
        return 2;
    }
    const Atom selection =
        std::strcmp(argv[1], "primary") == 0 ? XA_PRIMARY : XInternAtom(d, "CLIPBOARD", False);
    const Atom targets = XInternAtom(d, "TARGETS", False);
    const Atom incr = XInternAtom(d, "INCR", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom texts[] = {utf8, XA_STRING, XInternAtom(d, "TEXT", False)};
    const Window owner = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(d, selection, owner, CurrentTime);
    if (XGetSelectionOwner(d, selection) != owner) return 2;

    std::vector<Transfer> transfers;
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == SelectionClear) return 0;
        if (e.type == SelectionRequest) {
            const XSelectionRequestEvent& r = e.xselectionrequest;
            // An old requestor names no property: the target stands for it.
            const Atom property = r.property == None ? r.target : r.property;
            if (r.target == targets) {
                Atom offered[] = {targets, utf8, XA_STRING, texts[2]};
                XChangeProperty(d, r.requestor, property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<unsigned char*>(offered), 4);
                notify(d, r, property);
            } else if (std::find(std::begin(texts), std::end(texts), r.target) != std::end(texts)) {
                // The size announced, then each piece after a deletion.
                XSelectInput(d, r.requestor, PropertyChangeMask);
                long size = static_cast<long>(text.size());
                XChangeProperty(d, r.requestor, property, incr, 32, PropModeReplace,
                                reinterpret_cast<unsigned char*>(&size), 1);
                notify(d, r, property);
                transfers.push_back(
                    {r.requestor, property, r.target == utf8 ? utf8 : XA_STRING, 0});
            } else {
                notify(d, r, None);
            }
        } else if (e.type == PropertyNotify && e.xproperty.state == PropertyDelete) {
            for (auto t = transfers.begin(); t != transfers.end(); ++t) {
                if (t->requestor != e.xproperty.window || t->property != e.xproperty.atom) continue;
                const size_t n = std::min(static_cast<size_t>(piece), text.size() - t->offset);
                XChangeProperty(d, t->requestor, t->property, t->type, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(text.data() + t->offset),
                                static_cast<int>(n));
                t->offset += n;
                // The empty piece after the last one ends the transfer.
                if (n == 0) transfers.erase(t);
                break;
            }
        }
        XFlush(d);
    }
}
