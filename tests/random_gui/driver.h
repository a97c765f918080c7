// The random GUI run: starts the editor (its path compiled in) on the X
// server named by DISPLAY, in a scratch folder that holds HOME and its
// current folder, sends it random events and checks after each one that it
// lives, answers, and that every chart it saved loads again. It restarts
// the editor when it quits normally and stops at the first fault.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dice.h"
#include "event_log.h"
#include "families.h"
#include "gui_program.h"
#include "names.h"
#include "sequence.h"

namespace random_gui {

// A popup opens, and closes, within this once the editor reads its input.
constexpr int popup_ms = 1500;
// What the editor may take to answer: a chart of thousands of states
// loaded and drawn under the sanitizers on a loaded machine.
constexpr int answer_ms = 30000;

struct Options {
    uint64_t seed = 1;
    int seconds = 60;
    std::string folder;  // the scratch folder, emptied first
    std::string families;
    int big_states = 3000;
    // The selection owner that serves a paste in pieces, run as
    // `PROGRAM -selection clipboard|primary -piece BYTES -loops 0 FILE`.
    std::string pieces_owner;
};

// When a file was last written (in nanoseconds) and its size.
using Stamp = std::pair<long long, long long>;

struct Figures {
    long events = 0;
    int runs = 0;   // editors started
    int quits = 0;  // runs that ended normally
    int saves_checked = 0;
    int sequences = 0;  // compared at a person's pace and in a burst
    int set_aside = 0;  // not compared: a window opened at a person's pace
    std::map<std::string, long> by_kind;
};

class Driver {
public:
    explicit Driver(const Options& options);
    ~Driver();
    // Sends events until the time is up or a fault is seen; the fault, if
    // any.
    std::optional<std::string> run();
    const Figures& figures() const { return figures_; }
    const EventLog& log() const { return log_; }
    int run_number() const { return figures_.runs; }

private:
    // One editor run: on a chart drawn at random, or with these arguments.
    bool start_editor();
    bool start_editor(const std::vector<std::string>& args);
    void stop_editor();
    unsigned long main_window() const { return main_; }
    std::vector<unsigned long> others() const;

    // The event families.
    void on_main();
    void menu_pick();
    void mode_click();
    void canvas_event();
    void zoom_scroll();
    void keys(unsigned long target, bool in_chooser);
    void burst();
    void on_other(unsigned long window);
    void on_popup(unsigned long popup);
    void on_chooser(unsigned long chooser, const std::string& title);
    // An absolute name typed into Save's chooser at a person's pace: a
    // chart saved under another name is a fault.
    void paced_name(unsigned long chooser);
    void on_dialog(unsigned long dialog);
    void resize(unsigned long window);
    void close(unsigned long window);

    // A sequence of main-window input sent at a person's pace and in a
    // burst, each time to a fresh editor on the row chart, and the charts
    // they saved compared byte for byte (pace_burst.cpp).
    void compare();
    // One of the two runs of the sequence, the chart saved under `name`;
    // where it was saved, empty after a fault. `opened` tells the windows
    // the input opened.
    std::string send_sequence(Mode start, const std::vector<Step>& steps, bool held,
                              const std::string& name, std::string& opened);
    // A state's label that ends inside a character copied from its dialog's
    // Label field and pasted inside it, then saved (copy_paste.cpp).
    void copy_paste();
    // A fresh editor for a round of its own, on the chart; false after a
    // fault.
    bool start_round_editor(const std::string& chart);
    // Waits for `turns` passes of the editor's loop, each of which acts on
    // one pick; false when it does not answer.
    bool settle(int turns);
    std::vector<std::string> xdotool_args(const Input& input) const;
    // Closes the windows besides the main one; what they were.
    std::string close_others();
    // The File menu opened; its popup, 0 when none came.
    unsigned long open_file_menu();
    // Save, the chart named `name` in the folder the chooser shows; where
    // it was written, empty after a fault.
    std::string save_as(const std::string& name);
    bool quit_editor();

    // Input helpers, each bounded.
    void event(const std::string& kind, const std::string& what);
    void type_text(const std::string& text);
    // Offers the text (only its UTF-8, unless non_utf8_pastes is on) as the
    // selection; false when it could not.
    bool paste(const std::string& offered, bool primary);
    unsigned long wait_popup(const std::vector<unsigned long>& before);
    // A new window that is no popup (a box), 0 when none came.
    unsigned long wait_box(const std::vector<unsigned long>& before);
    // After Check > Determinism: Escape in its wait window, when it shows,
    // then a box (the stop box, or the report of a check that ended first)
    // must come.
    void stop_long_check(const std::vector<unsigned long>& before);
    void finish_popup(unsigned long popup, const std::vector<std::string>& keys);
    std::string text_for(unsigned long window, size_t max_bytes);
    bool may_add_types(unsigned long window);
    Point canvas_point();

    // The checks after each event; a fault ends the run.
    std::optional<std::string> check();
    std::optional<std::string> sanitizer_report() const;
    std::optional<std::string> check_saves();
    // The charts under HOME, each with its stamp.
    std::map<std::string, Stamp> charts_in_home() const;

    Options options_;
    FamilySwitches families_;
    Dice dice_;
    ScratchPlaces places_;
    NameRules rules_;
    std::string logs_, checks_;
    EventLog log_;
    Figures figures_;
    std::unique_ptr<GuiProgram> editor_;
    std::unique_ptr<Child> clip_;
    unsigned long main_ = 0;
    std::string err_path_;
    // The command that opened each window, for the texts typed there.
    std::map<unsigned long, std::string> origin_;
    std::string last_command_;
    // A fault seen by an event itself, reported by the next check.
    std::optional<std::string> fault_;
    bool chooser_shown_ = false;
    std::vector<Point> hot_;
    std::map<std::string, Stamp> seen_;
    std::chrono::steady_clock::time_point started_, deadline_;
    std::chrono::steady_clock::duration compare_time_{};
    MainPlaces main_places_{};
};

}  // namespace random_gui
