// The chart view's declaration commands: the table dialogs on its chart,
// parented to its window.
#include "declaration_tables.h"
#include "visusynccharts.h"

// Each command hands the whole chart and its window to one table dialog. Nothing here checks the
// dialog's result or redraws the view.
void visusynccharts::inputs_handling() { velmor::edit_input_table(*this, window); }
void visusynccharts::outputs_handling() { velmor::edit_output_table(*this, window); }
void visusynccharts::locals_handling() { velmor::edit_local_table(*this, window); }
void visusynccharts::variables_handling() { velmor::edit_variable_table(*this, window); }
void visusynccharts::sensors_handling() { velmor::edit_sensor_table(*this, window); }
// Only the run table dialog is also given user.
void visusynccharts::progs_handling() { velmor::edit_run_table(*this, window, user); }
void visusynccharts::functions_handling() { velmor::edit_function_table(*this, window); }
void visusynccharts::constants_handling() { velmor::edit_constant_table(*this, window); }
void visusynccharts::pres_handling() { velmor::edit_pre_table(*this, window); }
void visusynccharts::types_handling() { velmor::edit_type_table(*this, window); }
