// The families of events the random GUI run sends, each with a switch.
// A family that reaches a fault still open is off by default, with the
// fault it reaches: once the fault is fixed, turn it on here.
#pragma once

#include <string>
#include <vector>

namespace random_gui {

struct Family {
    const char* name;
    const char* what;
    bool on;              // by default
    const char* reaches;  // the open fault that keeps it off, "" when on
};

inline const Family families[] = {
    {"menus", "the main window's menus and each of their items", true, ""},
    {"modes", "the four mode buttons", true, ""},
    {"canvas", "presses, releases, clicks and drags on the canvas", true, ""},
    {"zoom_scroll", "the zoom buttons and the four sliders", true, ""},
    {"keys", "keys sent to the focused window", true, ""},
    {"dialogs", "clicks at the widgets of dialogs and boxes, and texts typed there", true, ""},
    {"choosers", "names typed into the file choosers, then Return or Escape", true, ""},
    {"pasted_names", "names pasted into the file choosers and texts into dialogs", true, ""},
    {"chooser_menus", "the file chooser's Favorites menu and Show choice", true, ""},
    {"wm_close", "a window manager's close of any of the editor's windows", true, ""},
    {"resizes", "resizes of the main window and of the dialogs", true, ""},
    {"bursts", "events queued while the editor is held with SIGSTOP", true, ""},
    {"determinism", "Check > Determinism", true, ""},
    {"at_high_folders", "folders named \"@\" and a byte above 127 shown in the chooser's menus",
     true, ""},
    {"long_home_names", "names starting with \"~\" or \"$HOME\" past 2,048 bytes once expanded",
     true, ""},
    {"long_type_names", "type names of thousands of bytes, shown in the dialogs' choices", true,
     ""},
    {"menu_pick_bursts", "two menu picks in one burst", true, ""},
    {"parity_chart",
     "a chart whose check takes the parity of 18 inputs, stopped in its wait window", true, ""},
    {"fifo", "a FIFO named in the file choosers that read (Load, Runs)", true, ""},
    {"fifo_writes", "a FIFO named in the file choosers that write (Save, Export, Messages)", true,
     ""},
    {"long_favorites",
     "favorite folders past 1,024 bytes kept from one run of the editor to the next", true, ""},
    {"pace_burst",
     "sequences of main-window input sent at a person's pace and in a burst, the charts they "
     "save compared",
     true, ""},
    {"slider_drag_bursts", "slider drags in the sequences of pace_burst (else sliders are clicked)",
     true, ""},
    {"paced_names",
     "absolute names typed at a person's pace into Save's chooser, the chart saved under the name "
     "typed",
     true, ""},
    {"incr_pastes",
     "pastes served a few bytes at a time by a selection owner of the run's own, half of them "
     "ending inside a character",
     true, ""},
    {"own_copy_paste",
     "a state's label that ends inside a character copied and pasted inside its own field", true,
     ""},
    {"non_utf8_pastes", "pastes of texts that are not UTF-8 (else their stray bytes are left out)",
     true, ""},
};

// Which families are on: the defaults, changed by a list of names each
// with "+" (on) or "-" (off), separated by commas ("+fifo,-keys"); "all"
// stands for every family. Throws std::invalid_argument on an unknown name.
class FamilySwitches {
public:
    explicit FamilySwitches(const std::string& changes = "");
    bool on(const std::string& name) const;
    std::vector<std::string> enabled() const;

private:
    std::vector<bool> on_;
};

}  // namespace random_gui
