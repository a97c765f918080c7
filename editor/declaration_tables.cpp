// The declaration commands: the menu command's member, and the table edits
// the members run.
#include "declaration_tables.h"

#include "ofd_constant_form.h"
#include "ofd_function_form.h"
#include "ofd_io_form.h"
#include "ofd_pre_form.h"
#include "ofd_prog_form.h"
#include "ofd_type_form.h"
#include "run_remap.h"
#include "visusynccharts.h"
#include "vlm_norm.h"

namespace velmor {

namespace {

// Runs the dialog; on OK the table becomes a copy of its records.
template <class Dialog, class Table>
int replace_table(Dialog& dialog, Table& table) {
    // Any result other than 1 counts as cancel and leaves the table untouched.
    if (dialog.activation() != 1) return 0;
    // On OK the whole table is replaced, so lines deleted in the dialog are gone and the table's
    // order becomes the browser's.
    table.assign(dialog.value().begin(), dialog.value().end());
    return 1;
}

int edit_signal_table(vlm_tpen_fichier& chart, Fl_Window* parent, const char* title,
                      std::vector<vlm_declaration_variables>& table) {
    // The five signal tables share this one dialog class; only the title and the table differ.
    OFD_IO_form dialog(parent, chart.mon_modele(), title, table, chart.ma_table_types());
    return replace_table(dialog, table);
}

}  // namespace

// Same dispatch as in declaration_commands.cpp: each command goes to its view member, and none
// does nothing.
void run_declaration_command(visusynccharts& view, DeclarationCommand command) {
    switch (command) {
        case DeclarationCommand::inputs: view.inputs_handling(); break;
        case DeclarationCommand::outputs: view.outputs_handling(); break;
        case DeclarationCommand::locals: view.locals_handling(); break;
        case DeclarationCommand::runs: view.progs_handling(); break;
        case DeclarationCommand::functions: view.functions_handling(); break;
        case DeclarationCommand::constants: view.constants_handling(); break;
        case DeclarationCommand::pres: view.pres_handling(); break;
        case DeclarationCommand::variables: view.variables_handling(); break;
        case DeclarationCommand::sensors: view.sensors_handling(); break;
        case DeclarationCommand::types: view.types_handling(); break;
        case DeclarationCommand::none: break;
    }
}

int edit_input_table(vlm_tpen_fichier& chart, Fl_Window* parent) {
    // The title string is the dialog's heading; the table passed is the one replaced on OK.
    return edit_signal_table(chart, parent, "INPUTS", chart.table_inputs);
}

int edit_output_table(vlm_tpen_fichier& chart, Fl_Window* parent) {
    return edit_signal_table(chart, parent, "OUTPUTS", chart.table_outputs);
}

int edit_local_table(vlm_tpen_fichier& chart, Fl_Window* parent) {
    return edit_signal_table(chart, parent, "LOCALS", chart.table_locals);
}

int edit_variable_table(vlm_tpen_fichier& chart, Fl_Window* parent) {
    return edit_signal_table(chart, parent, "VARIABLES", chart.table_variables);
}

int edit_sensor_table(vlm_tpen_fichier& chart, Fl_Window* parent) {
    return edit_signal_table(chart, parent, "SENSORS", chart.table_sensors);
}

int edit_run_table(vlm_tpen_fichier& chart, Fl_Window* parent, const editor_user& user) {
    OFD_PROG_form dialog(parent, "EXTERNAL RUNS", chart.table_progs_externes, user);
    // The previous table is copied before the dialog's records replace it, because remap_runs
    // needs both to point the states' runs at the same modules in the new table.
    const std::vector<vlm_declaration_progs> old_table = chart.table_progs_externes;
    // On cancel this returns before remap_runs, so the states' runs are left as they were.
    if (!replace_table(dialog, chart.table_progs_externes)) return 0;
    remap_runs(chart, old_table);
    return 1;
}

int edit_function_table(vlm_tpen_fichier& chart, Fl_Window* parent) {
    OFD_FUNCTION_form dialog(parent, chart.mon_modele(), chart.table_fonctions,
                             chart.ma_table_types());
    return replace_table(dialog, chart.table_fonctions);
}

int edit_constant_table(vlm_tpen_fichier& chart, Fl_Window* parent) {
    OFD_CONSTANT_form dialog(parent, chart.mon_modele(), chart.table_constantes,
                             chart.ma_table_types());
    return replace_table(dialog, chart.table_constantes);
}

int edit_pre_table(vlm_tpen_fichier& chart, Fl_Window* parent) {
    // The pre dialog reads the inputs, outputs, locals and constants for its choices, but only
    // table_pres is replaced.
    OFD_PRE_form dialog(parent, chart.table_pres, chart.table_inputs, chart.table_outputs,
                        chart.table_locals, chart.table_constantes);
    return replace_table(dialog, chart.table_pres);
}

int edit_type_table(vlm_tpen_fichier& chart, Fl_Window* parent) {
    // The type dialog gets no model: its lines are bare names, checked by type_add.
    OFD_TYPE_form dialog(parent, chart.table_types);
    return replace_table(dialog, chart.table_types);
}

}  // namespace velmor
