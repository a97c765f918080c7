/*
 * Builds and runs the dialog that edits type names, one table line per name. The input and Add
 * append a line. On OK, accept_table turns the lines into result through type_name, and
 * type_problem can refuse them.
 */
#include "ofd_type_form.h"

using namespace velmor;

namespace {

// A type line is the type name itself.
String type_name(const String& line) { return line; }

}  // namespace

OFD_TYPE_form::OFD_TYPE_form(Fl_Window* parent, const std::vector<String>& types) : dialog(parent) {
    namespace place = layouts::type_form;
    dialog.begin_layout(place::table, "add type", "del type");
    name_input = add_table_input(place::name_input, "");
    dialog.end_layout(place::table, "Types monitor", types, type_name);
}

void OFD_TYPE_form::add() {
    // The input is cleared only when add_line accepts the name.
    if (dialog.add_line(type_add(fl_get_input(name_input)))) fl_set_input(name_input, "");
}

int OFD_TYPE_form::activation() {
    result.clear();
    return dialog.run(
        [this] { add(); },
        [this] { return accept_table(dialog.lines(), type_name, type_problem, result); });
}
