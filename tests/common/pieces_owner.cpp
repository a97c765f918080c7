// pieces_owner: a selection owner of the tests' own that serves its text in
// pieces, by the incremental protocol (INCR) of the X selections, however
// short the text, as a large paste from another program arrives.
//
//   pieces_owner [-selection clipboard|primary] [-piece N] [-loops N]
//                [-stall N] FILE
//
// It owns the selection with FILE's bytes, writes "owner" and a new line
// on its standard output once the server has made it the owner, and
// serves each request for text in pieces of N bytes (1 by default). With
// -stall N it serves no more than N pieces, as an owner that hangs. It
// ends with status 0 once it has served `-loops` requests whole (1 by
// default), and with 1 when it loses the selection, a requestor stops
// reading for 10 seconds or 30 seconds pass in all. With -loops 0 it
// serves every request, for as long as it takes, until it loses the
// selection, a requestor stops reading or it is ended: for a program
// that cannot tell how often its text will be read.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string selection = "CLIPBOARD";
    std::size_t piece = 1;
    int loops = 1;
    std::size_t stall = static_cast<std::size_t>(-1);
    std::string file;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "-selection" && has_value) {
            const std::string s = argv[++i];
            if (s != "clipboard" && s != "primary") return false;
            o.selection = s == "clipboard" ? "CLIPBOARD" : "PRIMARY";
        } else if (arg == "-piece" && has_value) {
            o.piece = std::strtoul(argv[++i], nullptr, 10);
            if (o.piece == 0) return false;
        } else if (arg == "-stall" && has_value) {
            o.stall = std::strtoul(argv[++i], nullptr, 10);
        } else if (arg == "-loops" && has_value) {
            o.loops = std::atoi(argv[++i]);
            if (o.loops < 0) return false;
        } else if (o.file.empty() && arg[0] != '-') {
            o.file = arg;
        } else {
            return false;
        }
    }
    return !o.file.empty();
}

// One transfer under way: the next piece goes out when the requestor has
// deleted the last one; an empty piece ends it.
struct Transfer {
    Window requestor = None;
    Atom property = None;
    Atom type = None;
    std::size_t sent = 0;
    std::size_t pieces = 0;
    bool ended = false;  // the empty piece is out
    Clock::time_point last{};
};

// A requestor may go away at any moment, even between its last read and
// our answer: an error about its window must not end the owner.
int ignore_error(Display*, XErrorEvent*) { return 0; }

class Owner {
public:
    Owner(Display* d, const Options& o, std::string text)
        : d_(d), options_(o), text_(std::move(text)) {
        window_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
        // A PropertyNotify from our own window gives a server time to own
        // the selection with.
        XSelectInput(d, window_, PropertyChangeMask);
        selection_ = XInternAtom(d, o.selection.c_str(), False);
        targets_ = XInternAtom(d, "TARGETS", False);
        utf8_ = XInternAtom(d, "UTF8_STRING", False);
        text_atom_ = XInternAtom(d, "TEXT", False);
        incr_ = XInternAtom(d, "INCR", False);
    }

    bool own() {
        XChangeProperty(d_, window_, XA_WM_NAME, XA_STRING, 8, PropModeAppend, nullptr, 0);
        XEvent e;
        XWindowEvent(d_, window_, PropertyChangeMask, &e);
        XSetSelectionOwner(d_, selection_, window_, e.xproperty.time);
        return XGetSelectionOwner(d_, selection_) == window_;
    }

    // Serves until the requests are done; the exit status.
    int serve() {
        const auto end = Clock::now() + std::chrono::seconds(30);
        const bool forever = options_.loops == 0;
        int served = 0;
        const auto done = [&] { return !forever && served == options_.loops; };
        while (!done()) {
            while (XPending(d_) > 0 && !done()) {
                XEvent e;
                XNextEvent(d_, &e);
                if (e.type == SelectionClear) {
                    std::fprintf(stderr, "pieces_owner: lost the selection\n");
                    return 1;
                }
                if (e.type == SelectionRequest) answer(e.xselectionrequest);
                if (e.type == PropertyNotify && next_piece(e.xproperty)) ++served;
            }
            if (done()) break;
            const auto now = Clock::now();
            if ((!forever && now > end) ||
                (transfer_.requestor != None && now - transfer_.last > std::chrono::seconds(10))) {
                std::fprintf(stderr, "pieces_owner: %d of %d served before the time ran out\n",
                             served, options_.loops);
                return 1;
            }
            pollfd fd{ConnectionNumber(d_), POLLIN, 0};
            poll(&fd, 1, 100);
        }
        return 0;
    }

private:
    void answer(const XSelectionRequestEvent& r) {
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.requestor = r.requestor;
        reply.selection = r.selection;
        reply.target = r.target;
        reply.time = r.time;
        reply.property = r.property == None ? r.target : r.property;
        if (r.target == targets_) {
            const Atom offered[] = {targets_, utf8_, XA_STRING, text_atom_};
            XChangeProperty(d_, r.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 4);
        } else if ((r.target == utf8_ || r.target == XA_STRING || r.target == text_atom_) &&
                   transfer_.requestor == None) {
            // The requestor deletes the INCR property to ask for each piece.
            XSelectInput(d_, r.requestor, PropertyChangeMask);
            const long size = static_cast<long>(text_.size());
            XChangeProperty(d_, r.requestor, reply.property, incr_, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&size), 1);
            transfer_ =
                Transfer{r.requestor, reply.property, r.target == text_atom_ ? utf8_ : r.target};
            transfer_.last = Clock::now();
        } else {
            reply.property = None;  // refused: another target, or a transfer is under way
        }
        XSendEvent(d_, r.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
        XFlush(d_);
    }

    // True when the requestor has taken the last, empty piece.
    bool next_piece(const XPropertyEvent& p) {
        if (p.window != transfer_.requestor || p.atom != transfer_.property ||
            p.state != PropertyDelete)
            return false;
        transfer_.last = Clock::now();
        if (transfer_.ended) {
            XSelectInput(d_, transfer_.requestor, NoEventMask);
            transfer_ = Transfer{};
            return true;
        }
        if (transfer_.pieces == options_.stall) return false;
        ++transfer_.pieces;
        const std::size_t n = std::min(options_.piece, text_.size() - transfer_.sent);
        XChangeProperty(d_, transfer_.requestor, transfer_.property, transfer_.type, 8,
                        PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text_.data() + transfer_.sent),
                        static_cast<int>(n));
        transfer_.sent += n;
        transfer_.ended = n == 0;
        XFlush(d_);
        return false;
    }

    Display* d_;
    Options options_;
    std::string text_;
    Window window_;
    Atom selection_, targets_, utf8_, text_atom_, incr_;
    Transfer transfer_;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: pieces_owner [-selection clipboard|primary] [-piece N] [-loops N] "
                     "[-stall N] FILE\n");
        return 2;
    }
    std::ifstream in(options.file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "pieces_owner: cannot read %s\n", options.file.c_str());
        return 2;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "pieces_owner: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignore_error);
    Owner owner(d, options, std::move(text));
    if (!owner.own()) {
        std::fprintf(stderr, "pieces_owner: the server did not make it the owner\n");
        return 1;
    }
    std::printf("owner\n");
    std::fflush(stdout);
    const int status = owner.serve();
    XCloseDisplay(d);
    return status;
}
