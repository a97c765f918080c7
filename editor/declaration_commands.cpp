#include "declaration_commands.h"

#include "visusynccharts.h"

namespace velmor {

namespace {
void inputs(visusynccharts& view) { view.inputs_handling(); }
void outputs(visusynccharts& view) { view.outputs_handling(); }
void locals(visusynccharts& view) { view.locals_handling(); }
void variables(visusynccharts& view) { view.variables_handling(); }
void sensors(visusynccharts& view) { view.sensors_handling(); }
void progs(visusynccharts& view) { view.progs_handling(); }
void functions(visusynccharts& view) { view.functions_handling(); }
void constants(visusynccharts& view) { view.constants_handling(); }
void pres(visusynccharts& view) { view.pres_handling(); }
void types(visusynccharts& view) { view.types_handling(); }
}  // namespace

void run_declaration_command(visusynccharts& view, DeclarationCommand command) {
    switch (command) {
        case DeclarationCommand::inputs: inputs(view); break;
        case DeclarationCommand::outputs: outputs(view); break;
        case DeclarationCommand::locals: locals(view); break;
        case DeclarationCommand::runs: progs(view); break;
        case DeclarationCommand::functions: functions(view); break;
        case DeclarationCommand::constants: constants(view); break;
        case DeclarationCommand::pres: pres(view); break;
        case DeclarationCommand::variables: variables(view); break;
        case DeclarationCommand::sensors: sensors(view); break;
        case DeclarationCommand::types: types(view); break;
        case DeclarationCommand::none: break;
    }
}

}  // namespace velmor
