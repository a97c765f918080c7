#include "editor_session.h"

// Before the X headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "x_driver.h"

namespace e2e {

Rgb Shot::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

bool wait_until(const std::function<bool()>& ready, int timeout_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {

long window_pid(Display* display, Window w) {
    static Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        if (count == 1 && format == 32)
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

// Every shown top-level window of the process (there is no window manager:
// the toolkit's windows are children of the root).
std::vector<unsigned long> shown_windows(Display* display, pid_t pid) {
    std::vector<unsigned long> found;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
            window_pid(display, children[i]) == pid)
            found.push_back(children[i]);
    }
    if (children) XFree(children);
    return found;
}

std::string num(int v) { return std::to_string(v); }

// A capture of a window that has just gone is no reason to end the test.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

}  // namespace

Editor::Editor(const std::string& dir, const std::vector<std::string>& args) : dir_(dir) {
    display_ = XOpenDisplay(nullptr);
    if (!display_) return;
    XSetErrorHandler(ignore_x_errors);
    pid_ = fork();
    if (pid_ == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) dup2(out, 1);
        if (err >= 0) dup2(err, 2);
        std::vector<char*> argv{const_cast<char*>(VELMOR_EXE)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The main window is the editor's first window, 1000 x 600.
    wait_until([&] {
        for (unsigned long w : shown_windows(display_, pid_)) {
            XWindowAttributes a;
            if (XGetWindowAttributes(display_, w, &a) && a.width == 1000 && a.height == 600) {
                window_ = w;
                return true;
            }
        }
        return false;
    });
    // The canvas is drawn once it is shown: its background fills it.
    wait_until([&] { return window_ && capture().at(500, 300) == grey; });
}

Editor::~Editor() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (display_) XCloseDisplay(display_);
}

std::vector<unsigned long> Editor::others() const {
    std::vector<unsigned long> found;
    if (!display_ || pid_ <= 0) return found;
    for (unsigned long w : shown_windows(display_, pid_))
        if (w != window_) found.push_back(w);
    return found;
}

unsigned long Editor::wait_new_window(const std::vector<unsigned long>& before) const {
    unsigned long found = 0;
    wait_until([&] {
        for (unsigned long w : others())
            if (std::find(before.begin(), before.end(), w) == before.end()) {
                found = w;
                return true;
            }
        return false;
    });
    return found;
}

bool Editor::wait_gone(unsigned long window) const {
    return wait_until([&] {
        const auto now = others();
        return std::find(now.begin(), now.end(), window) == now.end();
    });
}

Shot Editor::region(unsigned long window, int x, int y, int w, int h) const {
    Shot shot;
    if (!display_ || !window) return shot;
    XImage* image = XGetImage(display_, window, x, y, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!image) return shot;
    shot.width = w;
    shot.height = h;
    shot.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const unsigned long p = XGetPixel(image, i, j);
            shot.pixels[static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)] =
                {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                 static_cast<int>(p & 255)};
        }
    XDestroyImage(image);
    return shot;
}

Shot Editor::capture(unsigned long window) const {
    if (!display_ || !window) return {};
    XWindowAttributes a;
    if (!XGetWindowAttributes(display_, window, &a)) return {};
    return region(window, 0, 0, a.width, a.height);
}

void Editor::click(unsigned long window, int x, int y) const {
    const std::string w = std::to_string(window);
    xdotool({"mousemove", "--window", w, num(x + 1), num(y + 1), "mousemove", "--window", w, num(x),
             num(y), "click", "1"});
}

bool Editor::red_in(const Box& box) const {
    // Texts are drawn smoothed: their red shades into the background.
    const Shot shot = region(window_, box.x, box.y, box.w, box.h);
    return std::any_of(shot.pixels.begin(), shot.pixels.end(),
                       [](const Rgb& c) { return c.r >= 200 && c.g <= 130 && c.b <= 130; });
}

void Editor::point(Point p, const std::optional<Sign>& sign) const {
    const std::string w = std::to_string(window_);
    xdotool({"mousemove", "--window", w, num(p.x + 1), num(p.y + 1), "mousemove", "--window", w,
             num(p.x), num(p.y)});
    if (sign && !wait_until([&] { return red_in(sign->box) == sign->red; }))
        ADD_FAILURE() << "the pointer at " << p.x << "," << p.y << " did not "
                      << (sign->red ? "highlight" : "leave") << " the item at " << sign->box.x
                      << "," << sign->box.y;
}

void Editor::press() const { xdotool({"mousedown", "1"}); }
void Editor::release() const { xdotool({"mouseup", "1"}); }

void Editor::tap(Point p, const std::optional<Sign>& sign) const {
    point(p, sign);
    press();
    release();
}

void Editor::type(const std::string& text) const { xdotool({"type", "--delay", "20", text}); }

void Editor::keys(const std::vector<std::string>& keys) const {
    std::vector<std::string> args{"key", "--delay", "40"};
    args.insert(args.end(), keys.begin(), keys.end());
    xdotool(args);
}

void Editor::popup(unsigned long window, int x, int y, const std::vector<std::string>& k) const {
    const std::vector<unsigned long> before = others();
    click(window, x, y);
    // Keys sent before the popup holds the keyboard would go elsewhere.
    const unsigned long menu = wait_new_window(before);
    if (!menu) {
        ADD_FAILURE() << "no popup at " << x << "," << y;
        return;
    }
    keys(k);
    wait_gone(menu);
}

void Editor::menu(MenuButton button, int item, const std::vector<std::string>& then) const {
    std::vector<std::string> k(static_cast<size_t>(item), "Down");
    k.insert(k.end(), then.begin(), then.end());
    popup(window_, button, 35, k);
}

unsigned long Editor::menu_dialog(MenuButton button, int item,
                                  const std::vector<std::string>& then) const {
    const std::vector<unsigned long> before = others();
    menu(button, item, then);
    return wait_new_window(before);
}

void Editor::mode(ModeButton button) const {
    const Shot before = region(window_, button - 15, 20, 30, 30);
    click(button, 35);
    if (!wait_until([&] { return !(region(window_, button - 15, 20, 30, 30) == before); }))
        ADD_FAILURE() << "the mode button at " << button << " was not pressed";
}

void Editor::file_new(int kind) const {
    std::vector<std::string> then{"Right"};
    for (int i = 0; i < kind; ++i) then.push_back("Down");
    then.push_back("Return");
    menu(file_menu, 1, then);
}

void Editor::file_name(const std::string& name) const {
    const unsigned long box = menu_dialog(file_menu, 2);
    if (!box) return;
    focus(box);
    // The current name is selected: typing replaces it.
    type(name);
    keys({"Return"});
    wait_gone(box);
}

void Editor::file_save(const std::string& name) const {
    const std::vector<unsigned long> before = others();
    menu(file_menu, 4);
    if (!wait_new_window(before)) return;
    answer_chooser(name);
}

void Editor::answer_chooser(const std::string& name) const {
    const std::vector<unsigned long> shown = others();
    if (shown.empty()) return;
    const unsigned long chooser = shown.front();
    focus(chooser);
    // The chooser turns the proposed name into a full path at the first
    // key and leaves the cursor before it: a key that completes nothing,
    // End and BackSpace keep only the directory. A completion offered while
    // the name is typed is selected text that the next key replaces.
    keys({"underscore", "End", "BackSpace"});
    type(name);
    keys({"Return"});
    wait_gone(chooser);
}

int Editor::quit() {
    menu(file_menu, 8);
    return wait();
}

unsigned long Editor::canvas_dialog(Point p, const Sign& sign) const {
    const std::vector<unsigned long> before = others();
    tap(p, sign);
    return wait_new_window(before);
}

void Editor::add_line(unsigned long dialog, int x, int y, int bx, int by, int bw, int bh) const {
    const Shot before = region(dialog, bx, by, bw, bh);
    click(dialog, x, y);
    if (!wait_until([&] { return !(region(dialog, bx, by, bw, bh) == before); }))
        ADD_FAILURE() << "the button at " << x << "," << y << " added no line";
}

void Editor::end_dialog(unsigned long dialog, int x, int y) const {
    click(dialog, x, y);
    if (!wait_gone(dialog)) ADD_FAILURE() << "the dialog did not end";
}

long Editor::cpu_ticks() const {
    std::istringstream line(read_file("/proc/" + std::to_string(pid_) + "/stat"));
    std::string text = line.str();
    // The fields after the command name, which ends with the last ')'.
    const size_t end = text.rfind(')');
    if (end == std::string::npos) return -1;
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

int Editor::wait(int timeout_s) {
    if (pid_ <= 0) return -1;
    int status = 0;
    const bool ended =
        wait_until([&] { return waitpid(pid_, &status, WNOHANG) != 0; }, timeout_s * 1000);
    if (!ended) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace e2e
