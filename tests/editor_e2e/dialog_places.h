// Where the editor's dialogs have their widgets: the centres of the fields
// and buttons a test clicks, and the browser rectangles that show a new
// line, from the dialogs' fixed layouts.
#pragma once

#include "editor_session.h"

namespace e2e {

// A declaration table dialog.
struct TableDialog {
    Point name;  // the name (or module name) input
    Point add;   // the button that adds a line
    Point ok;
    Point cancel;
    Box browser;
};

constexpr TableDialog io_dialog{{110, 75}, {80, 170}, {80, 300}, {200, 300}, {350, 20, 230, 330}};
constexpr TableDialog type_dialog = io_dialog;
constexpr TableDialog constant_dialog{
    {230, 75}, {80, 170}, {80, 300}, {200, 300}, {350, 20, 230, 330}};
constexpr TableDialog prog_dialog{
    {205, 75}, {140, 180}, {140, 250}, {270, 250}, {400, 20, 250, 270}};
constexpr TableDialog function_dialog{
    {215, 75}, {150, 160}, {140, 320}, {260, 320}, {340, 20, 330, 330}};
constexpr TableDialog pre_dialog{
    {275, 75}, {160, 220}, {160, 320}, {280, 320}, {400, 20, 230, 330}};

// The IO and Types dialogs' "Type" choice; the constant dialog's.
constexpr Point io_type_choice{290, 75};
constexpr Point constant_type_choice{80, 75};
constexpr Point constant_value{230, 115};
// The function dialog's return type and parameter type choices, its
// "Add param" button and its browser's first line.
constexpr Point function_return_choice{185, 115};
constexpr Point function_param_choice{215, 215};
constexpr Point function_add_param{150, 260};
constexpr Point function_first_line{500, 28};

// The state dialog.
constexpr Point star_final{185, 35};
constexpr Point star_label{205, 85};
constexpr Point star_run{205, 125};
constexpr Point star_ok{95, 530};
constexpr Point star_cancel{190, 530};
constexpr Point star_action(int k) { return {150, 220 + 20 * k}; }

// The transition dialog of a Light Esterel or SyncCharts chart.
constexpr Point trans_kind{240, 35};
constexpr Point trans_priority{70, 85};
constexpr Point trans_condition{385, 85};
constexpr Point trans_ok{195, 330};
constexpr Point trans_cancel{270, 330};
// Action inputs 0 to 6 in the left column, 7 to 13 in the right one.
constexpr Point trans_action(int k) {
    return k < 7 ? Point{150, 160 + 20 * k} : Point{420, 20 + 20 * k};
}

}  // namespace e2e
