// The logic every declaration table dialog shares: a browser whose lines
// are the records, an add button that appends a line, a del button that
// removes the selected one, and OK that checks every line before handing
// the records back.
#pragma once

#include <functional>
#include <list>
#include <optional>
#include <utility>
#include <vector>

#include <FL/forms.H>

#include "Stringpp.h"
#include "declaration_checks.h"
#include "declaration_lines.h"
#include "dialog_loop.h"
#include "form_building.h"
#include "formspp.h"

namespace velmor {

// A hold browser for the table dialogs, its lines shown literally.
Fl_Browser* add_table_browser(int x, int y, int w, int h);
// The OK (40 wide) and cancel (60 wide) buttons of a table dialog, both 40
// high on one row in bold labels, OK made first.
std::pair<Fl_Widget*, Fl_Widget*> add_ok_cancel(int ok_x, int cancel_x, int y);
// The add and del buttons of a table dialog, both 80 by 40 on one row, add
// made first.
std::pair<Fl_Widget*, Fl_Widget*> add_line_buttons(int add_x, int del_x, int y,
                                                   const char* add_label, const char* del_label);

// The text of a choice's item i; "" when i is out of range (a choice with
// nothing chosen gives -1).
String choice_item(const std::vector<String>& items, int i);

// The constants and functions tables need a type name: without one this
// says so and gives false, and the dialog builds no form.
bool types_defined(const std::vector<String>& types);

// What an add button does with its outcome: shows the message when there is
// one and appends the line when there is one. True when a line was
// appended, so that the dialog can empty what was typed.
bool add_browser_line(Fl_Widget* browser, const LineAdd& outcome);

// The browser's lines when `problem` refuses none of them; otherwise the
// first refusal is shown and nothing is given, so the dialog stays open with
// its lines as they are.
template <class Check>
std::optional<std::vector<String>> accepted_lines(Fl_Widget* browser, Check problem) {
    std::vector<String> lines = forms_build::browser_lines(browser);
    const String refusal = first_line_problem(lines, problem);
    if (!refusal.empty()) {
        fl_show_Smessages(refusal);
        return std::nullopt;
    }
    return lines;
}

// OK for a table whose every line gives one record: `result` becomes the
// records of the lines when `problem` accepts each of them; otherwise the
// first refusal is shown, `result` is kept and false comes back.
template <class Record, class MakeRecord, class Check>
bool accept_table(Fl_Widget* browser, MakeRecord record, Check problem, std::list<Record>& result) {
    const auto lines =
        accepted_lines(browser, [&](const String& line) { return problem(record(line)); });
    if (!lines) return false;
    result.clear();
    for (const String& line : *lines) result.push_back(record(line));
    return true;
}

// The buttons every table dialog has around its browser.
struct TableButtons {
    Fl_Widget* browser;
    Fl_Widget* add;
    Fl_Widget* del;
    Fl_Widget* ok;
    Fl_Widget* cancel;
};

// Runs a table dialog as run_dialog does: add runs `add`, del removes the
// selected line (nothing when none is), `other` (when given) handles the
// dialog's own widgets and OK runs `accept`. 1 for OK, 0 for cancel.
int run_table_dialog(Fl_Window* form, Fl_Window* parent, const TableButtons& buttons,
                     const std::function<void()>& add, const std::function<bool()>& accept,
                     const std::function<void(Fl_Widget*)>& other = nullptr);

}  // namespace velmor
