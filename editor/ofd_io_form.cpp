#include "ofd_io_form.h"

#include <FL/Fl_Browser.H>

#include <tuple>
#include <FL/Fl_Choice.H>

#include "form_building.h"
#include "formspp.h"
#include "table_dialog.h"

using namespace velmor;
using namespace velmor::forms_build;

OFD_IO_form::OFD_IO_form(Fl_Window* parent_window, int model_kind, const String& title,
                         const std::vector<vlm_declaration_variables>& table,
                         const std::vector<String>& types)
    : parent(parent_window), type_items(io_type_items(model_kind, types)) {
    form.reset(begin_dialog_form(590, 360));
    browser = add_table_browser(350, 20, 230, 330);
    std::tie(add_button, del_button) = add_line_buttons(40, 160, 150, "add signal", "del signal");
    name_input = fl_add_input(FL_NORMAL_INPUT, 10, 60, 200, 30, "");
    type_choice = add_choice(250, 60, 80, 30, "Type", type_items);
    add_form_title(30, 20, 260, 30, title + " monitor");
    std::tie(ok_button, cancel_button) = add_ok_cancel(60, 170, 280);
    for (Fl_Widget* w : {add_button, del_button, name_input}) use_times_labels(w);
    fl_end_form();

    fl_clear_browser(browser);
    for (const auto& v : table) fl_add_browser_Sline(browser, io_line(v));
}

OFD_IO_form::~OFD_IO_form() = default;

String OFD_IO_form::nom_type_signal(int i) const { return choice_item(type_items, i); }

void OFD_IO_form::add() {
    if (add_browser_line(browser,
                         io_add(nom_type_signal(type_choice->value()), fl_get_input(name_input))))
        fl_set_input(name_input, "");
}

int OFD_IO_form::activation() {
    result.clear();
    return run_table_dialog(
        form.get(), parent, {browser, add_button, del_button, ok_button, cancel_button},
        [this] { add(); },
        [this] { return accept_table(browser, io_record, variable_problem, result); });
}
