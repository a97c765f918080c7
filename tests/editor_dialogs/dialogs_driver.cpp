// Opens one dialog of the editor on a chart read from a model file, for the
// GUI tests to drive with xdotool, then writes the chart back:
//   dialogs_driver <dialog> <in.vlm> <out.vlm> [index]
// <dialog> is a table (inputs outputs locals variables sensors progs
// functions constants pres types) or star / trans with the element's index.
// Prints "result <0|1>" at the end; the chart is written with the
// model-file writer whatever the dialog returned, after applying an OK as
// the editor does. It works in the directory of in.vlm, as a user who
// started the editor beside the chart.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/forms.H>

#include <unistd.h>

#include <functional>
#include <iostream>
#include <map>

#include "declaration_tables.h"
#include "label_gate.h"
#include "vlm_loader.h"
#include "visusynccharts.h"

namespace {

using Command = std::function<int(vlm_tpen_fichier&, Fl_Window*)>;

int edit_runs(vlm_tpen_fichier& chart, Fl_Window* parent) {
    return velmor::edit_run_table(chart, parent, toolkit_editor_user());
}

const std::map<String, Command>& table_commands() {
    static const std::map<String, Command> commands{
        {"inputs", velmor::edit_input_table},       {"outputs", velmor::edit_output_table},
        {"locals", velmor::edit_local_table},       {"variables", velmor::edit_variable_table},
        {"sensors", velmor::edit_sensor_table},     {"progs", edit_runs},
        {"functions", velmor::edit_function_table}, {"constants", velmor::edit_constant_table},
        {"pres", velmor::edit_pre_table},           {"types", velmor::edit_type_table}};
    return commands;
}

// The Edit-mode press on the view's window, as the editor makes it; -1 for
// an element that is not there.
int edit_element(visusynccharts& view, const String& kind, int index) {
    if (kind == "star" && index >= 0 && index < view.nbr_etats())
        return view.edit_state_dialog(index) ? 1 : 0;
    if (kind == "trans" && index >= 0 && index < view.nbr_transitions())
        return view.edit_transition_dialog(index) ? 1 : 0;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    fl_initialize(&argc, argv, "velmor", nullptr, 0);
    // As the editor, before the first window.
    velmor::gate_labels();
    if (argc < 4) {
        std::cerr << "usage: dialogs_driver DIALOG IN.vlm OUT.vlm [INDEX]\n";
        return 2;
    }
    const String dialog = argv[1];
    String file;
    const String directory = last_record(argv[2], '/', file);
    if (!file.empty() && !directory.empty() && chdir(directory.c_str()) != 0) return 2;
    auto chart = vlm_load_model(argv[2], std::cerr, "reading ");
    if (!chart) return 2;
    visusynccharts view(*chart);

    Fl_Window parent(400, 200, "dialogs driver");
    parent.end();
    parent.show();
    view.window = &parent;

    int result = -1;
    const auto command = table_commands().find(dialog);
    if (command != table_commands().end()) {
        result = command->second(view, &parent);
    } else {
        result = edit_element(view, dialog, argc > 4 ? std::atoi(argv[4]) : -1);
    }
    if (result < 0) return 2;
    std::cout << "result " << result << std::endl;
    String why;
    if (!view.put_vlm(argv[3], view.mon_nom_module(), &why)) {
        std::cout << "not written: " << why << std::endl;
        return 3;
    }
    return 0;
}
