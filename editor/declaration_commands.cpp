#include "declaration_commands.h"

#include "visusynccharts.h"

namespace velmor {

namespace {
// The table dialogs are not part of this build yet: each command is one
// call to wire here when its dialog exists.
void inputs(visusynccharts&) {}
void outputs(visusynccharts&) {}
void locals(visusynccharts&) {}
void variables(visusynccharts&) {}
void sensors(visusynccharts&) {}
void progs(visusynccharts&) {}
void functions(visusynccharts&) {}
void constants(visusynccharts&) {}
void pres(visusynccharts&) {}
void types(visusynccharts&) {}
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
