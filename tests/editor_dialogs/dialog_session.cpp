#include "dialog_session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// One connection for every query of the test: opening one per poll makes
// hundreds of connections a second, which a busy server may refuse to the
// driver itself.
Display* display() {
    static Display* const d = XOpenDisplay(nullptr);
    return d;
}

// The shown top-level windows of the toolkit (there is no window manager:
// they are children of the root window).
std::vector<unsigned long> toolkit_windows() {
    std::vector<unsigned long> windows;
    Display* d = display();
    if (!d) return windows;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return windows;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(d, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        XClassHint hint{};
        if (!XGetClassHint(d, children[i], &hint)) continue;
        if (hint.res_class && std::string(hint.res_class) == "FLTK") windows.push_back(children[i]);
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    if (children) XFree(children);
    return windows;
}

WindowSize size_of(unsigned long window) {
    WindowSize size;
    XWindowAttributes attributes;
    if (display() && XGetWindowAttributes(display(), window, &attributes))
        size = {attributes.width, attributes.height};
    return size;
}

// Polls `found` every 50 ms for at most 20 s (a loaded machine may be slow
// to start the driver); its last answer.
template <class Found>
unsigned long poll_window(Found found) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        for (unsigned long w : toolkit_windows())
            if (found(w)) return w;
        if (std::chrono::steady_clock::now() > deadline) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

DialogSession::DialogSession(const ScratchDir& dir, const std::vector<std::string>& args)
    : dir_(dir) {
    std::vector<std::string> argv{DIALOGS_DRIVER};
    argv.insert(argv.end(), args.begin(), args.begin() + 1);
    argv.push_back(dir.file("in.vlm"));
    argv.push_back(dir.file("out.vlm"));
    argv.insert(argv.end(), args.begin() + 1, args.end());
    child_ = std::make_unique<Child>(argv, dir.file("driver.out"));
}

unsigned long DialogSession::dialog(int width, int height) {
    return poll_window([&](unsigned long w) {
        const WindowSize size = size_of(w);
        return size.width == width && size.height == height;
    });
}

unsigned long DialogSession::other_window(const std::set<unsigned long>& known) {
    return poll_window([&](unsigned long w) { return !known.count(w); });
}

bool DialogSession::gone(unsigned long window) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        bool shown = false;
        for (unsigned long w : toolkit_windows()) shown = shown || w == window;
        if (!shown) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

int DialogSession::pid() {
    std::istringstream out(read_file(dir_.file("driver.out")));
    std::string word;
    int pid = 0;
    out >> word >> pid;
    return word == "pid" ? pid : 0;
}

std::string DialogSession::finish() {
    if (child_->wait(10) != 0) return "";
    std::istringstream out(read_file(dir_.file("driver.out")));
    std::string line, last;
    while (std::getline(out, line))
        if (line.rfind("result ", 0) == 0) last = line;
    return last;
}

void press(unsigned long window, int x, int y) {
    xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y),
             "sleep", "0.05", "click", "1"});
}

void type_into(unsigned long window, int x, int y, const std::string& text) {
    press(window, x, y);
    xdotool({"key", "ctrl+a"});
    xdotool({"type", "--delay", "20", text});
}

void keys(const std::vector<std::string>& names) {
    std::vector<std::string> args{"key", "--delay", "80"};
    args.insert(args.end(), names.begin(), names.end());
    xdotool(args);
}

int dark_pixels(const Image& image, int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h && j < image.height; ++j)
        for (int i = x; i < x + w && i < image.width; ++i)
            if (image.dark(i, j)) ++n;
    return n;
}

Image drawn_capture(unsigned long window, int x, int y) {
    // Drawn: the point shows the background and a second capture is the same.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    Image previous;
    for (;;) {
        Image image = capture(window);
        if (image.width > x && image.height > y && !image.dark(x, y) &&
            image.width == previous.width && image.rgb == previous.rgb)
            return image;
        if (std::chrono::steady_clock::now() > deadline) return Image{};
        previous = std::move(image);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}
