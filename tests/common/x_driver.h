// Drives the test programs on the X server named by DISPLAY: start a
// program under a time limit, find and await its windows over one X
// connection, read their pixels, move the pointer and type with xdotool,
// close a window as a window manager would. Every wait has a limit and
// waits on a condition.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

typedef struct _XDisplay Display;

bool have_display();

// Where a started program runs and where its output goes (empty: as the
// test's).
struct ChildIo {
    std::string dir;
    std::string out_path;
    std::string err_path;
};

// Runs in `dir`, standard output and error going to dir/stdout.txt and
// dir/stderr.txt.
ChildIo logged_in(const std::string& dir);
// `program` followed by `args`.
std::vector<std::string> command_line(const std::string& program,
                                      const std::vector<std::string>& args);

// A started program; killed by the destructor if it is still running.
class Child {
public:
    // Starts argv with standard output going to `out_path` (when not empty).
    explicit Child(const std::vector<std::string>& argv, const std::string& out_path = "");
    Child(const std::vector<std::string>& argv, const ChildIo& io);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    // Exit status, or -1 when it did not end within `timeout_s` (then killed).
    int wait(int timeout_s = 10);
    bool running();
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

// User plus system processor time the process used so far, in clock
// ticks; -1 when it cannot be read.
long cpu_ticks(pid_t pid);

// Polls `ready` every 20 ms until it holds; false after `timeout_ms`.
bool wait_until(const std::function<bool()>& ready, int timeout_ms = 10000);

// The one connection of the test to the server (X errors are ignored: a
// window that has just gone is no reason to end the test); null without a
// display. Opening one per query makes hundreds of connections a second,
// which a busy server may refuse.
Display* x_display();

// The shown top-level windows (there is no window manager: the toolkit's
// windows are children of the root window).
std::vector<unsigned long> shown_windows();
// The process that owns the window (_NET_WM_PID), -1 when unknown.
long window_pid(unsigned long window);
// The class of the window's WM_CLASS hint, "" when it has none.
std::string window_class(unsigned long window);
// The title as the toolkit sets it: _NET_WM_NAME, else WM_NAME.
std::string window_title(unsigned long window);

// Runs xdotool with the arguments (10 s limit); its standard output.
std::string xdotool(const std::vector<std::string>& args);
// The id of the shown window with exactly that title, or 0 after 10 s.
unsigned long find_window(const std::string& title);
// A shown window of the process, or 0 after 20 s (a loaded machine may be
// slow to start a program).
unsigned long find_window_of(pid_t pid);
// True once no shown window has exactly that title (false after 10 s).
bool wait_window_gone(const std::string& title);
// Gives the keyboard focus to the window (there is no window manager).
void focus(unsigned long window);
// Clicks button 1 at x, y inside the window.
void click(unsigned long window, int x, int y);
// Asks the window to close, as a window manager does (WM_DELETE_WINDOW).
void close_window(unsigned long window);

struct WindowSize {
    int width = 0;
    int height = 0;
};
WindowSize window_size(unsigned long window);
// The screen: the size of the root window.
WindowSize screen_size();

// Where a top-level window lies on the screen, and its size.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
};
WindowPlace window_place(unsigned long window);

struct Rgb {
    int r = -1, g = -1, b = -1;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// The pixels of a window or of a rectangle of it, read with XGetImage.
struct Frame {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
    Rgb at(int x, int y) const;  // {-1, -1, -1} outside
    // True when some pixel of the rectangle has the colour.
    bool any(int x0, int y0, int x1, int y1, Rgb colour) const;
    int count(int x0, int y0, int x1, int y1, Rgb colour) const;
    bool operator==(const Frame& o) const { return width == o.width && pixels == o.pixels; }
};
Frame grab(unsigned long window);
Frame grab(unsigned long window, int x, int y, int w, int h);

// An RGB capture of a window, three bytes a pixel.
struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    bool dark(int x, int y) const;  // every channel below 100
};
Image capture(unsigned long window);
// Captures the window until `ok` holds for the image (10 s at most); the
// last image taken.
Image wait_image(unsigned long window, const std::function<bool(const Image&)>& ok);
Rgb pixel(const Image& image, int x, int y);  // {-1, -1, -1} outside

// The whole content of the file, "" when it cannot be read.
std::string read_text(const std::string& path);
