#include "dialog_loop.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Choice.H>

#include "formspp.h"
#include "g_time.h"

namespace velmor {

int run_dialog(Fl_Window* form, Fl_Window* parent, Fl_Widget* ok, Fl_Widget* cancel,
               const std::function<void(Fl_Widget*)>& act, const std::function<bool()>& accept) {
    if (parent) fl_deactivate_form(parent);
    fl_show_form(form, FL_PLACE_MOUSE, FL_TRANSIENT, "");
    int result = 0;
    for (;;) {
        Fl::check();
        Fl_Widget* w = Fl::readqueue();
        if (!form->shown()) w = cancel;
        velmor::usleep(1000);
        if (w == cancel) break;
        if (w == ok) {
            if (!accept()) continue;
            result = 1;
            break;
        }
        if (w) act(w);
    }
    fl_hide_form(form);
    if (parent) fl_activate_form(parent);
    return result;
}

Fl_Choice* add_choice(int x, int y, int w, int h, const char* label,
                      const std::vector<String>& items, bool choose_first) {
    auto* choice = new Fl_Choice(x, y, w, h, label);
    use_times_labels(choice);
    // The menu's add() parses its text ('/' opens a submenu, a leading '_'
    // draws a divider, '\\' escapes) and merges an item into an equal one
    // already there, which would shift every later item away from its
    // name. Each item is added under a distinct placeholder and then given
    // its text as it is.
    for (size_t i = 0; i < items.size(); ++i)
        choice->add(std::to_string(i).c_str(), 0, nullptr, nullptr, 0);
    for (size_t i = 0; i < items.size(); ++i)
        choice->replace(static_cast<int>(i), items[i].c_str());
    if (choose_first && !items.empty()) choice->value(0);
    return choice;
}

std::vector<String> browser_lines(Fl_Widget* browser) {
    auto* b = static_cast<Fl_Browser*>(browser);
    std::vector<String> lines;
    for (int i = 1; i <= b->size(); ++i) lines.push_back(b->text(i) ? b->text(i) : "");
    return lines;
}

Fl_Browser* add_table_browser(int x, int y, int w, int h) {
    auto* browser = static_cast<Fl_Browser*>(fl_add_browser(FL_HOLD_BROWSER, x, y, w, h, ""));
    // A line is a record's text, never formatting codes.
    browser->format_char(0);
    use_times_labels(browser);
    return browser;
}

Fl_Window* begin_dialog_form(int w, int h) {
    Fl_Window* form = fl_bgn_form(FL_NO_BOX, w, h);
    fl_add_box(FL_UP_BOX, 0, 0, w, h, "");
    return form;
}

Fl_Widget* add_form_title(int x, int y, int w, int h, const String& title) {
    Fl_Widget* text = fl_add_text(FL_NORMAL_TEXT, x, y, w, h, nullptr);
    text->copy_label(title.c_str());
    fl_set_object_lalign(text, FL_ALIGN_INSIDE);
    fl_set_object_lstyle(text, FL_BOLD_STYLE);
    text->labelsize(12);
    return text;
}

Fl_Widget* add_bold_button(int x, int y, int w, int h, const char* label) {
    Fl_Widget* button = fl_add_button(FL_NORMAL_BUTTON, x, y, w, h, label);
    fl_set_object_lstyle(button, FL_BOLD_STYLE);
    button->labelsize(12);
    return button;
}

std::pair<Fl_Widget*, Fl_Widget*> add_ok_cancel(int ok_x, int cancel_x, int y) {
    Fl_Widget* ok = add_bold_button(ok_x, y, 40, 40, "OK");
    return {ok, add_bold_button(cancel_x, y, 60, 40, "cancel")};
}

std::pair<Fl_Widget*, Fl_Widget*> add_line_buttons(int add_x, int del_x, int y,
                                                   const char* add_label, const char* del_label) {
    Fl_Widget* add = fl_add_button(FL_NORMAL_BUTTON, add_x, y, 80, 40, add_label);
    return {add, fl_add_button(FL_NORMAL_BUTTON, del_x, y, 80, 40, del_label)};
}

void use_times_labels(Fl_Widget* widget) {
    widget->labelfont(FL_TIMES);
    widget->labelsize(12);
}

}  // namespace velmor
