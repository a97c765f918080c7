/*
 * Builds the constants table dialog and runs it. add() turns the Type choice and the name and
 * value inputs into a browser line through constant_add. On OK, activation() turns the lines into
 * records in result through accept_table and constant_problem.
 */
#include "ofd_constant_form.h"

using namespace velmor;

OFD_CONSTANT_form::OFD_CONSTANT_form(Fl_Window* parent, int,
                                     const std::vector<vlm_declaration_constants>& table,
                                     const std::vector<String>& types)
    : dialog(parent), type{types} {
    // With no type names the constructor stops here, so none of the widgets below are made.
    if (!types_defined(types)) return;
    namespace place = layouts::constant_form;
    dialog.begin_layout(place::table, "add signal", "del signal");
    name_input = add_table_input(place::name_input, "");
    value_input = add_table_input(place::value_input, "value");
    type.add(place::type_choice, "Type");
    dialog.end_layout(place::table, " Constant monitor", table, constant_line);
}

void OFD_CONSTANT_form::add() {
    if (!dialog.add_line(
            constant_add(type.chosen(), fl_get_input(name_input), fl_get_input(value_input))))
        return;
    // The inputs are cleared only when add_line accepts the line, so a refused entry stays in them
    // to be corrected.
    fl_set_input(name_input, "");
    fl_set_input(value_input, "");
}

int OFD_CONSTANT_form::activation() {
    // Emptied before each run, so that value() only holds what accept_table fills in on this run's
    // OK.
    result.clear();
    return dialog.run(
        [this] { add(); },
        [this] { return accept_table(dialog.lines(), constant_record, constant_problem, result); });
}
