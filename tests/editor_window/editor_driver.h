// Drives the real velmor editor on the X server named by DISPLAY: starts it
// in a scratch directory, reads the pixels of its window, picks menu
// entries with the keyboard, answers file choosers and boxes. Every wait
// has a limit and waits on a condition.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "x_driver.h"

// The toolkit's colours of the chart.
constexpr Rgb background_rgb{192, 192, 192}, black_rgb{0, 0, 0}, white_rgb{255, 255, 255},
    red_rgb{255, 0, 0}, green_rgb{0, 255, 0}, yellow_rgb{255, 255, 0};

// The editor, started in `dir` with `args`; its standard output and error
// go to dir/stdout.txt and dir/stderr.txt. Killed by the destructor when
// still running.
class Editor {
public:
    Editor(const std::string& dir, const std::vector<std::string>& args);

    unsigned long window() const { return window_; }
    pid_t pid() const { return child_.pid(); }
    bool running() { return child_.running(); }
    // Exit status, or -1 when it did not end within the limit (then killed).
    int wait(int timeout_s = 10) { return child_.wait(timeout_s); }
    // User plus system CPU time used so far, in clock ticks.
    long cpu_ticks() const { return ::cpu_ticks(child_.pid()); }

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
    // The windows shown before the editor started, then its main window.
    std::vector<unsigned long> baseline_;
    Child child_;
    unsigned long window_ = 0;
};
