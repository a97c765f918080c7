#include "editor_driver.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "x_driver.h"

namespace {
std::vector<unsigned long> visible_windows() {
    std::vector<unsigned long> ids;
    std::istringstream out(xdotool({"search", "--onlyvisible", "--name", ".*"}));
    for (unsigned long id; out >> id;) ids.push_back(id);
    return ids;
}
}  // namespace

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

Frame grab(unsigned long window) {
    Frame frame;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return frame;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes)) {
        XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (image) {
            frame.width = attributes.width;
            frame.height = attributes.height;
            frame.pixels.resize(static_cast<size_t>(frame.width) *
                                static_cast<size_t>(frame.height));
            for (int y = 0; y < frame.height; ++y)
                for (int x = 0; x < frame.width; ++x) {
                    const unsigned long p = XGetPixel(image, x, y);
                    frame.pixels[static_cast<size_t>(y) * static_cast<size_t>(frame.width) +
                                 static_cast<size_t>(x)] = {static_cast<int>((p >> 16) & 255),
                                                            static_cast<int>((p >> 8) & 255),
                                                            static_cast<int>(p & 255)};
                }
            XDestroyImage(image);
        }
    }
    XCloseDisplay(display);
    return frame;
}

bool wait_for(const std::function<bool()>& ready, int timeout_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

Editor::Editor(const std::string& dir, const std::vector<std::string>& args) {
    // Whatever is shown before the editor starts is not the editor's.
    baseline_ = visible_windows();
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
    window_ = find_window("velmor");
    baseline_.push_back(window_);
}

Editor::~Editor() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool Editor::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
}

int Editor::wait(int timeout_s) {
    if (pid_ <= 0) return -1;
    int status = 0;
    const bool ended =
        wait_for([&] { return waitpid(pid_, &status, WNOHANG) != 0; }, timeout_s * 1000);
    if (!ended) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

long Editor::cpu_ticks() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(in, line);
    // Fields after the command name, which ends with the last ')'.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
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

void Editor::pick(int menu_x, const std::vector<std::string>& keys) {
    click(window_, menu_x, 35);
    std::vector<unsigned long> menus;
    if (!wait_for([&] { return !(menus = other_windows()).empty(); })) return;
    std::vector<std::string> args{"key", "--delay", "60"};
    args.insert(args.end(), keys.begin(), keys.end());
    xdotool(args);
    // The menu is gone before whatever its entry opens is looked for.
    wait_for([&] {
        for (unsigned long shown : other_windows())
            for (unsigned long menu : menus)
                if (shown == menu) return false;
        return true;
    });
}

namespace {
std::vector<std::string> downs(int n, std::vector<std::string> then) {
    std::vector<std::string> keys(static_cast<size_t>(n), "Down");
    keys.insert(keys.end(), then.begin(), then.end());
    return keys;
}
}  // namespace

void Editor::file_new(int kind) {
    std::vector<std::string> keys{"Down", "Right"};
    for (int i = 0; i < kind; ++i) keys.push_back("Down");
    keys.push_back("Return");
    pick(file_menu, keys);
}

void Editor::file_name(const std::string& name) {
    pick(file_menu, downs(2, {"Return"}));
    std::vector<unsigned long> boxes;
    if (!wait_for([&] { return !(boxes = other_windows()).empty(); })) return;
    focus(boxes[0]);
    // The field holds the current name, not selected: select it all so
    // that typing replaces it.
    xdotool({"key", "ctrl+a"});
    xdotool({"type", "--delay", "50", name});
    xdotool({"key", "Return"});
    wait_for([&] { return other_windows().empty(); });
}

void Editor::file_name_keys(const std::vector<std::string>& keys) {
    pick(file_menu, downs(2, {"Return"}));
    std::vector<unsigned long> boxes;
    if (!wait_for([&] { return !(boxes = other_windows()).empty(); })) return;
    focus(boxes[0]);
    std::vector<std::string> args{"key", "--delay", "60"};
    args.insert(args.end(), keys.begin(), keys.end());
    xdotool(args);
    wait_for([&] { return other_windows().empty(); });
}

void Editor::file_load(const std::string& file) {
    pick(file_menu, downs(3, {"Return"}));
    choose("vlm file selection", file);
}

void Editor::file_load_cancelled() {
    pick(file_menu, downs(3, {"Return"}));
    cancel_chooser("vlm file selection");
}

void Editor::pick_save() { pick(file_menu, downs(4, {"Return"})); }

void Editor::file_save(const std::string& file) {
    pick_save();
    choose("save vlm file", file);
}

void Editor::file_export_xfig(const std::string& file) {
    pick(file_menu, downs(5, {"Right", "Return"}));
    choose("save xfig file", file);
}

void Editor::file_change_model(int kind) {
    std::vector<std::string> keys = downs(6, {"Right"});
    for (int i = 0; i < kind; ++i) keys.push_back("Down");
    keys.push_back("Return");
    pick(file_menu, keys);
}

void Editor::file_about() { pick(file_menu, downs(7, {"Return"})); }
void Editor::file_quit() { pick(file_menu, downs(8, {"Return"})); }
void Editor::check_determinism() { pick(check_menu, {"Down", "Return"}); }

void Editor::choose(const std::string& title, const std::string& file) {
    const unsigned long chooser = find_window(title);
    if (!chooser) return;
    focus(chooser);
    // The chooser makes a relative name absolute at the first key and puts
    // the cursor in front of it: a key that completes nothing, End and
    // BackSpace leave the directory with the cursor after it. Then the
    // name is typed whole: a completion is selected text that the next
    // key replaces.
    xdotool({"key", "--delay", "60", "underscore", "End", "BackSpace"});
    xdotool({"type", "--delay", "60", file});
    xdotool({"key", "Return"});
    wait_window_gone(title);
}

void Editor::cancel_chooser(const std::string& title) {
    const unsigned long chooser = find_window(title);
    if (!chooser) return;
    focus(chooser);
    xdotool({"key", "Escape"});
    wait_window_gone(title);
}

std::vector<unsigned long> Editor::other_windows() const {
    // Menus and boxes have no class; whatever was not shown at the start is theirs.
    std::vector<unsigned long> ids;
    for (unsigned long id : visible_windows())
        if (std::find(baseline_.begin(), baseline_.end(), id) == baseline_.end()) ids.push_back(id);
    return ids;
}

bool Editor::dismiss_box() {
    std::vector<unsigned long> boxes;
    if (!wait_for([&] { return !(boxes = other_windows()).empty(); })) return false;
    focus(boxes[0]);
    xdotool({"key", "Return"});
    return wait_for([&] { return other_windows().empty(); });
}

void Editor::pointer(int x, int y) {
    xdotool(
        {"mousemove", "--window", std::to_string(window_), std::to_string(x), std::to_string(y)});
}

void Editor::key(const std::string& key) {
    focus(window_);
    xdotool({"key", key});
}

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
