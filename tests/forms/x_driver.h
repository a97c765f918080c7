// Drives the test programs on the X server named by DISPLAY: start a
// program, find and capture its windows, move the pointer and type with
// xdotool, close a window as a window manager would. Every wait has a limit.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

bool have_display();

// A started program; killed by the destructor if it is still running.
class Child {
public:
    // Starts argv with standard output going to `out_path` (when not empty).
    explicit Child(const std::vector<std::string>& argv, const std::string& out_path = "");
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    // Exit status, or -1 when it did not end within `timeout_s` (then killed).
    int wait(int timeout_s = 10);
    bool running();

private:
    pid_t pid_ = -1;
};

// Runs xdotool with the arguments (10 s limit); its standard output.
std::string xdotool(const std::vector<std::string>& args);
// The id of the shown window with exactly that title, or 0 after 10 s.
unsigned long find_window(const std::string& title);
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

// An RGB capture of a window taken with `import`.
struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    bool dark(int x, int y) const;  // every channel below 100
};
Image capture(unsigned long window);
