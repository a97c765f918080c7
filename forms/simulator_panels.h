// The wait window and the two panels of a step-by-step simulator: the
// inputs of the next step, chosen by the user, and the outputs, shown as
// coloured boxes beside their names, page by page. Each panel has a window
// of its own or is built into a window given by the caller.
#pragma once

#include <FL/forms.H>

#include <list>
#include <memory>
#include <vector>

#include "Stringpp.h"

class Fl_Check_Browser;

// Shows the message, titled "travail en cours ...", while it exists.
class OFD_wait_form {
public:
    explicit OFD_wait_form(const String& message);
    // The same with a button labelled `stop` below the message: the button,
    // Escape in the window or closing it asks the task to stop. The window
    // stands centred over the widget `over` when one is given, so that it
    // leaves what is around that widget in sight, else under the pointer.
    OFD_wait_form(const String& message, const String& stop, const Fl_Widget* over = nullptr);
    ~OFD_wait_form();
    OFD_wait_form(const OFD_wait_form&) = delete;
    OFD_wait_form& operator=(const OFD_wait_form&) = delete;

    // Processes the pending events of every window (Fl::check); true once
    // the task was asked to stop.
    bool poll();

private:
    // Builds the form of that size around the message.
    void build(const String& message, int w, int h);
    // Shows the form, centred over `over` or else under the pointer, and
    // draws it at once.
    void show(const Fl_Widget* over = nullptr);

    std::unique_ptr<Fl_Window> window;
    Fl_Widget* text = nullptr;
    Fl_Widget* stop_button = nullptr;
    bool drawn = false;
    bool stop_asked = false;
};

class OFD_simulator_input {
public:
    // A window of its own, h high, titled "Inputs Pannel". Where the
    // widgets stand: SimulatorInputPanel (forms_layouts.h).
    explicit OFD_simulator_input(int h);
    // Built into `window`, moved right by x; nothing is shown.
    OFD_simulator_input(Fl_Window* window, int x, int h);
    ~OFD_simulator_input();
    OFD_simulator_input(const OFD_simulator_input&) = delete;
    OFD_simulator_input& operator=(const OFD_simulator_input&) = delete;

    // Signal i (from 1) is line i of both lists.
    void add(const String& name);
    // Waits for QUIT (quit = 1), INIT (every signal unchecked, init = 1,
    // quit = 0) or GO (init = quit = 0, values[i - 1] = signal i checked,
    // then the signals that are not sticky unchecked). `values` gets one
    // value per signal. A window closed meanwhile counts as QUIT.
    void check(int* init, int* quit, std::vector<int>& values);
    // One poll: quit = 1 on QUIT, otherwise quit = 0 and the check marks
    // set from values[i - 1].
    void eval(int* quit, const std::vector<int>& values);

private:
    void build(int x, int h);
    // GO: whether each signal is checked; then the signals that are not
    // sticky are unchecked.
    std::vector<int> go();

    Fl_Window* window = nullptr;
    Fl_Widget* quit_button = nullptr;
    Fl_Widget* go_button = nullptr;
    Fl_Widget* init_button = nullptr;
    Fl_Check_Browser* signals = nullptr;
    Fl_Check_Browser* sticky = nullptr;
    int count = 0;
    std::list<String> names;
    std::unique_ptr<Fl_Window> own_window;
    std::vector<Fl_Widget*> widgets;  // made in a caller's window
};

class OFD_simulator_output {
public:
    // A window of its own, h high, with that title. Where the widgets
    // stand: SimulatorOutputPanel (forms_layouts.h).
    OFD_simulator_output(int h, const String& title);
    // Built into `window`, moved right by x, headed by `name`; nothing is
    // shown.
    OFD_simulator_output(Fl_Window* window, int x, int h, const String& name);
    ~OFD_simulator_output();
    OFD_simulator_output(const OFD_simulator_output&) = delete;
    OFD_simulator_output& operator=(const OFD_simulator_output&) = delete;

    // A new signal, red until a value is given; shows the page after it.
    void add(const String& name);
    // The value of every signal (as many as given, up to the count).
    void eval(const std::vector<int>& values);
    void next_page();
    void previous_page();
    Fl_Widget* my_plus_button() const { return plus_button; }
    Fl_Widget* my_moins_button() const { return minus_button; }
    void check() {}

private:
    void build(int h);
    void show_page();
    void hide_boxes();
    void internal_colorise(int i);

    Fl_Window* window = nullptr;
    int x = 0;
    std::vector<String> names_;
    int count = 0;
    int page = 0;
    int per_page = 0;
    std::list<String> name_list;
    std::vector<Fl_Widget*> boxes;
    Fl_Widget* browser = nullptr;
    Fl_Widget* plus_button = nullptr;
    Fl_Widget* minus_button = nullptr;
    std::vector<int> values_;
    std::unique_ptr<Fl_Window> own_window;
    std::vector<Fl_Widget*> widgets;  // made in a caller's window
};
