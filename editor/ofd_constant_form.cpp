#include "ofd_constant_form.h"

using namespace velmor;

OFD_CONSTANT_form::OFD_CONSTANT_form(Fl_Window* parent, int,
                                     const std::vector<vlm_declaration_constants>& table,
                                     const std::vector<String>& types)
    : dialog(parent), type{types} {
    if (!types_defined(types)) return;
    dialog.begin_layout(side_browser_layout, "add signal", "del signal");
    name_input = add_table_input(130, 60, 200, 30, "");
    value_input = add_table_input(130, 100, 200, 30, "value");
    type.add(40, 60, 80, 30, "Type");
    dialog.end_layout(side_browser_layout, " Constant monitor", table, constant_line);
}

void OFD_CONSTANT_form::add() {
    if (!add_browser_line(dialog.browser, constant_add(type.chosen(), fl_get_input(name_input),
                                                       fl_get_input(value_input))))
        return;
    fl_set_input(name_input, "");
    fl_set_input(value_input, "");
}

int OFD_CONSTANT_form::activation() {
    result.clear();
    return dialog.run(
        [this] { add(); },
        [this] { return accept_table(dialog.browser, constant_record, constant_problem, result); });
}
