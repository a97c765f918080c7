// The logic every declaration table dialog shares: a browser whose lines
// are the records, an add button that appends a line, a del button that
// removes the selected one, and OK that checks every line before handing
// the records back.
#pragma once

#include <functional>
#include <list>
#include <optional>
#include <vector>

#include <FL/forms.H>

#include "Stringpp.h"
#include "declaration_checks.h"
#include "declaration_lines.h"
#include "dialog_loop.h"
#include "form_building.h"
#include "formspp.h"

namespace velmor {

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

// Where the widgets every table dialog has stand: its form, the browser,
// the add and del buttons (80 by 40, on one row), the title (260 by 30) and
// the OK and cancel buttons (40 and 60 wide, 40 high, on one row).
struct TableLayout {
    int form_w, form_h;
    int browser_x, browser_y, browser_w, browser_h;
    int add_x, del_x, line_y;
    int title_x, title_y;
    int ok_x, cancel_x, ok_y;
};

// The layout of the dialogs whose browser fills their right side and whose
// inputs stand above add and del.
inline constexpr TableLayout side_browser_layout{590, 360,            // form
                                                 350, 20,  230, 330,  // browser
                                                 40,  160, 150,       // add and del
                                                 30,  20,             // title
                                                 60,  170, 280};      // OK and cancel

// What every table dialog holds besides its form and OK and cancel: the
// browser of its lines and the add and del buttons. The builders add to the
// form opened last, so that each dialog keeps its own order of widgets.
struct TableDialog : DialogForm {
    using DialogForm::DialogForm;

    // Opens the form of `layout` and adds the browser, then add and del.
    void begin_layout(const TableLayout& layout, const char* add_label, const char* del_label);
    // Adds the title, then OK and cancel, and ends the form as end_form() does.
    template <class Table, class Line>
    void end_layout(const TableLayout& layout, const String& title, const Table& table, Line line) {
        forms_build::add_form_title(layout.title_x, layout.title_y, 260, 30, title);
        add_ok_cancel(layout.ok_x, layout.cancel_x, layout.ok_y);
        end_form(table, line);
    }

    // The builders begin_layout() and end_layout() are made of, for the dialogs that
    // place their widgets in another order.
    void open_form(int w, int h);
    // A hold browser, its lines shown literally.
    void add_browser(int x, int y, int w, int h);
    void add_line_buttons(int add_x, int del_x, int y, const char* add_label,
                          const char* del_label);
    void add_ok_cancel(int ok_x, int cancel_x, int y);
    // Ends the form and shows one line a record of `table` in the browser.
    template <class Table, class Line>
    void end_form(const Table& table, Line line) {
        fl_end_form();
        for (const auto& record : table) fl_add_browser_Sline(browser, line(record));
    }

    // Runs the dialog as run_dialog does: add runs `add`, del removes the
    // selected line (nothing when none is), `other` (when given) handles the
    // dialog's own widgets and OK runs `accept`. 1 for OK, 0 for cancel; 0
    // at once when no form was built.
    int run(const std::function<void()>& add, const std::function<bool()>& accept,
            const std::function<void(Fl_Widget*)>& other = nullptr);

    Fl_Browser* browser = nullptr;
    Fl_Widget* add_button = nullptr;
    Fl_Widget* del_button = nullptr;
};

// A choice and the texts of its items.
struct ItemChoice {
    // Adds the choice listing the items, the first chosen.
    void add(int x, int y, int w, int h, const char* label) {
        choice = forms_build::add_choice(x, y, w, h, label, items);
    }
    // The text of item i; "" when there is none (a choice with nothing
    // chosen gives -1).
    String item(int i) const { return choice_item(items, i); }
    // The text of the chosen item; "" when none is.
    String chosen() const;

    std::vector<String> items;
    Fl_Choice* choice = nullptr;
};

// A plain input of a table dialog, its label in Times 12.
Fl_Widget* add_table_input(int x, int y, int w, int h, const char* label);

}  // namespace velmor
