/*
 * Implements the X helpers over one shared connection, opened on first use by x_display, which
 * each query calls first; without a display each helper returns an empty, zero or -1 result.
 * Window facts come from properties and attributes, keys and focus go through the xdotool program
 * run with run_process, and pixels are read with XGetImage into a Frame, each packed pixel split
 * into 8-bit red, green and blue. redraws joins these: it maps a marker window over a box, waits
 * until the screen shows it, removes it and polls the screen until the marker colour is gone.
 */
#include "x_driver.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "run_process.h"

bool have_display() {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as no display, as an unset one does.
    return display && *display;
}

bool wait_until(const std::function<bool()>& ready, int timeout_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!ready()) {
        // The deadline is checked only after ready fails, so ready is tried at least once even
        // with a limit of zero.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

namespace {
// Installed by x_display so that a failed request, such as one on a window that has just gone, is
// dropped instead of reaching Xlib's default handler, which ends the process.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }
}  // namespace

Display* x_display() {
    // A function-local static: the lambda runs once, on the first call, and every later call
    // returns the same pointer, null included; if no connection opens within the default 10 s,
    // none is tried again.
    static Display* const display = [] {
        // A server busy with the connections of the program just ended may
        // refuse one for a moment.
        Display* d = nullptr;
        if (have_display()) wait_until([&] { return (d = XOpenDisplay(nullptr)) != nullptr; });
        if (d) XSetErrorHandler(ignore_x_errors);
        return d;
    }();
    return display;
}

std::vector<unsigned long> shown_windows() {
    std::vector<unsigned long> found;
    Display* d = x_display();
    if (!d) return found;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    // Only direct children of the root are looked at; a failed query gives an empty list.
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        // A window that has vanished makes XGetWindowAttributes fail and is skipped; unmapped
        // windows are left out too.
        if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable)
            found.push_back(children[i]);
    }
    if (children) XFree(children);
    return found;
}

long window_pid(unsigned long window) {
    Display* d = x_display();
    if (!d) return -1;
    const Atom pid_atom = XInternAtom(d, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    // One 32-bit item of type CARDINAL is asked for; Xlib returns 32-bit items as longs, hence the
    // read through unsigned long.
    if (XGetWindowProperty(d, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        if (count == 1 && format == 32)
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

std::string window_class(unsigned long window) {
    Display* d = x_display();
    XClassHint hint{};
    if (!d || !XGetClassHint(d, window, &hint)) return "";
    const std::string name = hint.res_class ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    return name;
}

std::string window_title(unsigned long window) {
    Display* d = x_display();
    if (!d) return "";
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(d, window, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        data) {
        // The 8-bit text is taken with count as its length in bytes; any other format, or no such
        // property, falls back to WM_NAME through XFetchName.
        if (format == 8) title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        if (format == 8) return title;
    }
    char* name = nullptr;
    if (XFetchName(d, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

std::string xdotool(const std::vector<std::string>& args) {
    return run_process(command_line("/usr/bin/xdotool", args), "", {}, 10).out;
}

void xdotool_type(const std::string& text, int ms_a_key) {
    // xdotool waits half its --delay between two keys (measured: ten keys
    // at --delay 376 take 1.9 s), so the pace asked for is twice the delay.
    // A key for each byte at most; the limit leaves room for as much again.
    const long keys_ms = static_cast<long>(text.size()) * ms_a_key;
    run_process(
        command_line("/usr/bin/xdotool", {"type", "--delay", std::to_string(2 * ms_a_key), text}),
        "", {}, 10 + static_cast<int>(2 * keys_ms / 1000));
}

void focus(unsigned long window) { xdotool({"windowfocus", "--sync", std::to_string(window)}); }

void close_window(unsigned long window) {
    Display* display = x_display();
    if (!display) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // The ClientMessage carries the protocol atom in its first word and a time in its second; with
    // no event mask XSendEvent delivers it to the client that created the window.
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // Flushed so the message leaves at once instead of waiting in Xlib's queue.
    XFlush(display);
}

bool override_redirect(unsigned long window) {
    Display* display = x_display();
    XWindowAttributes attributes;
    return display && XGetWindowAttributes(display, window, &attributes) &&
           attributes.override_redirect;
}

bool pointer_grabbed() {
    Display* display = x_display();
    if (!display) return false;
    // A grab of our own is refused while another program holds one.
    const int status = XGrabPointer(display, DefaultRootWindow(display), False, 0, GrabModeAsync,
                                    GrabModeAsync, None, None, CurrentTime);
    // A grab that succeeded is released at once, and XSync waits until the server has done so, so
    // the check leaves no grab of its own behind.
    if (status == GrabSuccess) XUngrabPointer(display, CurrentTime);
    XSync(display, False);
    return status == AlreadyGrabbed;
}

WindowSize window_size(unsigned long window) {
    const WindowPlace place = window_place(window);
    return {place.width, place.height};
}

WindowSize screen_size() {
    Display* display = x_display();
    return display ? window_size(DefaultRootWindow(display)) : WindowSize{};
}

WindowPlace window_place(unsigned long window) {
    WindowPlace place;
    Display* display = x_display();
    XWindowAttributes attributes;
    if (display && XGetWindowAttributes(display, window, &attributes))
        place = {attributes.x, attributes.y, attributes.width, attributes.height};
    return place;
}

Rgb Frame::at(int x, int y) const {
    // Outside the frame the default Rgb with channels -1 comes back, which matches no colour read
    // from the screen.
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

bool Frame::dark(int x, int y) const {
    const Rgb c = at(x, y);
    // The r >= 0 test turns away the -1 that at returns outside the frame.
    return c.r >= 0 && c.r < 100 && c.g < 100 && c.b < 100;
}

// Both corners are inclusive; pixels outside the frame count only toward the colour with channels
// -1.
int Frame::count(int x0, int y0, int x1, int y1, Rgb colour) const {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += at(x, y) == colour;
    return n;
}

bool Frame::any(int x0, int y0, int x1, int y1, Rgb colour) const {
    return count(x0, y0, x1, y1, colour) > 0;
}

Frame grab(unsigned long window, int x, int y, int w, int h) {
    Frame frame;
    Display* display = x_display();
    // A zero window, a size not above zero, or a failed XGetImage gives a frame of width 0 and no
    // pixels.
    if (!display || !window || w <= 0 || h <= 0) return frame;
    XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!image) return frame;
    frame.width = w;
    frame.height = h;
    // Pixels are stored row by row at y * width + x, the index at reads; red is taken from bits 16
    // to 23, green from 8 to 15 and blue from 0 to 7.
    frame.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const unsigned long p = XGetPixel(image, i, j);
            frame.pixels[static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)] =
                {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                 static_cast<int>(p & 255)};
        }
    XDestroyImage(image);
    return frame;
}

Frame grab(unsigned long window) {
    const WindowSize size = window_size(window);
    return grab(window, 0, 0, size.width, size.height);
}

Frame wait_frame(unsigned long window, const std::function<bool(const Frame&)>& ok) {
    Frame frame;
    wait_until([&] {
        frame = grab(window);
        // An empty frame fails the check, so ok never sees one; after the default 10 s the last
        // frame, perhaps empty, is returned.
        return frame.width > 0 && ok(frame);
    });
    return frame;
}

bool redraws(unsigned long window, const Box& box, int timeout_ms) {
    Display* display = x_display();
    const WindowPlace place = window_place(window);
    if (!display || place.width <= 0 || box.w <= 0 || box.h <= 0) return false;
    // A colour that no program under test draws with.
    constexpr Rgb mark{23, 229, 121};
    // The mark packed the way grab unpacks it, red in bits 16 to 23, so the cover's background
    // reads back as mark.
    constexpr unsigned long mark_pixel = (23ul << 16) | (229ul << 8) | 121ul;
    XSetWindowAttributes attributes{};
    // override_redirect keeps any window manager from moving or decorating the cover.
    attributes.override_redirect = True;
    attributes.background_pixel = mark_pixel;
    // The cover is placed at the window's position plus the box's, both on the root window's
    // coordinates.
    const Window cover =
        XCreateWindow(display, DefaultRootWindow(display), place.x + box.x, place.y + box.y,
                      static_cast<unsigned>(box.w), static_cast<unsigned>(box.h), 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, cover);
    XSync(display, False);
    // What the screen shows there: a window's own image leaves out what
    // covers it.
    auto marked = [&] {
        const Frame f =
            grab(DefaultRootWindow(display), place.x + box.x, place.y + box.y, box.w, box.h);
        return f.width > 0 && f.any(0, 0, box.w - 1, box.h - 1, mark);
    };
    // The cover is drawn once the server has mapped it.
    wait_until(marked, 2000);
    XDestroyWindow(display, cover);
    XSync(display, False);
    return wait_until([&] { return !marked(); }, timeout_ms);
}
