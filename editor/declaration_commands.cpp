/*
 * Dispatches each declaration command of the menus to the chart view member that runs its table
 * dialog. Any guard has already run in the caller, so this only picks the member.
 */
#include "declaration_commands.h"

#include "visusynccharts.h"

namespace velmor {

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
        // none names no table, so it runs nothing and leaves the view as it was.
        case DeclarationCommand::none: break;
    }
}

}  // namespace velmor
