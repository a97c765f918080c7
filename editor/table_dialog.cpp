#include "table_dialog.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Choice.H>

namespace velmor {

String choice_item(const std::vector<String>& items, int i) {
    if (i < 0 || static_cast<size_t>(i) >= items.size()) return "";
    return items[static_cast<size_t>(i)];
}

bool types_defined(const std::vector<String>& types) {
    if (!types.empty()) return true;
    fl_show_message("", "DEFINE TYPES FIRST!", "");
    return false;
}

bool add_browser_line(Fl_Widget* browser, const LineAdd& outcome) {
    if (!outcome.message.empty()) fl_show_Smessages(outcome.message);
    if (outcome.line.empty()) return false;
    fl_add_browser_Sline(browser, outcome.line);
    return true;
}

void TableDialog::begin_layout(const TableLayout& layout, const char* add_label,
                               const char* del_label) {
    open_form(layout.form_w, layout.form_h);
    add_browser(layout.browser_x, layout.browser_y, layout.browser_w, layout.browser_h);
    add_line_buttons(layout.add_x, layout.del_x, layout.line_y, add_label, del_label);
}

void TableDialog::open_form(int w, int h) { form.reset(forms_build::begin_dialog_form(w, h)); }

void TableDialog::add_browser(int x, int y, int w, int h) {
    browser = static_cast<Fl_Browser*>(fl_add_browser(FL_HOLD_BROWSER, x, y, w, h, ""));
    // A line is a record's text, never formatting codes.
    browser->format_char(0);
    forms_build::use_times_labels(browser);
}

void TableDialog::add_line_buttons(int add_x, int del_x, int y, const char* add_label,
                                   const char* del_label) {
    add_button = forms_build::add_button(add_x, y, 80, 40, add_label);
    del_button = forms_build::add_button(del_x, y, 80, 40, del_label);
}

void TableDialog::add_ok_cancel(int ok_x, int cancel_x, int y) {
    ok_button = forms_build::add_button(ok_x, y, 40, 40, "OK", FL_BOLD);
    cancel_button = forms_build::add_button(cancel_x, y, 60, 40, "cancel", FL_BOLD);
}

int TableDialog::run(const std::function<void()>& add, const std::function<bool()>& accept,
                     const std::function<void(Fl_Widget*)>& other) {
    return DialogForm::run(
        [&](Fl_Widget* w) {
            if (w == add_button)
                add();
            else if (w == del_button) {
                if (browser->value() > 0) browser->remove(browser->value());
            } else if (other)
                other(w);
        },
        accept);
}

String ItemChoice::chosen() const { return item(choice->value()); }

Fl_Widget* add_table_input(int x, int y, int w, int h, const char* label) {
    Fl_Widget* input = fl_add_input(FL_NORMAL_INPUT, x, y, w, h, label);
    forms_build::use_times_labels(input);
    return input;
}

}  // namespace velmor
