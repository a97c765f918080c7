#include "ofd_function_form.h"

#include <FL/Fl_Browser.H>

#include <tuple>
#include <FL/Fl_Choice.H>

#include "form_building.h"
#include "formspp.h"
#include "table_dialog.h"

using namespace velmor;
using namespace velmor::forms_build;

OFD_FUNCTION_form::OFD_FUNCTION_form(Fl_Window* parent_window, int,
                                     const std::vector<vlm_declaration_functions>& table,
                                     const std::vector<String>& types)
    : parent(parent_window), type_items(types) {
    if (!types_defined(types)) return;
    form.reset(begin_dialog_form(690, 360));
    type_choice = add_choice(90, 100, 190, 30, "Return type", type_items);
    add_form_title(150, 20, 260, 30, "Functions monitor");
    name_input = fl_add_input(FL_NORMAL_INPUT, 120, 60, 190, 30, "Function name");
    std::tie(add_button, del_button) =
        add_line_buttons(110, 230, 140, "Add function", "Del function");
    param_type_choice = add_choice(120, 200, 190, 30, "Param type", type_items);
    add_param_button = fl_add_button(FL_NORMAL_BUTTON, 110, 240, 80, 40, "Add param");
    del_param_button = fl_add_button(FL_NORMAL_BUTTON, 230, 240, 80, 40, "Del param");
    std::tie(ok_button, cancel_button) = add_ok_cancel(120, 230, 300);
    browser = add_table_browser(340, 20, 330, 330);
    for (Fl_Widget* w : {add_button, del_button, name_input, add_param_button, del_param_button})
        use_times_labels(w);
    fl_end_form();

    for (const auto& f : table) fl_add_browser_Sline(browser, function_line(f));
}

OFD_FUNCTION_form::~OFD_FUNCTION_form() = default;

String OFD_FUNCTION_form::nom_type_signal(int i) const { return choice_item(type_items, i); }

void OFD_FUNCTION_form::add() {
    if (add_browser_line(
            browser, function_add(nom_type_signal(type_choice->value()), fl_get_input(name_input))))
        fl_set_input(name_input, "");
}

void OFD_FUNCTION_form::change_param(bool add_one) {
    const int selected = browser->value();
    if (selected <= 0) return;
    const String line = browser->text(selected);
    const String type = choice_item(type_items, param_type_choice->value());
    fl_replace_browser_Sline(browser, selected,
                             add_one ? function_add_param(line, type) : function_del_param(line));
}

int OFD_FUNCTION_form::activation() {
    result.clear();
    if (!form) return 0;
    return run_table_dialog(
        form.get(), parent, {browser, add_button, del_button, ok_button, cancel_button},
        [this] { add(); },
        [this] { return accept_table(browser, function_record, function_problem, result); },
        [this](Fl_Widget* w) {
            if (w == add_param_button)
                change_param(true);
            else if (w == del_param_button)
                change_param(false);
        });
}
