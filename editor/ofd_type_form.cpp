#include "ofd_type_form.h"

#include <FL/Fl_Browser.H>

#include <tuple>

#include "form_building.h"
#include "formspp.h"
#include "table_dialog.h"

using namespace velmor;
using namespace velmor::forms_build;

OFD_TYPE_form::OFD_TYPE_form(Fl_Window* parent_window, const std::vector<String>& types)
    : parent(parent_window) {
    form.reset(begin_dialog_form(590, 360));
    browser = add_table_browser(350, 20, 230, 330);
    std::tie(add_button, del_button) = add_line_buttons(40, 160, 150, "add type", "del type");
    name_input = fl_add_input(FL_NORMAL_INPUT, 10, 60, 200, 30, "");
    add_form_title(30, 20, 260, 30, "Types monitor");
    std::tie(ok_button, cancel_button) = add_ok_cancel(60, 170, 280);
    for (Fl_Widget* w : {add_button, del_button, name_input}) use_times_labels(w);
    fl_end_form();

    for (const String& t : types) fl_add_browser_Sline(browser, t);
}

OFD_TYPE_form::~OFD_TYPE_form() = default;

void OFD_TYPE_form::add() {
    if (add_browser_line(browser, type_add(fl_get_input(name_input)))) fl_set_input(name_input, "");
}

int OFD_TYPE_form::activation() {
    result.clear();
    // A type line is the type name itself.
    const auto name = [](const String& line) { return line; };
    return run_table_dialog(
        form.get(), parent, {browser, add_button, del_button, ok_button, cancel_button},
        [this] { add(); }, [&] { return accept_table(browser, name, type_problem, result); });
}
