// The simulator's input panel: which signals are present in the next step.
#include <FL/Fl.H>
#include <FL/Fl_Check_Browser.H>

#include <algorithm>

#include "forms_layouts.h"
#include "simulator_logic.h"
#include "simulator_panels.h"
#include "form_building.h"
#include "polling_loop.h"

using velmor::forms_build::add_button;

// The panel in a window of its own, as wide as the layout says and h high, shown at once.
OFD_simulator_input::OFD_simulator_input(int h) {
    {
        velmor::forms_build::Building top(nullptr);
        constexpr int width = velmor::layouts::SimulatorInputPanel::width;
        own_window.reset(fl_bgn_form(FL_NO_BOX, width, h));
        window = own_window.get();
        fl_add_box(FL_FLAT_BOX, 0, 0, width, h, "");
        build(0, h);
        window->end();  // coordinates are top-down: not flipped as fl_end_form would
    }
    // A window of its own, not a transient one: the toolkit makes those
    // modal, and the output panel must stay usable beside this one.
    fl_show_form(window, FL_PLACE_MOUSE, FL_FULLBORDER, "Inputs Pannel");
}

// The panel built at x inside a caller's window; the widgets it adds are recorded so that the
// destructor removes just those.
OFD_simulator_input::OFD_simulator_input(Fl_Window* given, int x, int h) : window(given) {
    velmor::forms_build::Building into(window);
    build(x, h);
    widgets = velmor::forms_build::Building::added(window, into.first());
}

void OFD_simulator_input::build(int x, int h) {
    const velmor::layouts::SimulatorInputPanel place{x, h};
    const velmor::WidgetBox signal_title = place.signal_title(),
                            sticky_title = place.sticky_title(), signal_list = place.signals(),
                            sticky_list = place.sticky();
    fl_add_text(FL_NO_BOX, signal_title.x, signal_title.y, signal_title.w, signal_title.h, "Signal")
        ->align(FL_ALIGN_LEFT);
    fl_add_text(FL_NO_BOX, sticky_title.x, sticky_title.y, sticky_title.w, sticky_title.h, "Sticky")
        ->align(FL_ALIGN_LEFT);
    // Both check lists number their items from 1, and item i names the same signal in each.
    signals = new Fl_Check_Browser(signal_list.x, signal_list.y, signal_list.w, signal_list.h);
    signals->type(FL_MULTI_BROWSER);
    sticky = new Fl_Check_Browser(sticky_list.x, sticky_list.y, sticky_list.w, sticky_list.h);
    sticky->type(FL_MULTI_BROWSER);
    go_button = add_button(place.go_button(), "GO");
    init_button = add_button(place.init_button(), "INIT");
    quit_button = add_button(place.quit_button(), "QUIT");
}

OFD_simulator_input::~OFD_simulator_input() {
    fl_hide_form(window);
    // An own window goes with the unique_ptr; in a caller's window only this panel's widgets are
    // deleted.
    if (!own_window) velmor::forms_build::delete_widgets(window, widgets);
}

// The name goes into both lists in the same order, and count follows names, so item i matches in
// each.
void OFD_simulator_input::add(const String& name) {
    names.push_back(name);
    ++count;
    signals->add(name.c_str());
    sticky->add(name.c_str());
}

// Blocks until GO, INIT or QUIT is pressed or the window is closed; any other change, such as
// ticking a signal, clears init and quit and keeps waiting, while an empty turn touches nothing.
void OFD_simulator_input::check(int* init, int* quit, std::vector<int>& values) {
    bool answered = false;
    velmor::poll_window(*window, [&](Fl_Widget* changed) {
        if (changed == quit_button) {
            *quit = 1;
        } else if (changed == init_button) {
            *quit = 0;
            // INIT unticks every signal but leaves the sticky ticks.
            signals->check_none();
            *init = 1;
        } else if (changed == go_button) {
            *init = 0;
            *quit = 0;
            values = go();
        } else {
            if (changed) {
                *quit = 0;
                *init = 0;
            }
            return true;
        }
        answered = true;
        return false;
    });
    // The loop also ends when the panel's window is closed: that is QUIT.
    if (!answered) *quit = 1;
}

std::vector<int> OFD_simulator_input::go() {
    // The browsers count from 1 and the vectors from 0, hence i - 1.
    std::vector<bool> checked(static_cast<size_t>(count)), stays(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) {
        checked[static_cast<size_t>(i - 1)] = signals->checked(i) != 0;
        stays[static_cast<size_t>(i - 1)] = sticky->checked(i) != 0;
    }
    std::vector<int> values = velmor::simulator::go_step(checked, stays);
    // go_step has cleared the non-sticky entries; only those are unticked, so a sticky signal
    // stays ticked for the next step, e.g. a ticked, non-sticky signal 2 yields value 1 and is
    // then unticked.
    for (int i = 1; i <= count; ++i)
        if (!checked[static_cast<size_t>(i - 1)]) signals->checked(i, 0);
    return values;
}

void OFD_simulator_input::eval(int* quit, const std::vector<int>& values) {
    Fl::check();
    // One non-blocking turn: a QUIT press read now ends the run, and otherwise the run goes on.
    if (Fl::readqueue() == quit_button) {
        *quit = 1;
        return;
    }
    *quit = 0;
    // Values beyond the signals are ignored; with fewer values the remaining ticks stay as they
    // were.
    const int given = std::min(count, static_cast<int>(values.size()));
    for (int i = 1; i <= given; ++i) signals->checked(i, values[static_cast<size_t>(i - 1)]);
}
