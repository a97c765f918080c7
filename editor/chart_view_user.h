// What the chart view asks the user while it is edited with the mouse: the
// three-line message box and the state and transition dialogs. The editor
// installs the real boxes and dialogs; tests script the answers.
#pragma once

#include <functional>

#include "Stringpp.h"

class Fl_Window;
class visusynccharts;
class vlm_tpen_etat;
class vlm_tpen_transition;

struct chart_view_user {
    // Three texts shown one under the other; returns once dismissed.
    std::function<void(const String&, const String&, const String&)> message;
    // Edits the copy in place; 1 for OK (the copy holds the answer), 0 for
    // Cancel. Empty: an Edit press opens nothing.
    std::function<int(Fl_Window* parent, visusynccharts& view, vlm_tpen_etat& state)> edit_state;
    std::function<int(Fl_Window* parent, visusynccharts& view, vlm_tpen_transition& transition)>
        edit_transition;
};

// The editor's three-line box and the state and transition dialogs.
chart_view_user toolkit_chart_view_user();
