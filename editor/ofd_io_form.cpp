/*
 * Builds one signal or variable table dialog under a title given by the caller, and runs it. add()
 * makes a line from the Type choice and the name. On OK, activation() turns the lines into records
 * through accept_table, checking each one with variable_problem.
 */
#include "ofd_io_form.h"

using namespace velmor;

// The Type items come from io_type_items for the model kind. Unlike the constant and function
// forms, there is no check that types are defined.
OFD_IO_form::OFD_IO_form(Fl_Window* parent, int model_kind, const String& title,
                         const std::vector<vlm_declaration_variables>& table,
                         const std::vector<String>& types)
    : dialog(parent), type{io_type_items(model_kind, types)} {
    namespace place = layouts::io_form;
    dialog.begin_layout(place::table, "add signal", "del signal");
    name_input = add_table_input(place::name_input, "");
    type.add(place::type_choice, "Type");
    dialog.end_layout(place::table, title + " monitor", table, io_line);
}

void OFD_IO_form::add() {
    if (dialog.add_line(io_add(type.chosen(), fl_get_input(name_input))))
        fl_set_input(name_input, "");
}

int OFD_IO_form::activation() {
    result.clear();
    return dialog.run(
        [this] { add(); },
        [this] { return accept_table(dialog.lines(), io_record, variable_problem, result); });
}
