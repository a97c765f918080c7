// The polling loop of every dialog of the editor, and the Forms-style
// pieces their forms share.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <FL/forms.H>

#include "Stringpp.h"

namespace velmor {

// Runs a dialog: deactivates the parent (when there is one), shows the form
// modal under the pointer with an empty title, and turn after turn takes
// the next changed widget from the toolkit's read queue, sleeping 2 ms per
// turn so that an open dialog keeps no core busy. A closed form counts as
// `cancel`. `act` handles every other widget. At `ok`, `accept` runs: when
// it returns false (it has told the user why) the dialog stays open with
// what was typed. The form is hidden and the parent reactivated before
// returning 1 for OK, 0 for cancel.
int run_dialog(Fl_Window* form, Fl_Window* parent, Fl_Widget* ok, Fl_Widget* cancel,
               const std::function<void(Fl_Widget*)>& act, const std::function<bool()>& accept);

// A choice listing the texts in order, one item per text shown as it is
// (equal texts stay separate items); the first is chosen unless
// `choose_first` is false. The widget is made inside the current form.
Fl_Choice* add_choice(int x, int y, int w, int h, const char* label,
                      const std::vector<String>& items, bool choose_first = true);

// The browser's lines, first to last; the browser shows them literally.
std::vector<String> browser_lines(Fl_Widget* browser);
// A hold browser for the table dialogs, its lines shown literally.
Fl_Browser* add_table_browser(int x, int y, int w, int h);

// Opens a new form of that size, without a box of its own, covered by the
// background box every dialog starts with; the widgets made next go into it
// until fl_end_form().
Fl_Window* begin_dialog_form(int w, int h);
// The title text of a dialog form.
Fl_Widget* add_form_title(int x, int y, int w, int h, const String& title);
// A plain push button labelled "OK" or "cancel", in the bold label style.
Fl_Widget* add_bold_button(int x, int y, int w, int h, const char* label);
// The OK (40 wide) and cancel (60 wide) buttons of a table dialog, both 40
// high on one row, OK made first.
std::pair<Fl_Widget*, Fl_Widget*> add_ok_cancel(int ok_x, int cancel_x, int y);
// The add and del buttons of a table dialog, both 80 by 40 on one row, add
// made first.
std::pair<Fl_Widget*, Fl_Widget*> add_line_buttons(int add_x, int del_x, int y,
                                                   const char* add_label, const char* del_label);
// The Times 12 labels of the table dialogs.
void use_times_labels(Fl_Widget* widget);

}  // namespace velmor
