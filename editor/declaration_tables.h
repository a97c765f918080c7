// The declaration commands of the I/O and Types menus: the menu's command
// reaches the chart view's member (inputs_handling() ...), which runs the
// table dialog on its chart and, on OK, replaces the table with the
// dialog's records.
#pragma once

#include "editor_menus.h"
#include "editor_user.h"

class Fl_Window;
class visusynccharts;
class vlm_tpen_fichier;

namespace velmor {

// Runs the command's member on the view (after the caller's guard).
void run_declaration_command(visusynccharts& view, DeclarationCommand command);

// The table edits behind the members. Each returns 1 when the table was
// replaced, 0 when the dialog was cancelled or closed (nothing changes).
int edit_input_table(vlm_tpen_fichier& chart, Fl_Window* parent);
int edit_output_table(vlm_tpen_fichier& chart, Fl_Window* parent);
int edit_local_table(vlm_tpen_fichier& chart, Fl_Window* parent);
int edit_variable_table(vlm_tpen_fichier& chart, Fl_Window* parent);
int edit_sensor_table(vlm_tpen_fichier& chart, Fl_Window* parent);
// Also points the states' runs at the same modules in the new table. The
// dialog's browse asks `user` for a module's model file.
int edit_run_table(vlm_tpen_fichier& chart, Fl_Window* parent, const editor_user& user);
int edit_function_table(vlm_tpen_fichier& chart, Fl_Window* parent);
int edit_constant_table(vlm_tpen_fichier& chart, Fl_Window* parent);
int edit_pre_table(vlm_tpen_fichier& chart, Fl_Window* parent);
int edit_type_table(vlm_tpen_fichier& chart, Fl_Window* parent);

}  // namespace velmor
