// Drives the real velmor editor on the X server named by DISPLAY: starts it
// in a scratch directory, reads the pixels of its window, picks menu
// entries with the keyboard, answers file choosers and boxes. Every wait
// has a limit and waits on a condition.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

struct Rgb {
    int r = -1, g = -1, b = -1;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
// The toolkit's colours of the chart.
constexpr Rgb background_rgb{192, 192, 192}, black_rgb{0, 0, 0}, white_rgb{255, 255, 255},
    red_rgb{255, 0, 0}, green_rgb{0, 255, 0}, yellow_rgb{255, 255, 0};

// A capture of a window's pixels.
struct Frame {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
    Rgb at(int x, int y) const;
    // True when some pixel of the rectangle has the colour.
    bool any(int x0, int y0, int x1, int y1, Rgb colour) const;
    int count(int x0, int y0, int x1, int y1, Rgb colour) const;
};
Frame grab(unsigned long window);

// Polls `ready` every 20 ms until it holds or `timeout_ms` passed.
bool wait_for(const std::function<bool()>& ready, int timeout_ms = 10000);

// The editor, started in `dir` with `args`; its standard output and error
// go to dir/stdout.txt and dir/stderr.txt. Killed by the destructor when
// still running.
class Editor {
public:
    Editor(const std::string& dir, const std::vector<std::string>& args);
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    unsigned long window() const { return window_; }
    pid_t pid() const { return pid_; }
    bool running();
    // Exit status, or -1 when it did not end within the limit (then killed).
    int wait(int timeout_s = 10);
    // User plus system CPU time used so far, in clock ticks.
    long cpu_ticks() const;

    // Opens the menu whose button is centred at x and sends the keys
    // (Down, Right, Return ...) to it.
    void pick(int menu_x, const std::vector<std::string>& keys);
    // The menus' button centres.
    static constexpr int file_menu = 50, io_menu = 140, types_menu = 235, check_menu = 325;
    // File menu entries, as key sequences from the opened menu.
    void file_new(int kind);
    void file_name(const std::string& name);
    // Name, answered with these keys instead of a typed name.
    void file_name_keys(const std::vector<std::string>& keys);
    void file_load(const std::string& file);
    void file_load_cancelled();  // Load, its chooser cancelled
    void file_save(const std::string& file);
    void pick_save();  // the menu entry only, for a Save refused by the guard
    void file_export_xfig(const std::string& file);
    void file_change_model(int kind);
    void file_about();
    void file_quit();
    void check_determinism();

    // Answers the file chooser of that title with a file name relative to
    // the editor's directory.
    void choose(const std::string& title, const std::string& file);
    // Cancels the file chooser of that title with Escape.
    void cancel_chooser(const std::string& title);
    // The toolkit windows shown besides the main window.
    std::vector<unsigned long> other_windows() const;
    // Waits for a box (a window besides the main one), dismisses it with
    // Return and waits until it is gone; false when none came.
    bool dismiss_box();

    void pointer(int x, int y);        // moves the pointer inside the main window
    void key(const std::string& key);  // to the main window

private:
    pid_t pid_ = -1;
    unsigned long window_ = 0;
    std::vector<unsigned long> baseline_;  // the windows shown once the editor was up
};

std::string read_text(const std::string& path);
