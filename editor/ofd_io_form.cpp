#include "ofd_io_form.h"

using namespace velmor;

OFD_IO_form::OFD_IO_form(Fl_Window* parent, int model_kind, const String& title,
                         const std::vector<vlm_declaration_variables>& table,
                         const std::vector<String>& types)
    : dialog(parent), type{io_type_items(model_kind, types)} {
    dialog.begin_layout(side_browser_layout, "add signal", "del signal");
    name_input = add_table_input(10, 60, 200, 30, "");
    type.add(250, 60, 80, 30, "Type");
    dialog.end_layout(side_browser_layout, title + " monitor", table, io_line);
}

void OFD_IO_form::add() {
    if (add_browser_line(dialog.browser, io_add(type.chosen(), fl_get_input(name_input))))
        fl_set_input(name_input, "");
}

int OFD_IO_form::activation() {
    result.clear();
    return dialog.run(
        [this] { add(); },
        [this] { return accept_table(dialog.browser, io_record, variable_problem, result); });
}
