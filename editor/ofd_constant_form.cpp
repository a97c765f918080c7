#include "ofd_constant_form.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Choice.H>

#include "declaration_checks.h"
#include "declaration_lines.h"
#include "dialog_loop.h"
#include "formspp.h"

using namespace velmor;

OFD_CONSTANT_form::OFD_CONSTANT_form(Fl_Window* parent_window, int,
                                     const std::vector<vlm_declaration_constants>& table,
                                     const std::vector<String>& types)
    : parent(parent_window), type_items(types) {
    if (types.empty()) {
        fl_show_message("", "DEFINE TYPES FIRST!", "");
        return;
    }
    form.reset(fl_bgn_form(FL_NO_BOX, 590, 360));
    add_form_background(590, 360);
    browser = add_table_browser(350, 20, 230, 330);
    add_button = fl_add_button(FL_NORMAL_BUTTON, 40, 150, 80, 40, "add signal");
    del_button = fl_add_button(FL_NORMAL_BUTTON, 160, 150, 80, 40, "del signal");
    name_input = fl_add_input(FL_NORMAL_INPUT, 130, 60, 200, 30, "");
    value_input = fl_add_input(FL_NORMAL_INPUT, 130, 100, 200, 30, "value");
    type_choice = add_choice(40, 60, 80, 30, "Type", type_items);
    add_form_title(30, 20, 260, 30, " Constant monitor");
    ok_button = add_bold_button(60, 280, 40, 40, "OK");
    cancel_button = add_bold_button(170, 280, 60, 40, "cancel");
    for (Fl_Widget* w : {add_button, del_button, name_input, value_input}) use_times_labels(w);
    fl_end_form();

    for (const auto& c : table) fl_add_browser_Sline(browser, constant_line(c));
}

OFD_CONSTANT_form::~OFD_CONSTANT_form() = default;

String OFD_CONSTANT_form::nom_type_signal(int i) const {
    if (!type_choice || i < 0 || static_cast<size_t>(i) >= type_items.size()) return "";
    return type_items[static_cast<size_t>(i)];
}

void OFD_CONSTANT_form::add() {
    const LineAdd outcome = constant_add(nom_type_signal(type_choice->value()),
                                         fl_get_input(name_input), fl_get_input(value_input));
    if (!outcome.message.empty()) fl_show_Smessages(outcome.message);
    if (outcome.line.empty()) return;
    fl_add_browser_Sline(browser, outcome.line);
    fl_set_input(name_input, "");
    fl_set_input(value_input, "");
}

bool OFD_CONSTANT_form::accept() {
    const std::vector<String> lines = browser_lines(browser);
    const String problem = first_line_problem(
        lines, [](const String& line) { return constant_problem(constant_record(line)); });
    if (!problem.empty()) {
        fl_show_Smessages(problem);
        return false;
    }
    result.clear();
    for (const String& line : lines) result.push_back(constant_record(line));
    return true;
}

int OFD_CONSTANT_form::activation() {
    result.clear();
    if (!form) return 0;
    return run_dialog(
        form.get(), parent, ok_button, cancel_button,
        [this](Fl_Widget* w) {
            if (w == add_button)
                add();
            else if (w == del_button && browser->value() > 0)
                browser->remove(browser->value());
        },
        [this] { return accept(); });
}
