#include "x_driver.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "run_process.h"

bool have_display() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

namespace {

void redirect(const std::string& path, int fd) {
    if (path.empty()) return;
    const int to = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (to >= 0) dup2(to, fd);
}

void kill_and_reap(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

ChildIo logged_in(const std::string& dir) {
    return {dir, dir + "/stdout.txt", dir + "/stderr.txt"};
}

std::vector<std::string> command_line(const std::string& program,
                                      const std::vector<std::string>& args) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

Child::Child(const std::vector<std::string>& argv, const std::string& out_path)
    : Child(argv, ChildIo{"", out_path, ""}) {}

Child::Child(const std::vector<std::string>& argv, const ChildIo& io) {
    pid_ = fork();
    if (pid_ == 0) {
        if (!io.dir.empty() && chdir(io.dir.c_str()) != 0) _exit(127);
        redirect(io.out_path, 1);
        redirect(io.err_path, 2);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
}

Child::~Child() {
    if (pid_ > 0) kill_and_reap(pid_);
}

bool Child::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
}

int Child::wait(int timeout_s) {
    if (pid_ <= 0) return -1;
    int status = 0;
    const bool ended =
        wait_until([&] { return waitpid(pid_, &status, WNOHANG) != 0; }, timeout_s * 1000);
    if (!ended) kill_and_reap(pid_);
    pid_ = -1;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

long cpu_ticks(pid_t pid) {
    const std::string text = read_text("/proc/" + std::to_string(pid) + "/stat");
    // The fields after the command name, which ends with the last ')'.
    const size_t end = text.rfind(')');
    if (end == std::string::npos || end + 2 > text.size()) return -1;
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return utime + stime;
}

bool wait_until(const std::function<bool()>& ready, int timeout_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

namespace {
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }
}  // namespace

Display* x_display() {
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
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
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

namespace {

unsigned long titled(const std::string& title) {
    for (unsigned long w : shown_windows())
        if (window_title(w) == title) return w;
    return 0;
}

}  // namespace

std::string xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"/usr/bin/xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return run_process(argv, "", {}, 10).out;
}

unsigned long find_window(const std::string& title) {
    unsigned long found = 0;
    wait_until([&] { return (found = titled(title)) != 0; });
    return found;
}

unsigned long find_window_of(pid_t pid) {
    unsigned long found = 0;
    wait_until(
        [&] {
            for (unsigned long w : shown_windows())
                if (window_pid(w) == pid) found = w;
            return found != 0;
        },
        20000);
    return found;
}

bool wait_window_gone(const std::string& title) {
    return wait_until([&] { return titled(title) == 0; });
}

void focus(unsigned long window) { xdotool({"windowfocus", "--sync", std::to_string(window)}); }

void click(unsigned long window, int x, int y) {
    // Never "--sync" to where the pointer already is: that waits forever.
    xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y),
             "sleep", "0.1", "click", "1"});
}

void close_window(unsigned long window) {
    Display* display = x_display();
    if (!display) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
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
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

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
    if (!display || !window || w <= 0 || h <= 0) return frame;
    XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!image) return frame;
    frame.width = w;
    frame.height = h;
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

bool Image::dark(int x, int y) const {
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return rgb[at] < 100 && rgb[at + 1] < 100 && rgb[at + 2] < 100;
}

Image capture(unsigned long window) {
    const Frame frame = grab(window);
    Image image;
    image.width = frame.width;
    image.height = frame.height;
    image.rgb.reserve(frame.pixels.size() * 3);
    for (const Rgb& p : frame.pixels) {
        image.rgb.push_back(static_cast<unsigned char>(p.r));
        image.rgb.push_back(static_cast<unsigned char>(p.g));
        image.rgb.push_back(static_cast<unsigned char>(p.b));
    }
    return image;
}

Image wait_image(unsigned long window, const std::function<bool(const Image&)>& ok) {
    Image image;
    wait_until([&] {
        image = capture(window);
        return image.width > 0 && ok(image);
    });
    return image;
}

Rgb pixel(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {};
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 3;
    return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
