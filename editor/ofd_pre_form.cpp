#include "ofd_pre_form.h"

#include <FL/Fl_Browser.H>

#include <tuple>
#include <FL/Fl_Choice.H>

#include <iostream>

#include "form_building.h"
#include "formspp.h"
#include "table_dialog.h"

using namespace velmor;
using namespace velmor::forms_build;

OFD_PRE_form::OFD_PRE_form(Fl_Window* parent_window, const std::vector<vlm_declaration_pres>& pres,
                           const std::vector<vlm_declaration_variables>& inputs,
                           const std::vector<vlm_declaration_variables>& outputs,
                           const std::vector<vlm_declaration_variables>& locals,
                           const std::vector<vlm_declaration_constants>& constants)
    : parent(parent_window), signal_items(pre_signal_items(inputs, outputs, locals)) {
    for (const auto& c : constants) constant_items.push_back(c.name());

    form.reset(begin_dialog_form(640, 360));
    add_form_title(120, 20, 260, 30, "Pres monitor");
    name_input = fl_add_input(FL_NORMAL_INPUT, 180, 60, 190, 30, "Pre name");
    signal_choice = add_choice(180, 100, 190, 30, "Associated signal name", signal_items);
    // Starts at the first constant: an empty initial value cannot be saved.
    constant_choice = add_choice(180, 140, 190, 30, "Initial constant value", constant_items);
    browser = add_table_browser(400, 20, 230, 330);
    std::tie(add_button, del_button) = add_line_buttons(120, 240, 200, "add signal", "del signal");
    std::tie(ok_button, cancel_button) = add_ok_cancel(140, 250, 300);
    for (Fl_Widget* w : {add_button, del_button, name_input}) use_times_labels(w);
    fl_end_form();

    for (const auto& p : pres) fl_add_browser_Sline(browser, pre_line(p));
}

OFD_PRE_form::~OFD_PRE_form() = default;

String OFD_PRE_form::nom_signal_select(int i) const { return choice_item(signal_items, i); }
String OFD_PRE_form::nom_constant_select(int i) const { return choice_item(constant_items, i); }

void OFD_PRE_form::add() {
    // Unlike the other tables, the typed name is kept after an add.
    add_browser_line(browser,
                     pre_add(fl_get_input(name_input), nom_signal_select(signal_choice->value()),
                             nom_constant_select(constant_choice->value())));
}

bool OFD_PRE_form::accept() {
    // Lines numbered as the browser shows them; one without its separators
    // gives no record below, it is not refused here.
    const auto lines = accepted_lines(browser, [](const String& line) {
        const auto p = pre_record(line, nullptr);
        return p ? pre_problem(*p) : String();
    });
    if (!lines) return false;
    result.clear();
    for (const String& line : *lines) {
        String error;
        if (const auto p = pre_record(line, &error))
            result.push_back(*p);
        else
            std::cerr << error << std::endl;
    }
    return true;
}

int OFD_PRE_form::activation() {
    return run_table_dialog(
        form.get(), parent, {browser, add_button, del_button, ok_button, cancel_button},
        [this] { add(); }, [this] { return accept(); });
}
