#include "table_dialog.h"

#include <FL/Fl_Browser.H>

namespace velmor {

Fl_Browser* add_table_browser(int x, int y, int w, int h) {
    auto* browser = static_cast<Fl_Browser*>(fl_add_browser(FL_HOLD_BROWSER, x, y, w, h, ""));
    // A line is a record's text, never formatting codes.
    browser->format_char(0);
    forms_build::use_times_labels(browser);
    return browser;
}

std::pair<Fl_Widget*, Fl_Widget*> add_ok_cancel(int ok_x, int cancel_x, int y) {
    Fl_Widget* ok = forms_build::add_button(ok_x, y, 40, 40, "OK", FL_BOLD);
    return {ok, forms_build::add_button(cancel_x, y, 60, 40, "cancel", FL_BOLD)};
}

std::pair<Fl_Widget*, Fl_Widget*> add_line_buttons(int add_x, int del_x, int y,
                                                   const char* add_label, const char* del_label) {
    Fl_Widget* add = fl_add_button(FL_NORMAL_BUTTON, add_x, y, 80, 40, add_label);
    return {add, fl_add_button(FL_NORMAL_BUTTON, del_x, y, 80, 40, del_label)};
}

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

int run_table_dialog(Fl_Window* form, Fl_Window* parent, const TableButtons& buttons,
                     const std::function<void()>& add, const std::function<bool()>& accept,
                     const std::function<void(Fl_Widget*)>& other) {
    auto* browser = static_cast<Fl_Browser*>(buttons.browser);
    return run_dialog(
        form, parent, buttons.ok, buttons.cancel,
        [&](Fl_Widget* w) {
            if (w == buttons.add)
                add();
            else if (w == buttons.del) {
                if (browser->value() > 0) browser->remove(browser->value());
            } else if (other)
                other(w);
        },
        accept);
}

}  // namespace velmor
