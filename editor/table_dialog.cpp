/*
 * Builds and runs the table dialogs that share a browser of records. begin_layout opens the form
 * and adds the browser with its add and del buttons. end_layout, or the separate builders, adds
 * the title and OK and cancel, then fills the browser. run then sends each pressed widget to its
 * handler. Every line change goes to entries first: replace and remove reach the browser only when
 * entries accepted them, so both keep the same line numbers.
 */
#include "table_dialog.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Choice.H>

#include "layout_building.h"

namespace velmor {

String choice_item(const std::vector<String>& items, int i) {
    // Rejects -1 (nothing chosen) and indices past the end before the unsigned cast, so the vector
    // is never read out of range.
    if (i < 0 || static_cast<size_t>(i) >= items.size()) return "";
    return items[static_cast<size_t>(i)];
}

bool types_defined(const std::vector<String>& types) {
    if (!types.empty()) return true;
    // The warning box is shown here, so callers only need to test the result.
    fl_show_message("", "DEFINE TYPES FIRST!", "");
    return false;
}

void TableDialog::begin_layout(const TableLayout& layout, const char* add_label,
                               const char* del_label) {
    open_form(layout);
    add_browser(layout);
    add_line_buttons(layout, add_label, del_label);
}

void TableDialog::open_form(const TableLayout& layout) {
    form.reset(forms_build::begin_dialog_form(layout.form.w, layout.form.h));
}

void TableDialog::add_browser(const TableLayout& layout) {
    const WidgetBox& b = layout.browser;
    // The cast is needed because the Forms call returns a plain widget. A hold browser keeps its
    // selection after the click, and selected() reads that selection.
    browser = static_cast<Fl_Browser*>(fl_add_browser(FL_HOLD_BROWSER, b.x, b.y, b.w, b.h, ""));
    // A line is a record's text, never formatting codes.
    browser->format_char(0);
    forms_build::use_times_labels(browser);
}

void TableDialog::add_line_buttons(const TableLayout& layout, const char* add_label,
                                   const char* del_label) {
    add_button = add_table_button(layout.add_button, add_label);
    del_button = add_table_button(layout.del_button, del_label);
}

void TableDialog::add_line(const String& line) {
    // Entries keeps the whole text, while the browser gets the line to show.
    entries.add(line);
    fl_add_browser_Sline(browser, line);
}

bool TableDialog::add_line(const LineAdd& outcome) {
    if (!outcome.message.empty()) fl_show_Smessages(outcome.message);
    if (outcome.line.empty()) return false;
    add_line(outcome.line);
    return true;
}

void TableDialog::replace_line(int n, const String& line) {
    // The browser line changes only when entries had a line n to replace.
    if (entries.replace(n, line)) fl_replace_browser_Sline(browser, n, line);
}

int TableDialog::selected() const { return browser->value(); }

void TableDialog::add_title(const TableLayout& layout, const String& title) {
    const WidgetBox& t = layout.title;
    forms_build::add_form_title(t.x, t.y, t.w, t.h, title);
}

void TableDialog::add_ok_cancel(const TableLayout& layout) {
    ok_button = add_table_button(layout.ok_button, "OK", FL_BOLD);
    cancel_button = add_table_button(layout.cancel_button, "cancel", FL_BOLD);
}

int TableDialog::run(const std::function<void()>& add, const std::function<bool()>& accept,
                     const std::function<void(Fl_Widget*)>& other) {
    return DialogForm::run(
        [&](Fl_Widget* w) {
            if (w == add_button)
                add();
            else if (w == del_button) {
                // With nothing selected, n is 0. The browser line is removed only when entries
                // removed its own line n.
                const int n = selected();
                if (entries.remove(n)) browser->remove(n);
            } else if (other)
                other(w);
        },
        accept);
}

// The choice's value is -1 with nothing chosen, and item() turns that into an empty string.
String ItemChoice::chosen() const { return item(choice->value()); }

Fl_Widget* add_table_button(const WidgetBox& box, const char* label, Fl_Font font) {
    return forms_build::add_button(box.x, box.y, box.w, box.h, label, font);
}

Fl_Widget* add_table_input(const WidgetBox& box, const char* label) {
    // The label font is changed after the input is created, to match the browser's Times labels.
    Fl_Widget* input = add_input_at(box, label);
    forms_build::use_times_labels(input);
    return input;
}

}  // namespace velmor
