// Where the editor's widgets are and the colours it draws with: the main
// window's buttons, sliders, menus and canvas, the dialogs' fields and
// buttons, all taken from the layouts the editor builds its windows from,
// and the file choosers' titles. The GUI tests click these places, never
// bare coordinates.
#pragma once

#include "canvas_places.h"
#include "chooser_titles.h"
#include "editor_layouts.h"
#include "x_driver.h"

constexpr WindowSize size_of(velmor::FormSize form) { return {form.w, form.h}; }

// The toolkit's colours: the background (of the canvas too), outlines,
// state discs, the highlight, and the marks of normal terminations and
// suspend transitions.
constexpr Rgb grey{192, 192, 192}, black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0},
    green{0, 255, 0}, yellow{255, 255, 0};

// ---- The main window ----

namespace main_place = velmor::layouts::main_window;

constexpr WindowSize main_window_size = size_of(main_place::form);

// The buttons above the canvas, all centred on one row: the menus, the
// zoom and the mouse modes, each named by the x of its centre.
constexpr int button_row = centre(main_place::file_menu).y;
enum MenuButton {
    file_menu = centre(main_place::file_menu).x,
    io_menu = centre(main_place::io_menu).x,
    types_menu = centre(main_place::types_menu).x,
    check_menu = centre(main_place::check_menu).x
};
enum ModeButton {
    ins_mode = centre(main_place::ins_button).x,
    edit_mode = centre(main_place::edit_button).x,
    mov_mode = centre(main_place::mov_button).x,
    del_mode = centre(main_place::del_button).x
};
// The face of a mode button, which is drawn pressed once it is chosen.
constexpr Box mode_face(ModeButton button) {
    return button == ins_mode    ? main_place::ins_button
           : button == edit_mode ? main_place::edit_button
           : button == mov_mode  ? main_place::mov_button
                                 : main_place::del_button;
}
constexpr Point zoom_out_button = centre(main_place::minus_button),
                zoom_in_button = centre(main_place::plus_button);

// The sliders' knobs at their start, 5 pixels in from their top or left
// end: the fine and the coarse horizontal one below the canvas, the fine
// and the coarse vertical one at its right.
constexpr Point horizontal_knob(const Box& s) { return {s.x + 5, centre(s).y}; }
constexpr Point vertical_knob(const Box& s) { return {centre(s).x, s.y + 5}; }
constexpr Point h_fine_knob = horizontal_knob(main_place::h_fine_slider),
                h_coarse_knob = horizontal_knob(main_place::h_coarse_slider),
                v_fine_knob = vertical_knob(main_place::v_fine_slider),
                v_coarse_knob = vertical_knob(main_place::v_coarse_slider);

// The menus' items, as the number of Down keys from the opened menu.
enum FileItem {
    new_item = 1,  // a submenu of the model kinds
    name_item,
    load_item,
    save_item,
    export_item,        // a submenu: xfig
    change_model_item,  // a submenu of the model kinds
    about_item,
    quit_item
};
// The I/O menu of a SyncCharts chart; a Light Esterel chart has its Pres
// where SyncCharts has its Variables, and no Sensors.
enum IoItem {
    inputs_item = 1,
    outputs_item,
    locals_item,
    runs_item,
    functions_item,
    constants_item,
    variables_item,
    sensors_item
};
constexpr int pres_item = variables_item;
constexpr int types_modify_item = 1;
constexpr int determinism_item = 1;

// The titles of the file choosers: Load's (and the Runs dialog's browse),
// Save's and Export xfig's.
constexpr const char* load_chooser = velmor::model_file_chooser.title;
constexpr const char* save_chooser = velmor::save_file_chooser.title;
const char* const xfig_chooser = velmor::xfig_file_chooser.title;
// The title of the wait window over a long determinism check.
constexpr const char* wait_window_title = "travail en cours ...";

// ---- The dialogs ----

// A declaration table dialog.
struct TableDialog {
    WindowSize size;
    Point name;    // the name (or module name) input
    Point add;     // the button that adds a line
    Point remove;  // the button that deletes the selected line
    Point ok;
    Point cancel;
    Box browser;
    Point first_line;  // of the browser
};

// The places of a table dialog whose name input stands at `name`; the
// first line of the browser is looked for in the middle of its top row.
constexpr TableDialog table_dialog(const velmor::TableLayout& t, const Box& name) {
    return {size_of(t.form),
            centre(name),
            centre(t.add_button),
            centre(t.del_button),
            centre(t.ok_button),
            centre(t.cancel_button),
            t.browser,
            {centre(t.browser).x, t.browser.y + 8}};
}

namespace io_place = velmor::layouts::io_form;
namespace type_place = velmor::layouts::type_form;
namespace constant_place = velmor::layouts::constant_form;
namespace prog_place = velmor::layouts::prog_form;
namespace function_place = velmor::layouts::function_form;
namespace pre_place = velmor::layouts::pre_form;

constexpr TableDialog io_dialog = table_dialog(io_place::table, io_place::name_input);
constexpr TableDialog type_dialog = table_dialog(type_place::table, type_place::name_input);
constexpr TableDialog constant_dialog =
    table_dialog(constant_place::table, constant_place::name_input);
constexpr TableDialog prog_dialog = table_dialog(prog_place::table, prog_place::module_input);
constexpr TableDialog function_dialog =
    table_dialog(function_place::table, function_place::name_input);
constexpr TableDialog pre_dialog = table_dialog(pre_place::table, pre_place::name_input);

// The IO dialog's "Type" choice; the constant dialog's, and its value
// input.
constexpr Point io_type_choice = centre(io_place::type_choice);
constexpr Point constant_type_choice = centre(constant_place::type_choice);
constexpr Point constant_value = centre(constant_place::value_input);
// The function dialog's return type and parameter type choices and its
// "Add param" button.
constexpr Point function_return_choice = centre(function_place::type_choice);
constexpr Point function_param_choice = centre(function_place::param_type_choice);
constexpr Point function_add_param = centre(function_place::add_param_button);
// The Runs dialog's path input and its "browse" button.
constexpr Point prog_path = centre(prog_place::path_input);
constexpr Point prog_browse = centre(prog_place::browse_button);

namespace star_place = velmor::layouts::star_form;
namespace trans_place = velmor::layouts::trans_form;

// The state dialog; its action inputs 0 to 14 stand one under the other.
struct StarDialog {
    WindowSize size;
    Point final_button;  // "F"
    Point label;
    Point run;
    Point ok;
    Point cancel;
    constexpr Point action(int k) const { return centre(star_place::action_inputs.box(k)); }
};
constexpr StarDialog star_dialog{
    size_of(star_place::form),       centre(star_place::final_button),
    centre(star_place::label_input), centre(star_place::run_input),
    centre(star_place::ok_button),   centre(star_place::cancel_button)};

// The transition dialog. The kind menu is shown only in Light Esterel and
// SyncCharts charts; the priority menu and the condition are on the row
// below it there (the places here), and higher in the other kinds.
struct TransDialog {
    WindowSize size;
    Point kind;
    Point priority;
    Point condition;
    Point ok;
    Point cancel;
    Box kind_box;      // the part of the kind menu that nothing covers without it
    Box priority_box;  // the priority menu
    Box priority_box_without_kinds;
    // Action inputs 0 to 6 in the left column, 7 to 13 in the right one.
    constexpr Point action(int k) const { return centre(trans_place::action_inputs.box(k)); }
};
constexpr TransDialog trans_dialog{
    size_of(trans_place::form),
    centre(trans_place::type_menu),
    centre(trans_place::priority_menu),
    centre(trans_place::condition_input),
    centre(trans_place::ok_button),
    centre(trans_place::cancel_button),
    // Left of the condition input and above the row it takes without kinds.
    {trans_place::type_menu.x, trans_place::type_menu.y,
     trans_place::condition_input.x - trans_place::type_menu.x - 5,
     trans_place::row_without_kinds - trans_place::type_menu.y - 2},
    trans_place::priority_menu,
    velmor::at_row(trans_place::priority_menu, trans_place::row_without_kinds)};
