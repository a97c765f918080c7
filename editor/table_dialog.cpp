#include "table_dialog.h"

#include <FL/Fl_Browser.H>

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
