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
#include "browser_entries.h"
#include "declaration_checks.h"
#include "declaration_lines.h"
#include "dialog_loop.h"
#include "editor_layouts.h"
#include "form_building.h"
#include "formspp.h"

namespace velmor {

// The text of a choice's item i; "" when i is out of range (a choice with
// nothing chosen gives -1).
String choice_item(const std::vector<String>& items, int i);

// The constants and functions tables need a type name: without one this
// says so and gives false, and the dialog builds no form.
bool types_defined(const std::vector<String>& types);

// The dialog's lines when `problem` refuses none of them; otherwise the
// first refusal is shown and false comes back, so the dialog stays open with
// its lines as they are.
template <class Check>
bool lines_accepted(const std::vector<String>& lines, Check problem) {
    const String refusal = first_line_problem(lines, problem);
    if (refusal.empty()) return true;
    fl_show_Smessages(refusal);
    return false;
}

// OK for a table whose every line gives one record: `result` becomes the
// records of the lines when `problem` accepts each of them; otherwise the
// first refusal is shown, `result` is kept and false comes back.
template <class Record, class MakeRecord, class Check>
bool accept_table(const std::vector<String>& lines, MakeRecord record, Check problem,
                  std::list<Record>& result) {
    if (!lines_accepted(lines, [&](const String& line) { return problem(record(line)); }))
        return false;
    result.clear();
    for (const String& line : lines) result.push_back(record(line));
    return true;
}

// What every table dialog holds besides its form and OK and cancel: the
// browser of its lines and the add and del buttons. The browser shows each
// line cut to what it can draw; the dialog reads its lines whole from
// `entries`, which every change of a line goes through. The builders add
// to the form opened last, so that each dialog keeps its own order of
// widgets.
struct TableDialog : DialogForm {
    using DialogForm::DialogForm;

    // Opens the form of `layout` and adds the browser, then add and del.
    void begin_layout(const TableLayout& layout, const char* add_label, const char* del_label);
    // Adds the title, then OK and cancel, and ends the form as end_form() does.
    template <class Table, class Line>
    void end_layout(const TableLayout& layout, const String& title, const Table& table, Line line) {
        add_title(layout, title);
        add_ok_cancel(layout);
        end_form(table, line);
    }

    // The builders begin_layout() and end_layout() are made of, for the dialogs that
    // place their widgets in another order; each puts its widgets where `layout` says.
    void open_form(const TableLayout& layout);
    // A hold browser, its lines shown literally.
    void add_browser(const TableLayout& layout);
    void add_line_buttons(const TableLayout& layout, const char* add_label, const char* del_label);
    void add_title(const TableLayout& layout, const String& title);
    void add_ok_cancel(const TableLayout& layout);
    // Ends the form and shows one line a record of `table` in the browser.
    template <class Table, class Line>
    void end_form(const Table& table, Line line) {
        fl_end_form();
        for (const auto& record : table) add_line(line(record));
    }

    // Appends the line.
    void add_line(const String& line);
    // What an add button does with its outcome: shows the message when
    // there is one and appends the line when there is one. True when a line
    // was appended, so that the dialog can empty what was typed.
    bool add_line(const LineAdd& outcome);
    // Replaces line n (from 1); nothing when there is none.
    void replace_line(int n, const String& line);
    // The selected line's number, 0 when none is.
    int selected() const;
    // Line n (from 1) whole; "" when there is none.
    String line(int n) const { return entries.at(n); }
    // The lines whole, first to last.
    const std::vector<String>& lines() const { return entries.all(); }

    // Runs the dialog as run_dialog does: add runs `add`, del removes the
    // selected line (nothing when none is), `other` (when given) handles the
    // dialog's own widgets and OK runs `accept`. 1 for OK, 0 for cancel; 0
    // at once when no form was built.
    int run(const std::function<void()>& add, const std::function<bool()>& accept,
            const std::function<void(Fl_Widget*)>& other = nullptr);

    Fl_Browser* browser = nullptr;
    BrowserEntries entries;
    Fl_Widget* add_button = nullptr;
    Fl_Widget* del_button = nullptr;
};

// A choice and the texts of its items.
struct ItemChoice {
    // Adds the choice listing the items, the first chosen.
    void add(const WidgetBox& box, const char* label) {
        choice = forms_build::add_choice(box.x, box.y, box.w, box.h, label, items);
    }
    // The text of item i; "" when there is none (a choice with nothing
    // chosen gives -1).
    String item(int i) const { return choice_item(items, i); }
    // The text of the chosen item; "" when none is.
    String chosen() const;

    std::vector<String> items;
    Fl_Choice* choice = nullptr;
};

// A plain button of a table dialog, its label in `font` at size 12.
Fl_Widget* add_table_button(const WidgetBox& box, const char* label, Fl_Font font = FL_TIMES);
// A plain input of a table dialog, its label in Times 12.
Fl_Widget* add_table_input(const WidgetBox& box, const char* label);

}  // namespace velmor
