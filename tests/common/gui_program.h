// A toolkit program under test on the X server named by DISPLAY, driven as
// a user would: started in a directory under a time limit, its windows
// told apart by the process that owns them, clicked and typed into with
// xdotool, its popups picked with the keyboard, its file choosers answered
// by typing a name, its boxes dismissed. Every wait has a limit and waits
// on a condition (a window shown or gone, pixels changed).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "run_process.h"
#include "x_driver.h"

class GuiProgram {
public:
    GuiProgram(const std::vector<std::string>& argv, const ChildIo& io);

    pid_t pid() const { return child_.pid(); }
    bool running() { return child_.running(); }
    // Exit status, or -1 when it did not end within `timeout_s` (then killed).
    int wait(int timeout_s = 10) { return child_.wait(timeout_s); }
    // How it ended, as waitpid gives it; -1 while running.
    int wait_status() const { return child_.wait_status(); }
    // User plus system processor time used so far, in clock ticks.
    long cpu_ticks() const { return ::cpu_ticks(child_.pid()); }

    // The program's shown windows (there is no window manager: the
    // toolkit's windows are children of the root, menus included).
    std::vector<unsigned long> windows() const;
    // The first shown window of the program for which `found` holds; 0
    // after 20 s (a loaded machine may be slow to start a program).
    unsigned long wait_window(const std::function<bool(unsigned long)>& found) const;
    unsigned long wait_window(WindowSize size) const;
    unsigned long wait_window(const std::string& title) const;
    // A shown window that `before` does not hold.
    unsigned long wait_new_window(const std::vector<unsigned long>& before) const;
    // True once the window is no longer shown (false after 10 s).
    bool wait_gone(unsigned long window) const;

    // Clicks button 1 at p of the window; the pointer comes from a
    // neighbouring pixel so that the program sees it move there.
    void click(unsigned long window, Point p) const;
    // Types into the focused window, or sends it keys one after the other.
    void type(const std::string& text) const;
    void keys(const std::vector<std::string>& keys) const;
    // Pastes `text` through the X clipboard: xclip offers it (its files in
    // `folder`), the focused window is sent `paste_keys`, and the paste has
    // reached the program once xclip served its second read (the first is
    // this call's own, which shows the clipboard holds the text). Empty
    // then, else what went wrong.
    std::string paste(const std::string& folder, const std::string& text,
                      const std::vector<std::string>& paste_keys) const;
    // The same, the text served in pieces by the tests' own owner, as a
    // paste too large for one piece comes; `owner_options` are
    // pieces_owner's (tests/common/pieces_owner.cpp), "-piece 1" for a
    // byte a piece.
    std::string paste_in_pieces(const std::string& folder, const std::string& text,
                                const std::vector<std::string>& owner_options,
                                const std::vector<std::string>& paste_keys) const;
    // Clicks the input at p, selects its text and types over it.
    void type_over(unsigned long window, Point p, const std::string& text) const;
    // Opens a popup (a menu button or a choice) with a click at p; the
    // popup's window once it holds the keyboard, 0 (a failure) when none
    // came.
    unsigned long open_popup(unsigned long window, Point p) const;
    // Opens the popup, sends the keys and waits until it is gone.
    void popup(unsigned long window, Point p, const std::vector<std::string>& keys) const;
    // True once the popup is gone and its program has let the pointer go:
    // the menu is closed, and the next click reaches the program's window
    // (false after 10 s).
    bool wait_closed(unsigned long popup) const;
    // Holds the program (SIGSTOP) while `queue` sends it input, then lets
    // it go on: the program reads the whole burst in one pass of its event
    // loop, as from a quick user or on a loaded machine.
    void burst(const std::function<void()>& queue) const;
    // The burst of the input that xdotool's arguments make.
    void burst(const std::vector<std::string>& xdotool_args) const;
    // Clicks the dialog's button at p and waits until the browser shows a
    // change (a line added, selected or changed).
    void add_line(unsigned long dialog, Point button, const Box& browser) const;
    // Clicks the dialog's button that ends it and waits until it is gone.
    void end_dialog(unsigned long dialog, Point button) const;

    // Answers the file chooser of that title with a name relative to the
    // current folder (the chooser's name is kept as typed, at any pace);
    // true once the chooser is gone.
    bool choose(const std::string& title, const std::string& name) const;
    // Cancels the file chooser of that title with Escape; true once it is
    // gone.
    bool cancel_chooser(const std::string& title) const;
    // Dismisses the box with Return; true once it is gone.
    bool dismiss(unsigned long box) const;

    // The window once it is drawn: its point `background` no longer dark
    // and two captures alike; an empty frame after 10 s.
    Frame drawn(unsigned long window, Point background) const;

private:
    Child child_;
};

// xdotool's arguments that move the pointer to p of the window, for a
// burst.
std::vector<std::string> pointer_to(unsigned long window, Point p);

// The dark pixels (every channel below 100) of the box of a frame.
int dark_pixels(const Frame& frame, const Box& box);
