// Drives the real velmor editor on the X server named by DISPLAY, as a user
// would: the pointer moved over the canvas until the editor shows it took
// the movement in, menus opened with a click and picked with the keyboard,
// the File commands with their file choosers and boxes, dialogs filled at
// the places of editor_places.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor_places.h"
#include "gui_program.h"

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

class Editor : public GuiProgram {
public:
    // Starts the editor in `dir` with `args` and the environment entries
    // `env` ("NAME=value"), its standard output and error going to
    // dir/stdout.txt and dir/stderr.txt, and waits until its main window is
    // shown and its canvas drawn.
    explicit Editor(const std::string& dir, const std::vector<std::string>& args = {},
                    const std::vector<std::string>& env = {});

    unsigned long window() const { return window_; }
    const std::string& dir() const { return dir_; }
    // The editor's shown windows other than the main window: menus, boxes,
    // dialogs, file choosers, "Messages".
    std::vector<unsigned long> others() const;
    // A shown window other than the main one that `before` does not hold.
    unsigned long wait_new_window(const std::vector<unsigned long>& before) const;

    Frame capture() const { return grab(window_); }
    Rgb colour_at(Point p) const { return capture().at(p.x, p.y); }
    Frame region(const Box& box) const { return grab(window_, box.x, box.y, box.w, box.h); }
    // True when some pixel of the box is red or, in a text, reddish.
    bool red_in(const Box& box) const;

    using GuiProgram::click;
    void click(Point p) const { click(window_, p); }
    // Moves the pointer to p of the main window (from a neighbouring pixel,
    // so that it does move) and waits for the sign.
    void point(Point p, const std::optional<Sign>& sign = std::nullopt) const;
    void press() const;
    void release() const;
    // point, press and release.
    void tap(Point p, const std::optional<Sign>& sign = std::nullopt) const;

    // A main-window menu: its item `item` (see editor_places.h), then the
    // keys `then`.
    void menu(MenuButton button, int item, const std::vector<std::string>& then = {"Return"}) const;
    // A menu entry that opens a window (a dialog, a box); returns it.
    unsigned long menu_dialog(MenuButton button, int item,
                              const std::vector<std::string>& then = {"Return"}) const;
    // Presses a mode button and waits until it is drawn pressed.
    void mode(ModeButton button) const;
    // A press on the highlighted item that opens its dialog (Edit mode).
    unsigned long canvas_dialog(Point p, const Sign& sign) const;

    // The File menu's commands; those that open a file chooser answer it
    // with a name relative to the editor's directory.
    void file_new(int kind) const;
    void file_name(const std::string& name) const;
    // Name, its box answered with these keys instead of a typed name.
    void file_name_keys(const std::vector<std::string>& keys) const;
    void file_load(const std::string& file) const;
    void file_load_cancelled() const;
    void file_save(const std::string& file) const;
    void file_export_xfig(const std::string& file) const;
    void file_change_model(int kind) const;
    void file_about() const;
    // Quit; the exit status, or -1 when the editor did not end.
    int quit();
    void check_determinism() const;

    // Waits for a window besides the main one (a box) for up to
    // `timeout_ms`, dismisses it with Return and waits until no other
    // window is left; false when none came.
    bool dismiss_box(int timeout_ms = 10000) const;

private:
    std::string dir_;
    unsigned long window_ = 0;
};
