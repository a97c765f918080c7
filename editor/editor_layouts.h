// Where the widgets of the editor's windows stand: each window's size and
// each widget's box (x, y, width, height in pixels from the window's top
// left corner). The windows are built from these lists and the GUI tests
// take the places they click from them, so that each place is written
// once. Plain data: nothing here needs the toolkit.
#pragma once

#include "widget_box.h"

namespace velmor {

// The box moved down or up to the row y.
constexpr WidgetBox at_row(WidgetBox box, int y) {
    box.y = y;
    return box;
}

// Inputs stacked without gaps in columns side by side: the first one's box,
// how many a column holds and how far apart the columns stand.
struct InputColumns {
    WidgetBox first;
    int per_column;
    int column_step;

    // The box of input k, counted down the first column, then the next.
    constexpr WidgetBox box(int k) const {
        return {first.x + k / per_column * column_step, first.y + k % per_column * first.h, first.w,
                first.h};
    }
};

// Where the widgets every table dialog has stand: its form, the browser of
// its lines, the add and del buttons, the title, OK and cancel.
struct TableLayout {
    FormSize form;
    WidgetBox browser;
    WidgetBox add_button, del_button;
    WidgetBox title;
    WidgetBox ok_button, cancel_button;
};

namespace layouts {

// The main window; the canvas is where attaching the first chart view puts
// it.
namespace main_window {
inline constexpr FormSize form{1000, 600};
inline constexpr WidgetBox model_box{840, 20, 120, 30};
inline constexpr WidgetBox v_fine_slider{960, 60, 20, 500};
inline constexpr WidgetBox v_coarse_slider{980, 60, 20, 520};
inline constexpr WidgetBox h_fine_slider{10, 560, 950, 20};
inline constexpr WidgetBox h_coarse_slider{10, 580, 970, 20};
inline constexpr WidgetBox minus_button{380, 20, 30, 30};
inline constexpr WidgetBox plus_button{420, 20, 30, 30};
inline constexpr WidgetBox title_box{460, 20, 260, 30};
inline constexpr WidgetBox file_menu{20, 20, 60, 30};
inline constexpr WidgetBox io_menu{100, 20, 80, 30};
inline constexpr WidgetBox types_menu{200, 20, 70, 30};
inline constexpr WidgetBox check_menu{290, 20, 70, 30};
inline constexpr WidgetBox ins_button{710, 20, 30, 30};
inline constexpr WidgetBox edit_button{740, 20, 30, 30};
inline constexpr WidgetBox mov_button{770, 20, 30, 30};
inline constexpr WidgetBox del_button{800, 20, 30, 30};
inline constexpr WidgetBox canvas{10, 60, 950, 500};
}  // namespace main_window

// The table dialogs whose browser fills their right side and whose inputs
// stand above add and del: the signal tables, the types and the constants.
inline constexpr TableLayout side_browser{{590, 360},                                // form
                                          {350, 20, 230, 330},                       // browser
                                          {40, 150, 80, 40},   {160, 150, 80, 40},   // add, del
                                          {30, 20, 260, 30},                         // title
                                          {60, 280, 40, 40},   {170, 280, 60, 40}};  // OK, cancel

namespace io_form {
inline constexpr TableLayout table = side_browser;
inline constexpr WidgetBox name_input{10, 60, 200, 30};
inline constexpr WidgetBox type_choice{250, 60, 80, 30};
}  // namespace io_form

namespace type_form {
inline constexpr TableLayout table = side_browser;
inline constexpr WidgetBox name_input{10, 60, 200, 30};
}  // namespace type_form

namespace constant_form {
inline constexpr TableLayout table = side_browser;
inline constexpr WidgetBox name_input{130, 60, 200, 30};
inline constexpr WidgetBox value_input{130, 100, 200, 30};
inline constexpr WidgetBox type_choice{40, 60, 80, 30};
}  // namespace constant_form

// The browser on the right; the module's inputs, with the browse button
// beside them, above add and del.
namespace prog_form {
inline constexpr TableLayout table{{660, 300},                                // form
                                   {400, 20, 250, 270},                       // browser
                                   {100, 160, 80, 40},  {230, 160, 80, 40},   // add, del
                                   {60, 25, 260, 30},                         // title
                                   {120, 230, 40, 40},  {240, 230, 60, 40}};  // OK, cancel
inline constexpr WidgetBox browse_button{340, 60, 50, 90};
inline constexpr WidgetBox module_input{80, 60, 250, 30};
inline constexpr WidgetBox file_input{80, 90, 250, 30};
inline constexpr WidgetBox path_input{80, 120, 250, 30};
}  // namespace prog_form

namespace function_form {
inline constexpr TableLayout table{{690, 360},                                // form
                                   {340, 20, 330, 330},                       // browser
                                   {110, 140, 80, 40},  {230, 140, 80, 40},   // add, del
                                   {150, 20, 260, 30},                        // title
                                   {120, 300, 40, 40},  {230, 300, 60, 40}};  // OK, cancel
// The return type.
inline constexpr WidgetBox type_choice{90, 100, 190, 30};
inline constexpr WidgetBox name_input{120, 60, 190, 30};
inline constexpr WidgetBox param_type_choice{120, 200, 190, 30};
inline constexpr WidgetBox add_param_button{110, 240, 80, 40};
inline constexpr WidgetBox del_param_button{230, 240, 80, 40};
}  // namespace function_form

namespace pre_form {
inline constexpr TableLayout table{{640, 360},                                // form
                                   {400, 20, 230, 330},                       // browser
                                   {120, 200, 80, 40},  {240, 200, 80, 40},   // add, del
                                   {120, 20, 260, 30},                        // title
                                   {140, 300, 40, 40},  {250, 300, 60, 40}};  // OK, cancel
inline constexpr WidgetBox name_input{180, 60, 190, 30};
inline constexpr WidgetBox signal_choice{180, 100, 190, 30};
inline constexpr WidgetBox constant_choice{180, 140, 190, 30};
}  // namespace pre_form

// The state dialog: its 14 action inputs one under the other.
namespace star_form {
inline constexpr FormSize form{300, 570};
inline constexpr WidgetBox type_text{70, 25, 50, 20};
inline constexpr WidgetBox label_input{130, 70, 150, 30};
inline constexpr WidgetBox run_input{130, 110, 150, 30};
inline constexpr WidgetBox run_parameters_input{130, 140, 150, 30};
inline constexpr WidgetBox normal_button{130, 20, 30, 30};
inline constexpr WidgetBox final_button{170, 20, 30, 30};
inline constexpr WidgetBox actions_text{100, 190, 80, 20};
inline constexpr InputColumns action_inputs{{20, 210, 260, 20}, 14, 0};
inline constexpr WidgetBox ok_button{70, 510, 50, 40};
inline constexpr WidgetBox cancel_button{150, 510, 80, 40};
}  // namespace star_form

// The transition dialog: the priority menu and the condition stand below
// the kind menu in the charts that have transition kinds, and higher, on
// the row `row_without_kinds`, in the others, which have no kind menu. The
// 14 action inputs stand in two columns of seven.
namespace trans_form {
inline constexpr FormSize form{580, 360};
inline constexpr WidgetBox actions_text{80, 120, 80, 20};
inline constexpr WidgetBox priority_menu{10, 70, 120, 30};
inline constexpr WidgetBox condition_input{220, 70, 330, 30};
inline constexpr int row_without_kinds = 40;
inline constexpr WidgetBox type_menu{160, 20, 160, 30};
inline constexpr InputColumns action_inputs{{20, 150, 260, 20}, 7, 270};
inline constexpr WidgetBox ok_button{170, 310, 50, 40};
inline constexpr WidgetBox cancel_button{230, 310, 80, 40};
}  // namespace trans_form

}  // namespace layouts

}  // namespace velmor
