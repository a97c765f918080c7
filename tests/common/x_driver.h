// Drives the test programs on the X server named by DISPLAY (started with
// run_process.h): find and await their windows over one X connection, read
// their pixels, move the pointer and type with xdotool, close a window as a
// window manager would. Every wait has a limit and waits on a condition.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "places.h"

typedef struct _XDisplay Display;

bool have_display();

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
// Types the text with xdotool, a key every `ms_a_key` milliseconds, whatever
// time that takes: a kill at the usual limit would cut a long text typed
// slowly.
void xdotool_type(const std::string& text, int ms_a_key);
// Gives the keyboard focus to the window (there is no window manager).
void focus(unsigned long window);
// Asks the window to close, as a window manager does (WM_DELETE_WINDOW).
void close_window(unsigned long window);
// Whether the window bypasses the window manager, as the toolkit's menus
// and tooltips do.
bool override_redirect(unsigned long window);
// Whether a program holds the pointer grabbed, as the toolkit does while a
// menu is open: until then, a click goes to the menu that is closing.
bool pointer_grabbed();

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
    // Inside, and every channel below 100.
    bool dark(int x, int y) const;
    // True when some pixel of the rectangle has the colour.
    bool any(int x0, int y0, int x1, int y1, Rgb colour) const;
    int count(int x0, int y0, int x1, int y1, Rgb colour) const;
    bool operator==(const Frame& o) const { return width == o.width && pixels == o.pixels; }
};
Frame grab(unsigned long window);
// Covers the box of the window with a window of the test's own, uncovers it
// and waits until the program has drawn the box again: true once none of
// the cover's pixels is left (false after `timeout_ms`). The toolkit's
// windows leave what was over them until they redraw, so this shows that
// the program still reads its events, whatever it shows.
bool redraws(unsigned long window, const Box& box, int timeout_ms);
Frame grab(unsigned long window, int x, int y, int w, int h);
// Grabs the window until `ok` holds for the frame (10 s at most); the last
// frame grabbed.
Frame wait_frame(unsigned long window, const std::function<bool(const Frame&)>& ok);
