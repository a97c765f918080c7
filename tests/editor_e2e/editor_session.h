// Drives the real velmor editor on the X server named by DISPLAY, as a user
// would: menus opened with a click and picked with the keyboard, dialogs
// filled at their fixed widget places, file choosers answered by typing a
// name. Every wait has a limit and waits on a condition (a window shown or
// gone, pixels changed, a file written).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "x_driver.h"

namespace e2e {

// The toolkit's background (the canvas), white (state discs) and red (the
// highlight).
constexpr Rgb grey{192, 192, 192}, white{255, 255, 255}, red{255, 0, 0};

// The canvas sits at (10, 60) and starts at 30 pixels per model unit; a
// model point is drawn at u * 30 + 10, v * 30 + 60 (truncated).
constexpr int canvas_x(double u) { return static_cast<int>(u * 30 + 10); }
constexpr int canvas_y(double v) { return static_cast<int>(v * 30 + 60); }

// Centres of the main window's menu buttons and mode buttons.
enum MenuButton { file_menu = 50, io_menu = 140, types_menu = 235, check_menu = 325 };
enum ModeButton { ins_mode = 725, edit_mode = 755, mov_mode = 785, del_mode = 815 };

struct Point {
    int x, y;
};
struct Box {
    int x, y, w, h;
};
inline Box around(Point p, int r = 2) { return {p.x - r, p.y - r, 2 * r + 1, 2 * r + 1}; }

// What shows that the editor has taken in a pointer movement over the
// canvas: the box turns red (the item there is highlighted) or stops being
// red (the item highlighted before was left). The toolkit hands movements
// to the canvas only after the other events of the same batch, so a release
// sent with the movement would act on the item highlighted before.
struct Sign {
    Box box;
    bool red = true;
};
inline Sign lit(Point p, int r = 2) { return {around(p, r), true}; }
inline Sign left(Point p, int r = 2) { return {around(p, r), false}; }

class Editor {
public:
    // Starts the editor in `dir` with `args`; standard output and error go
    // to dir/stdout.txt and dir/stderr.txt.
    Editor(const std::string& dir, const std::vector<std::string>& args = {});

    unsigned long window() const { return window_; }
    const std::string& dir() const { return dir_; }

    // The editor's shown windows other than the main window.
    std::vector<unsigned long> others() const;
    // Waits for a window that `before` does not hold; 0 after the limit.
    unsigned long wait_new_window(const std::vector<unsigned long>& before) const;
    bool wait_gone(unsigned long window) const;

    Frame capture(unsigned long window) const;
    Frame capture() const { return capture(window_); }
    // The pixels of a rectangle of the window.
    Frame region(unsigned long window, int x, int y, int w, int h) const;

    // Clicks button 1 at (x, y) of the window; the pointer comes from a
    // neighbouring pixel so that the editor sees it move there.
    void click(unsigned long window, int x, int y) const;
    void click(int x, int y) const { click(window_, x, y); }
    // True when some pixel of the box is red or, in a text, reddish.
    bool red_in(const Box& box) const;
    // Moves the pointer to (x, y) of the main window (from a neighbouring
    // pixel, so that it does move) and waits for the sign.
    void point(Point p, const std::optional<Sign>& sign = std::nullopt) const;
    void press() const;
    void release() const;
    // point, press and release.
    void tap(Point p, const std::optional<Sign>& sign = std::nullopt) const;
    void type(const std::string& text) const;
    void keys(const std::vector<std::string>& keys) const;

    // Opens a popup (menu button or choice) by a click at (x, y) of the
    // window, sends the keys and waits until the popup is gone.
    void popup(unsigned long window, int x, int y, const std::vector<std::string>& keys) const;
    // A main-window menu: item n of the opened menu is n Down keys away.
    void menu(MenuButton button, int item, const std::vector<std::string>& then = {"Return"}) const;
    // A main-window menu entry that opens a dialog; returns the dialog.
    unsigned long menu_dialog(MenuButton button, int item,
                              const std::vector<std::string>& then = {"Return"}) const;
    // Presses a mode button and waits until it is drawn pressed.
    void mode(ModeButton button) const;

    void file_new(int kind) const;
    void file_name(const std::string& name) const;
    void file_save(const std::string& name) const;
    // File > Quit; the exit status, or -1 when it did not end.
    int quit();
    // Answers the file chooser now shown with a name in the editor's
    // directory.
    void answer_chooser(const std::string& name) const;

    // A press on the highlighted item that opens its dialog (Edit mode).
    unsigned long canvas_dialog(Point p, const Sign& sign) const;
    // Clicks the dialog's button at (x, y) and waits until its browser
    // (x, y, w, h) shows a change.
    void add_line(unsigned long dialog, int x, int y, int bx, int by, int bw, int bh) const;
    // Clicks the dialog's button that ends it and waits until it is gone.
    void end_dialog(unsigned long dialog, int x, int y) const;

    // User plus system processor time used so far, in clock ticks.
    long cpu_ticks() const { return ::cpu_ticks(child_.pid()); }
    // Exit status, or -1 when the editor did not end within `timeout_s`.
    int wait(int timeout_s = 10) { return child_.wait(timeout_s); }

private:
    std::string dir_;
    Child child_;
    unsigned long window_ = 0;
};

}  // namespace e2e
