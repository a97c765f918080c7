// What the editor asks the user: the three-line message box, the input box,
// the file choosers, the "Messages" window and the state and transition
// dialogs. The document commands and the chart view's mouse editing both go
// through it; the editor installs the toolkit's, tests script the answers.
#pragma once

#include <functional>
#include <optional>

#include "Stringpp.h"

class Fl_Window;
class visusynccharts;
class vlm_tpen_etat;
class vlm_tpen_transition;

struct editor_user {
    // Three texts shown one under the other; returns once dismissed.
    std::function<void(const String&, const String&, const String&)> message;
    // The input box with its question and proposed text: the confirmed
    // text, "" when it is cancelled.
    std::function<String(const String& question, const String& proposed)> input;
    // The file chooser with its title, pattern and proposed name; nothing
    // when it is cancelled.
    std::function<std::optional<String>(const String& title, const String& pattern,
                                        const String& proposed)>
        choose_file;
    // The file chooser with its title opened on a folder, proposing the
    // name chosen last in such a chooser; nothing when it is cancelled.
    std::function<std::optional<String>(const String& title, const String& directory,
                                        const String& pattern)>
        choose_in_directory;
    // The "Messages" window with a report; returns once it is closed.
    std::function<void(const String& report)> show_report;
    // Watches a determinism check: a new poll for each check, which the
    // check calls every few thousand steps and which answers true when the
    // user asks it to stop. What it shows meanwhile goes once it reads the
    // stop, or else when the poll is destroyed. Empty: checks run to their
    // end unwatched.
    std::function<std::function<bool()>()> watch_check;
    // Edits the copy in place; 1 for OK (the copy holds the answer), 0 for
    // Cancel. Empty: an Edit press opens nothing.
    std::function<int(Fl_Window* parent, visusynccharts& view, vlm_tpen_etat& state)> edit_state;
    std::function<int(Fl_Window* parent, visusynccharts& view, vlm_tpen_transition& transition)>
        edit_transition;
};

// The editor's three-line box, the toolkit's input box, the program's file
// chooser (file_chooser.h), the "Messages" window 80 characters wide, the
// wait window with Stop over a long check (check_watch.h), and the state
// and transition dialogs.
editor_user toolkit_editor_user();
