#include "ofd_pre_form.h"

#include <iostream>

using namespace velmor;

OFD_PRE_form::OFD_PRE_form(Fl_Window* parent, const std::vector<vlm_declaration_pres>& pres,
                           const std::vector<vlm_declaration_variables>& inputs,
                           const std::vector<vlm_declaration_variables>& outputs,
                           const std::vector<vlm_declaration_variables>& locals,
                           const std::vector<vlm_declaration_constants>& constants)
    : dialog(parent), signal{pre_signal_items(inputs, outputs, locals)} {
    for (const auto& c : constants) constant.items.push_back(c.name());

    namespace place = layouts::pre_form;
    dialog.open_form(place::table);
    dialog.add_title(place::table, "Pres monitor");
    name_input = add_table_input(place::name_input, "Pre name");
    signal.add(place::signal_choice, "Associated signal name");
    // Starts at the first constant: an empty initial value cannot be saved.
    constant.add(place::constant_choice, "Initial constant value");
    dialog.add_browser(place::table);
    dialog.add_line_buttons(place::table, "add signal", "del signal");
    dialog.add_ok_cancel(place::table);
    dialog.end_form(pres, pre_line);
}

void OFD_PRE_form::add() {
    // Unlike the other tables, the typed name is kept after an add.
    dialog.add_line(pre_add(fl_get_input(name_input), signal.chosen(), constant.chosen()));
}

bool OFD_PRE_form::accept() {
    // Lines numbered as the browser shows them; one without its separators
    // gives no record below, it is not refused here.
    const std::vector<String>& lines = dialog.lines();
    if (!lines_accepted(lines, [](const String& line) {
            const auto p = pre_record(line, nullptr);
            return p ? pre_problem(*p) : String();
        }))
        return false;
    result.clear();
    for (const String& line : lines) {
        String error;
        if (const auto p = pre_record(line, &error))
            result.push_back(*p);
        else
            std::cerr << error << std::endl;
    }
    return true;
}

int OFD_PRE_form::activation() {
    return dialog.run([this] { add(); }, [this] { return accept(); });
}
