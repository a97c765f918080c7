#include "editor_menus.h"

#include "chart_kinds.h"

namespace velmor {

const char* const file_menu_items =
    "  New/basic automaton |  New/parallel automata |  New/LightEsterel |  New/SyncCharts "
    "|  Name |  Load  |  Save  |  Export/ xfig: graphical format "
    "|  Change model/basic automaton |  Change model/parallel automata "
    "|  Change model/LightEsterel |  Change model/SyncCharts |  About |  Quit  ";
const char* const types_menu_items = " Modify ";
const char* const check_menu_items = " Determinism ";

namespace {
const char* const table_modeles_possibles[] = {"Basic Automaton", "Parallel Automata",
                                               "Light Esterel", "SyncCharts"};
}

const char* io_menu_items(int kind) {
    switch (kind) {
        case model_basic_automaton: return "  Inputs  |  Outputs ";
        case model_parallel_automata: return "  Inputs  |  Outputs  |  Locals";
        case model_light_esterel:
            return "  Inputs  |  Outputs |  Locals |  Runs  |  Methods |  Constants |  Pres ";
        default:
            return "  Inputs  |  Outputs |  Locals |  Runs  |  Functions |  Constants |  Variables "
                   "|  Sensors ";
    }
}

FileAction file_menu_action(int code) {
    if (code >= 2 && code <= 5) return {FileCommand::new_chart, code - 2};
    if (code >= 14 && code <= 17) return {FileCommand::change_model, code - 14};
    switch (code) {
        case 7: return {FileCommand::name, -1};
        case 8: return {FileCommand::load, -1};
        case 9: return {FileCommand::save, -1};
        case 11: return {FileCommand::export_xfig, -1};
        case 19: return {FileCommand::about, -1};
        case 20: return {FileCommand::quit, -1};
        default: return {FileCommand::unknown, -1};
    }
}

DeclarationCommand io_menu_command(int code, int kind) {
    switch (code) {
        case 1: return DeclarationCommand::inputs;
        case 2: return DeclarationCommand::outputs;
        case 3: return DeclarationCommand::locals;
        case 4: return DeclarationCommand::runs;
        case 5: return DeclarationCommand::functions;
        case 6: return DeclarationCommand::constants;
        case 7:
            return kind == model_light_esterel ? DeclarationCommand::pres
                                               : DeclarationCommand::variables;
        case 8: return DeclarationCommand::sensors;
        default: return DeclarationCommand::none;
    }
}

DeclarationCommand types_menu_command(int code) {
    return code == 1 ? DeclarationCommand::types : DeclarationCommand::none;
}

bool check_menu_determinism(int code) { return code == 1; }

const char* model_label(int kind) {
    if (kind < model_basic_automaton || kind > model_synccharts) return "No model";
    return table_modeles_possibles[kind];
}

std::vector<const char*> builtin_types(int kind) {
    switch (kind) {
        case model_basic_automaton:
        case model_parallel_automata: return {"bool"};
        case model_light_esterel: return {};
        default: return {"boolean", "integer", "float", "double", "string"};
    }
}

}  // namespace velmor
