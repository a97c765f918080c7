/*
 * Builds the functions dialog and runs it; each browser line holds one function. add() makes a
 * line from the Return type and the name input. The Add param and Del param buttons rewrite the
 * selected line through function_add_param or function_del_param. On OK, accept_table turns the
 * lines into records in result. The Param type choice is given type.items, so both choices list
 * the same types.
 */
#include "ofd_function_form.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Choice.H>

using namespace velmor;
using namespace velmor::forms_build;

OFD_FUNCTION_form::OFD_FUNCTION_form(Fl_Window* parent, int,
                                     const std::vector<vlm_declaration_functions>& table,
                                     const std::vector<String>& types)
    : dialog(parent), type{types} {
    // With no type names nothing else is built.
    if (!types_defined(types)) return;
    namespace place = layouts::function_form;
    const WidgetBox& param = place::param_type_choice;
    // The parts are added one by one between open_form and end_form, in this order. end_form fills
    // the browser from table through function_line.
    dialog.open_form(place::table);
    type.add(place::type_choice, "Return type");
    dialog.add_title(place::table, "Functions monitor");
    name_input = add_table_input(place::name_input, "Function name");
    dialog.add_line_buttons(place::table, "Add function", "Del function");
    param_type_choice = add_choice(param.x, param.y, param.w, param.h, "Param type", type.items);
    add_param_button = add_table_button(place::add_param_button, "Add param");
    del_param_button = add_table_button(place::del_param_button, "Del param");
    dialog.add_ok_cancel(place::table);
    dialog.add_browser(place::table);
    dialog.end_form(table, function_line);
}

void OFD_FUNCTION_form::add() {
    if (dialog.add_line(function_add(type.chosen(), fl_get_input(name_input))))
        fl_set_input(name_input, "");
}

void OFD_FUNCTION_form::change_param(bool add_one) {
    const int selected = dialog.selected();
    // A value of zero or below means no line is selected, so neither param button changes
    // anything.
    if (selected <= 0) return;
    const String line = dialog.line(selected);
    // The Param type choice's index is looked up in type, which works because the two choices
    // share their items; a negative index gives "".
    const String param_type = type.item(param_type_choice->value());
    dialog.replace_line(selected,
                        add_one ? function_add_param(line, param_type) : function_del_param(line));
}

int OFD_FUNCTION_form::activation() {
    result.clear();
    return dialog.run(
        [this] { add(); },
        [this] { return accept_table(dialog.lines(), function_record, function_problem, result); },
        [this](Fl_Widget* w) {
            // Any other widget passed to this handler does nothing here.
            if (w == add_param_button)
                change_param(true);
            else if (w == del_param_button)
                change_param(false);
        });
}
