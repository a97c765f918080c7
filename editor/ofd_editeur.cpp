// The main window: its form, the zoom and scroll controls, the edit-mode
// buttons and the polling command loop.
#include "ofd_editeur.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Slider.H>
#include <FL/Fl_Window.H>
#include <FL/forms.H>

#include <iostream>
#include <optional>
#include <vector>

#include "OFL_feuille.h"
#include "chart_hold.h"
#include "declaration_tables.h"
#include "display_connection.h"
#include "form_building.h"
#include "label_gate.h"
#include "layout_building.h"
#include "menu_burst_pacer.h"
#include "menu_key_guard.h"
#include "paste_guard.h"
#include "polling_loop.h"
#include "scroll_slider.h"
#include "visusynccharts.h"
#include "zoom_scroll.h"

namespace {

// The window manager's close ends the editor; Escape, which the toolkit
// would treat the same way, must not lose the chart.
void close_unless_escape(Fl_Widget* w, void*) {
    if (Fl::event() != FL_CLOSE && Fl::event_key() == FL_Escape) return;
    Fl::default_atclose(static_cast<Fl_Window*>(w), nullptr);
}

namespace place = velmor::layouts::main_window;

Fl_Widget* add_mode_button(const velmor::WidgetBox& box, const char* label) {
    Fl_Widget* button = velmor::add_button_at(box, FL_RADIO_BUTTON, label);
    velmor::forms_build::use_times_labels(button);
    return button;
}

// A box with its label inside in Times 14: the model kind and the title.
Fl_Widget* add_label_box(const velmor::WidgetBox& box, Fl_Boxtype type, const char* label) {
    Fl_Widget* shown = fl_add_box(type, box.x, box.y, box.w, box.h, label);
    shown->align(FL_ALIGN_INSIDE);
    shown->labelfont(FL_TIMES);
    shown->labelsize(14);
    return shown;
}

// A nice slider of that direction whose values run from 0 to `max`.
Fl_Widget* add_scroll_slider(const velmor::WidgetBox& box, uchar type, double max) {
    Fl_Widget* slider = new velmor::ScrollSlider(type, box.x, box.y, box.w, box.h);
    fl_set_slider_bounds(slider, 0, max);
    return slider;
}

void set_button(Fl_Widget* button, int value) { static_cast<Fl_Button*>(button)->value(value); }

double slider_value(Fl_Widget* slider) { return static_cast<Fl_Slider*>(slider)->value(); }

}  // namespace

OFD_editeur::OFD_editeur(int argc, char** argv, String version_) : version(std::move(version_)) {
    // The toolkit edits its own copy of the count; argv itself loses the
    // toolkit's switches.
    int count = argc;
    fl_initialize(&count, argv, "velmor", nullptr, 0);

    current = std::make_unique<visusynccharts>();
    current->select_modele(velmor::model_none);

    window = fl_bgn_form(FL_NO_BOX, place::form.w, place::form.h);
    fl_add_box(FL_UP_BOX, 0, 0, place::form.w, place::form.h, "");
    model_box =
        add_label_box(place::model_box, FL_ROUNDED_BOX, velmor::model_label(velmor::model_none));
    v_fine_slider =
        add_scroll_slider(place::v_fine_slider, FL_VERT_NICE_SLIDER, velmor::fine_scroll_range);
    v_coarse_slider =
        add_scroll_slider(place::v_coarse_slider, FL_VERT_NICE_SLIDER, velmor::coarse_scroll_range);
    h_fine_slider =
        add_scroll_slider(place::h_fine_slider, FL_HOR_NICE_SLIDER, velmor::fine_scroll_range);
    fl_set_slider_value(h_fine_slider, 0);
    h_coarse_slider =
        add_scroll_slider(place::h_coarse_slider, FL_HOR_NICE_SLIDER, velmor::coarse_scroll_range);
    fl_set_slider_value(h_coarse_slider, 0);
    minus_button = velmor::add_button_at(place::minus_button, FL_NORMAL_BUTTON, "-");
    plus_button = velmor::add_button_at(place::plus_button, FL_NORMAL_BUTTON, "+");
    title = "velmor: Synccharts Editor  v. " + version;
    title_box = add_label_box(place::title_box, FL_NO_BOX, title.c_str());
    file_menu =
        velmor::add_menu_button_at(place::file_menu, "File", velmor::file_menu_items().c_str());
    io_menu = velmor::add_menu_button_at(
        place::io_menu, "I/O", velmor::io_menu_items(velmor::model_basic_automaton).c_str());
    types_menu =
        velmor::add_menu_button_at(place::types_menu, "Types", velmor::types_menu_items().c_str());
    check_menu =
        velmor::add_menu_button_at(place::check_menu, "Check", velmor::check_menu_items().c_str());
    fl_bgn_group();
    ins_button = add_mode_button(place::ins_button, "Ins");
    edit_button = add_mode_button(place::edit_button, "Edit");
    mov_button = add_mode_button(place::mov_button, "Mov");
    del_button = add_mode_button(place::del_button, "Del");
    fl_end_group();
    fl_end_form();
    window->resizable(title_box);
    window->callback(close_unless_escape);
    // Each widget reports what it is set to at once: a pick that waits behind
    // a command must not act with what the widget was set to later.
    for (const auto& [widget, control] : controls()) widget->callback(record_pick, this);
}

// The window and its widgets belong to the toolkit until the process ends.
OFD_editeur::~OFD_editeur() = default;

std::vector<std::pair<Fl_Widget*, velmor::Control>> OFD_editeur::controls() const {
    using velmor::Control;
    return {{file_menu, Control::file_menu},         {io_menu, Control::io_menu},
            {types_menu, Control::types_menu},       {check_menu, Control::check_menu},
            {minus_button, Control::zoom_out},       {plus_button, Control::zoom_in},
            {h_fine_slider, Control::h_fine_slider}, {h_coarse_slider, Control::h_coarse_slider},
            {v_fine_slider, Control::v_fine_slider}, {v_coarse_slider, Control::v_coarse_slider},
            {ins_button, Control::ins_button},       {edit_button, Control::edit_button},
            {mov_button, Control::mov_button},       {del_button, Control::del_button}};
}

void OFD_editeur::record_pick(Fl_Widget* w, void* data) {
    using velmor::Control;
    auto& editor = *static_cast<OFD_editeur*>(data);
    for (const auto& [widget, control] : editor.controls()) {
        if (widget != w) continue;
        velmor::Pick pick{control};
        switch (control) {
            case Control::io_menu: pick.menu_kind = editor.io_menu_kind; [[fallthrough]];
            case Control::file_menu:
            case Control::types_menu:
            case Control::check_menu: pick.code = fl_get_menu(w); break;
            case Control::h_fine_slider:
            case Control::h_coarse_slider:
            case Control::v_fine_slider:
            case Control::v_coarse_slider: pick.value = slider_value(w); break;
            default: break;  // a button: which one it is says it all
        }
        editor.picks.record(pick, editor.shown_sliders());
        return;
    }
}

velmor::SliderValues OFD_editeur::shown_sliders() const {
    velmor::SliderValues shown;
    for (const auto& [widget, control] : controls())
        if (double* value = shown.of(control)) *value = slider_value(widget);
    return shown;
}

void OFD_editeur::show_sliders() {
    velmor::SliderValues values = picks.sliders();
    for (const auto& [widget, control] : controls())
        if (const double* value = values.of(control); value && !picks.waiting(control))
            static_cast<Fl_Slider*>(widget)->value(*value);
}

void OFD_editeur::add_visusynccharts(visusynccharts* view, int scale) {
    fl_freeze_form(window);
    const velmor::WidgetBox& canvas = place::canvas;
    OFL_feuille* sheet =
        view->fl_add_visusynccharts(window, canvas.x, canvas.y, canvas.w, canvas.h, 50, scale);
    // Its pointer input waits behind the picks read before it.
    if (sheet) sheet->order = &picks;
    fl_unfreeze_form(window);
    view->change_scale(scale);
    view->change_mode(MODE_INS);
    view->xforms_redraw(scale);
    set_mode_buttons(MODE_INS);
}

void OFD_editeur::set_mode_buttons(int mode) {
    set_button(ins_button, mode == MODE_INS);
    set_button(edit_button, mode == MODE_EDIT);
    set_button(mov_button, mode == MODE_MOV);
    set_button(del_button, mode == MODE_DEL);
}

void OFD_editeur::show_model(int kind) {
    model_box->hide();
    fl_set_object_label(model_box, velmor::model_label(kind));
    model_box->show();
}

void OFD_editeur::change_menu_IO(int kind) {
    io_menu->clear();
    io_menu->add(velmor::io_menu_items(kind).c_str());
    io_menu_kind = kind;
    if (!current) return;
    for (const char* type : velmor::builtin_types(kind)) current->add_type(type);
}

void OFD_editeur::activation(const char* file) {
    zoom_index = velmor::initial_zoom_index;
    fl_show_form(window, FL_PLACE_MOUSE, FL_TRANSIENT, "velmor");
    add_visusynccharts(current.get(), velmor::initial_scale);
    running = 1;
    if (file) {
        const velmor::ChartHold hold;
        load(file, velmor::initial_scale);
    }
    // The main window's widgets report to `picks`, not to the toolkit's read
    // queue, and so does the canvas while a pick waits: each turn acts on the
    // oldest pick.
    velmor::poll_window(*window, [this](Fl_Widget*) {
        if (const std::optional<velmor::Pick> pick = picks.take()) {
            dispatch(*pick);
            picks.acted();
        }
        return running != 0;
    });
    fl_hide_form(window);
}

void OFD_editeur::dispatch(const velmor::Pick& pick) {
    using velmor::Control;
    if (velmor::is_canvas_input(pick.control)) {
        if (OFL_feuille* sheet = current ? current->fl_xforms_objet() : nullptr) sheet->act(pick);
        return;
    }
    // Whatever the command waits for, a box or a dialog, the pointer on the
    // canvas does not edit the chart meanwhile. The main window's widgets
    // used meanwhile are recorded and acted on after it.
    const velmor::ChartHold hold;
    // What was read with the pick came after it: a pick or canvas input among
    // it is recorded behind this one before the command takes the input.
    velmor::read_held_events();
    switch (pick.control) {
        case Control::file_menu: file_command(pick.code); break;
        case Control::io_menu:
            declaration_command(velmor::io_menu_command(pick.code, pick.menu_kind));
            break;
        case Control::types_menu: declaration_command(velmor::types_menu_command(pick.code)); break;
        case Control::check_menu: check_command(pick.code); break;
        case Control::zoom_out: zoom(-1); break;
        case Control::zoom_in: zoom(+1); break;
        case Control::h_fine_slider:
        case Control::h_coarse_slider:
            scroll(picks.sliders().horizontal_offset(), &visusynccharts::xforms_hslide);
            break;
        case Control::v_fine_slider:
        case Control::v_coarse_slider:
            scroll(picks.sliders().vertical_offset(), &visusynccharts::xforms_vslide);
            break;
        case Control::ins_button: mode_command(MODE_INS); break;
        case Control::edit_button: mode_command(MODE_EDIT); break;
        case Control::mov_button: mode_command(MODE_MOV); break;
        case Control::del_button: mode_command(MODE_DEL); break;
        default: break;  // canvas input, handed over above
    }
}

void OFD_editeur::check_command(int code) {
    if (!velmor::check_menu_determinism(code)) return;
    if (!current) {
        std::cerr << "internal error: instance devrait etre defini ..." << std::endl;
        return;
    }
    if (current->correct_initialisation()) determinism();
}

void OFD_editeur::mode_command(int mode) {
    if (!current) return;
    current->change_mode(mode);
    // A command acted on before this pick (a Load) may have set the buttons
    // to another mode since this one was pressed.
    set_mode_buttons(mode);
}

void OFD_editeur::file_command(int code) {
    const velmor::FileAction action = velmor::file_menu_action(code);
    switch (action.command) {
        case velmor::FileCommand::new_chart: new_chart(action.kind); break;
        case velmor::FileCommand::name: name(); break;
        case velmor::FileCommand::load: load(nullptr, velmor::initial_scale); break;
        case velmor::FileCommand::save: save(); break;
        case velmor::FileCommand::export_xfig: export_xfig(); break;
        case velmor::FileCommand::change_model: change_model(action.kind); break;
        case velmor::FileCommand::about: about(); break;
        case velmor::FileCommand::quit: running = 0; break;
        case velmor::FileCommand::unknown:
            std::cerr << "anormalement trouve: " << code << std::endl;
            break;
    }
}

void OFD_editeur::declaration_command(velmor::DeclarationCommand command) {
    if (command == velmor::DeclarationCommand::none) return;
    if (!current) {
        std::cerr << "internal error: instance devrait etre defini ..." << std::endl;
        return;
    }
    if (current->correct_initialisation()) velmor::run_declaration_command(*current, command);
}

void OFD_editeur::zoom(int delta) {
    set_button(delta < 0 ? minus_button : plus_button, 0);
    const velmor::ZoomStep step = velmor::zoom_step(zoom_index, delta);
    if (step.moved) {
        zoom_index = step.index;
        // No clamping to the sliders' bounds.
        picks.scale_sliders(step.factor);
        show_sliders();
    }
    if (current) current->xforms_redraw(velmor::zoom_steps[zoom_index]);
    redraw_sliders();
}

void OFD_editeur::scroll(int offset, void (visusynccharts::*slide)(int)) {
    if (current) {
        (current.get()->*slide)(offset);
        current->xforms_redraw(velmor::zoom_steps[zoom_index]);
    }
    redraw_sliders();
}

void OFD_editeur::redraw_sliders() {
    for (Fl_Widget* slider : {h_coarse_slider, h_fine_slider, v_coarse_slider, v_fine_slider})
        slider->redraw();
}

namespace velmor {

int run_editor(int argc, char** argv, const String& version) {
    // Without a display the toolkit would end the process at the first window.
    if (!display_available()) {
        std::cerr << "velmor: cannot open the display; the editor needs one "
                     "(velmor -h lists the batch options)"
                  << std::endl;
        return 1;
    }
    // Before the first window: they hold for every widget of the run.
    guard_menu_keys();
    pace_menu_bursts();
    guard_pastes();
    gate_labels();
    OFD_editeur editor(argc, argv, version);
    // The toolkit has taken its switches out of argv: the file is what is left.
    const char* file = argc == 2 ? argv[1] : nullptr;
    editor.activation(file);
    return 0;
}

}  // namespace velmor
