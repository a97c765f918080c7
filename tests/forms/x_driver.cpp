/*
 * Lets tests drive programs on the X server. Child forks and execs a program, then reaps it or
 * kills it. The xdotool function runs /usr/bin/xdotool through run_process, and window lookup,
 * focus and clicks build their arguments for it. close_window and window_size open their own Xlib
 * connection for each call and close it before returning. capture has `import` write a binary PPM
 * into a scratch directory and reads its pixels back.
 */
#include "x_driver.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "run_process.h"
#include "scratch_dir.h"

bool have_display() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

// execv does no PATH search, so argv[0] must be a path; if exec fails the child exits 127, and if
// fork fails pid_ stays -1.
Child::Child(const std::vector<std::string>& argv, const std::string& out_path) {
    pid_ = fork();
    if (pid_ == 0) {
        if (!out_path.empty()) {
            int fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            // When the file cannot be opened, standard output stays as inherited.
            if (fd >= 0) dup2(fd, 1);
        }
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
}

// running and wait set pid_ to -1 once the child is reaped, so the destructor only kills and reaps
// a child not yet collected.
Child::~Child() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool Child::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    // WNOHANG gives 0 while the child still runs; any other result, an exit reaped or an error,
    // ends the tracking.
    if (waitpid(pid_, &status, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
}

int Child::wait(int timeout_s) {
    if (pid_ <= 0) return -1;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = -1;
    // A child ended by a signal also gives -1, like a timeout; a failed exec gives 127.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"/usr/bin/xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return run_process(argv, "", {}, 10).out;
}

unsigned long find_window(const std::string& title) {
    const std::string out =
        xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"});
    // --sync makes xdotool wait for a match; with none, the output is empty and strtoul gives 0;
    // with several, the first line's id is taken.
    return std::strtoul(out.c_str(), nullptr, 10);
}

bool wait_window_gone(const std::string& title) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Without --sync the search returns at once, so the loop polls every 20 ms until the output is
    // empty.
    while (!xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}).empty()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void focus(unsigned long window) { xdotool({"windowfocus", "--sync", std::to_string(window)}); }

void click(unsigned long window, int x, int y) {
    // Never "--sync" to where the pointer already is: that waits forever.
    xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y),
             "sleep", "0.1", "click", "1"});
}

void close_window(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // XCloseDisplay flushes the request buffer, so the event is sent before the call returns.
    XCloseDisplay(display);
}

WindowSize window_size(unsigned long window) {
    WindowSize size;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return size;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes))
        size = {attributes.width, attributes.height};
    XCloseDisplay(display);
    return size;
}

bool Image::dark(int x, int y) const {
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return rgb[at] < 100 && rgb[at + 1] < 100 && rgb[at + 2] < 100;
}

Image capture(unsigned long window) {
    Image image;
    const ScratchDir scratch("velmor_capture");
    const std::string path = scratch.file("window.ppm");
    run_process(
        {"/usr/bin/import", "-window", std::to_string(window), "-depth", "8", "ppm:" + path}, "",
        {}, 20);
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    in >> magic >> image.width >> image.height >> maxval;
    // Skips the one whitespace byte between maxval and the pixel data; -depth 8 keeps one byte per
    // channel.
    in.get();
    if (magic == "P6" && image.width > 0 && image.height > 0) {
        image.rgb.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3);
        in.read(reinterpret_cast<char*>(image.rgb.data()),
                static_cast<std::streamsize>(image.rgb.size()));
    } else {
        // A capture that is not a P6 file or has no size comes back empty.
        image = Image{};
    }
    return image;
}
