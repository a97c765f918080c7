// Where the editor's widgets are and the colours it draws with, from the
// fixed layouts of its windows: the main window's buttons, sliders, menus
// and canvas, the dialogs' fields and buttons, the file choosers' titles.
// The GUI tests click these places, never bare coordinates.
#pragma once

#include "x_driver.h"

// The toolkit's colours: the background (of the canvas too), outlines,
// state discs, the highlight, and the marks of normal terminations and
// suspend transitions.
constexpr Rgb grey{192, 192, 192}, black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0},
    green{0, 255, 0}, yellow{255, 255, 0};

// ---- The main window ----

constexpr WindowSize main_window_size{1000, 600};

// The canvas sits at (10, 60); a model point (u, v) is drawn at
// u * scale + 10, v * scale + 60 (truncated), at 30 pixels per unit
// until the zoom changes it.
constexpr Box canvas_box{10, 60, 950, 500};
constexpr int start_scale = 30;
constexpr int canvas_x(double u, int scale = start_scale) {
    return static_cast<int>(u * scale + 10);
}
constexpr int canvas_y(double v, int scale = start_scale) {
    return static_cast<int>(v * scale + 60);
}
// A point of the canvas that the charts of the tests leave empty.
constexpr Point empty_canvas{700, 450};
// A point of the canvas that shows its background once it is drawn.
constexpr Point canvas_middle{500, 300};

// The buttons above the canvas, all centred on the row y = 35: the menus,
// the zoom and the mouse modes.
constexpr int button_row = 35;
enum MenuButton { file_menu = 50, io_menu = 140, types_menu = 235, check_menu = 325 };
enum ModeButton { ins_mode = 725, edit_mode = 755, mov_mode = 785, del_mode = 815 };
constexpr Point zoom_out_button{395, button_row}, zoom_in_button{435, button_row};

// The sliders' knobs at their start: the fine and the coarse horizontal
// one below the canvas, the fine and the coarse vertical one at its right.
constexpr Point h_fine_knob{15, 570}, h_coarse_knob{15, 590}, v_fine_knob{970, 65},
    v_coarse_knob{990, 65};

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
constexpr const char* load_chooser = "vlm file selection";
constexpr const char* save_chooser = "save vlm file";
constexpr const char* xfig_chooser = "save xfig file";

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

constexpr TableDialog io_dialog{{590, 360}, {110, 75},  {80, 170},           {200, 170},
                                {80, 300},  {200, 300}, {350, 20, 230, 330}, {450, 28}};
constexpr TableDialog type_dialog = io_dialog;
constexpr TableDialog constant_dialog{{590, 360}, {230, 75},  {80, 170},           {200, 170},
                                      {80, 300},  {200, 300}, {350, 20, 230, 330}, {450, 28}};
constexpr TableDialog prog_dialog{{660, 300}, {205, 75},  {140, 180},          {270, 180},
                                  {140, 250}, {270, 250}, {400, 20, 250, 270}, {500, 28}};
constexpr TableDialog function_dialog{{690, 360}, {215, 75},  {150, 160},          {270, 160},
                                      {140, 320}, {260, 320}, {340, 20, 330, 330}, {500, 28}};
constexpr TableDialog pre_dialog{{640, 360}, {275, 75},  {160, 220},          {280, 220},
                                 {160, 320}, {280, 320}, {400, 20, 230, 330}, {500, 28}};

// The IO and Types dialogs' "Type" choice; the constant dialog's, and its
// value input.
constexpr Point io_type_choice{290, 75};
constexpr Point constant_type_choice{80, 75};
constexpr Point constant_value{230, 115};
// The function dialog's return type and parameter type choices and its
// "Add param" button.
constexpr Point function_return_choice{185, 115};
constexpr Point function_param_choice{215, 215};
constexpr Point function_add_param{150, 260};
// The Runs dialog's path input and its "browse" button.
constexpr Point prog_path{205, 135};
constexpr Point prog_browse{365, 105};

// The state dialog; its action inputs 0 to 14 stand one under the other.
struct StarDialog {
    WindowSize size;
    Point final_button;  // "F"
    Point label;
    Point run;
    Point ok;
    Point cancel;
    constexpr Point action(int k) const { return {150, 220 + 20 * k}; }
};
constexpr StarDialog star_dialog{{300, 570}, {185, 35}, {205, 85},
                                 {205, 125}, {95, 530}, {190, 530}};

// The transition dialog. The kind menu is shown only in Light Esterel and
// SyncCharts charts; the priority menu and the condition are on the row
// below it there (the places here), and on its row in the other kinds.
struct TransDialog {
    WindowSize size;
    Point kind;
    Point priority;
    Point condition;
    Point ok;
    Point cancel;
    Box kind_box;      // the left part of the kind menu
    Box priority_box;  // the priority menu
    Box priority_box_without_kinds;
    // Action inputs 0 to 6 in the left column, 7 to 13 in the right one.
    constexpr Point action(int k) const {
        return k < 7 ? Point{150, 160 + 20 * k} : Point{420, 20 + 20 * k};
    }
};
constexpr TransDialog trans_dialog{{580, 360},        {240, 35},         {70, 85},
                                   {385, 85},         {195, 330},        {270, 330},
                                   {160, 20, 55, 18}, {10, 70, 120, 30}, {10, 40, 120, 30}};
