// The editor's main window: menus, zoom and scroll controls, edit-mode
// buttons, the model-kind box and the canvas of the current chart, with
// the polling loop that acts on every widget the user changed.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Stringpp.h"
#include "editor_menus.h"
#include "editor_user.h"
#include "pick_queue.h"
#include "zoom_scroll.h"

class Fl_Widget;
class Fl_Window;
class Fl_Menu_Button;
class visusynccharts;

class OFD_editeur {
public:
    // Initialises the toolkit with a copy of argc and argv itself (the
    // toolkit takes its own switches out of argv), then builds the window.
    OFD_editeur(int argc, char** argv, String version);
    ~OFD_editeur();
    OFD_editeur(const OFD_editeur&) = delete;
    OFD_editeur& operator=(const OFD_editeur&) = delete;

    // Shows the window, loads `file` when given, runs the command loop and
    // returns when the editor ends (Quit or the window closed).
    void activation(const char* file);

    // Attaches a chart view to the canvas at a scale, in the Ins mode.
    void add_visusynccharts(visusynccharts* view, int scale);
    // The Load command; `file` null asks the user.
    void load(const char* file, int scale);
    // Rebuilds the I/O menu for a model kind and adds the kind's built-in
    // types to the current chart.
    void change_menu_IO(int kind);

private:
    // The widgets that report to `picks`, with their controls.
    std::vector<std::pair<Fl_Widget*, velmor::Control>> controls() const;
    // The toolkit's report of a widget the user changed: what it is set to
    // now goes to `picks`.
    static void record_pick(Fl_Widget* w, void* editor);
    velmor::SliderValues shown_sliders() const;
    // Shows the values of `picks` on the sliders that no waiting pick moves.
    void show_sliders();
    // One pick, acted on as it was made.
    void dispatch(const velmor::Pick& pick);
    void file_command(int code);
    void declaration_command(velmor::DeclarationCommand command);
    void check_command(int code);
    // An edit-mode button: the current chart's mode and the buttons.
    void mode_command(int mode);
    void zoom(int delta);
    // Moves the view by the offset, through `slide`.
    void scroll(int offset, void (visusynccharts::*slide)(int));
    void redraw_sliders();
    void set_mode_buttons(int mode);
    void show_model(int kind);

    // Document commands.
    void new_chart(int kind);
    void name();
    void save();
    void export_xfig();
    void change_model(int kind);
    void determinism();
    void about();
    // Makes `view` the current chart: relinks the canvas first, then the
    // previous chart is destroyed.
    void replace_current(std::unique_ptr<visusynccharts> view, int scale);

    Fl_Window* window = nullptr;
    Fl_Widget* model_box = nullptr;
    Fl_Widget* title_box = nullptr;
    Fl_Widget* v_fine_slider = nullptr;
    Fl_Widget* v_coarse_slider = nullptr;
    Fl_Widget* h_fine_slider = nullptr;
    Fl_Widget* h_coarse_slider = nullptr;
    Fl_Widget* minus_button = nullptr;
    Fl_Widget* plus_button = nullptr;
    Fl_Menu_Button* file_menu = nullptr;
    Fl_Menu_Button* io_menu = nullptr;
    Fl_Menu_Button* types_menu = nullptr;
    Fl_Menu_Button* check_menu = nullptr;
    Fl_Widget* ins_button = nullptr;
    Fl_Widget* edit_button = nullptr;
    Fl_Widget* mov_button = nullptr;
    Fl_Widget* del_button = nullptr;
    std::unique_ptr<visusynccharts> current;
    // What the user did to the widgets above, not yet acted on.
    velmor::PickQueue picks;
    int io_menu_kind = velmor::model_basic_automaton;  // whose items the I/O menu shows
    // What the File and Check commands ask and show the user.
    editor_user user = toolkit_editor_user();

    String version;
    String title;  // the title box's label and the About box's first line
    int zoom_index = velmor::initial_zoom_index;  // into velmor::zoom_steps
    int running = 0;
};

namespace velmor {
// The editor road of main: builds the window, finds the file the toolkit
// left in argv, runs the editor and returns the exit status.
int run_editor(int argc, char** argv, const String& version);
}  // namespace velmor
