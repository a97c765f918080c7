#include "ofd_type_form.h"

using namespace velmor;

namespace {

// A type line is the type name itself.
String type_name(const String& line) { return line; }

}  // namespace

OFD_TYPE_form::OFD_TYPE_form(Fl_Window* parent, const std::vector<String>& types) : dialog(parent) {
    dialog.begin_layout(side_browser_layout, "add type", "del type");
    name_input = add_table_input(10, 60, 200, 30, "");
    dialog.end_layout(side_browser_layout, "Types monitor", types, type_name);
}

void OFD_TYPE_form::add() {
    if (add_browser_line(dialog.browser, type_add(fl_get_input(name_input))))
        fl_set_input(name_input, "");
}

int OFD_TYPE_form::activation() {
    result.clear();
    return dialog.run(
        [this] { add(); },
        [this] { return accept_table(dialog.browser, type_name, type_problem, result); });
}
