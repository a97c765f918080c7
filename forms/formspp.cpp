// The thin layer between String and the toolkit's NUL-terminated texts.
#include "formspp.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Input_.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include <cstdio>

#include "box_label.h"
#include "forms_text.h"
#include "symbol_text.h"

using velmor::fitted_box_label;
using velmor::literal_label;

void fl_set_Sinput(Fl_Widget* input, const String& text) {
    static_cast<Fl_Input_*>(input)->value(text.c_str());
}

void fl_add_browser_Sline(Fl_Widget* browser, const String& text) {
    static_cast<Fl_Browser*>(browser)->add(velmor::browser_line(text).c_str());
}

void fl_set_object_Slabel(Fl_Widget* widget, const String& text, int n) {
    // label_prefix runs before literal_label, so n counts characters of the caller's text, not of
    // the doubled '@'s. copy_label gives the widget its own copy, so the temporary String may go
    // once the call returns.
    widget->copy_label(literal_label(velmor::label_prefix(text, n)).c_str());
}

void fl_show_Smessages(const String& text) {
    // The text is the argument of "%s", so a '%' in it is shown and not read as a format
    // directive.
    fl_message("%s", fitted_box_label(text, false).c_str());
}

String fl_show_Sinput(const String& question, const String& default_text) {
    const char* answer =
        fl_input("%s", default_text.c_str(), fitted_box_label(question, true).c_str());
    // fl_input gives a null pointer when the box is cancelled; that becomes an empty String.
    return answer ? String(answer) : String();
}

Fl_Widget* fl_add_Stext(Fl_Boxtype type, int x, int y, int w, int h, const String& text) {
    // The widget is created without a label and then takes its own copy through copy_label, so its
    // label never points into the caller's String.
    Fl_Widget* widget = fl_add_text(type, x, y, w, h, nullptr);
    widget->copy_label(literal_label(text).c_str());
    widget->align(FL_ALIGN_LEFT);
    return widget;
}

void fl_replace_browser_Sline(Fl_Widget* browser, int line, const String& text) {
    static_cast<Fl_Browser*>(browser)->text(line, velmor::browser_line(text).c_str());
}

void fl_drw_String(unsigned align, int x, int y, int w, int h, unsigned colour, int size, int face,
                   const String& text) {
    fl_font(face, size);
    fl_color(colour);
    // The final 1 turns symbol drawing on; symbol_safe_text prepares the text for that mode.
    fl_draw(velmor::symbol_safe_text(text).c_str(), x, y, w, h, static_cast<Fl_Align>(align),
            nullptr, 1);
}

namespace {
// An input box prefilled with the default printed with `format`; the
// confirmed text is read back with `format`, the default when cancelled or
// unreadable.
template <typename T>
T ask_number(const char* question, T default_value, const char* format) {
    char buffer[64];
    // The default is printed with the same format that reads the answer back; for example, 2.5
    // with "%lf" prefills "2.500000".
    std::snprintf(buffer, sizeof buffer, format, default_value);
    const char* answer = fl_input("%s", buffer, fitted_box_label(question, true).c_str());
    T value = default_value;
    // Example: with "%d", "12abc" reads 12, while "abc" matches nothing and gives the default. A
    // cancelled box (null answer) also keeps the default.
    if (answer && std::sscanf(answer, format, &value) != 1) value = default_value;
    return value;
}
}  // namespace

double fl_show_double(const char* question, double default_value) {
    return ask_number(question, default_value, "%lf");
}

double fl_show_double(const String& question, double default_value) {
    return fl_show_double(question.c_str(), default_value);
}

int fl_show_int(const char* question, int default_value) {
    return ask_number(question, default_value, "%d");
}

int fl_show_Squestion(const String& text, int) {
    const String label = fitted_box_label(text, false);
    // Button 0 is fl_no and button 1 is fl_yes. Only a result of 1 gives 1; any other result gives
    // 0.
    return fl_choice("%s", fl_no, fl_yes, nullptr, label.c_str()) == 1 ? 1 : 0;
}

void fl_show_Salert(const String& text) { fl_alert("%s", fitted_box_label(text, false).c_str()); }

void fl_line(int x1, int y1, int x2, int y2, unsigned colour) {
    fl_color(colour);
    fl_line(x1, y1, x2, y2);
}

void fl_rectbound(int x, int y, int w, int h, int colour) {
    fl_color(static_cast<Fl_Color>(colour));
    fl_rectf(x, y, w, h);
    // The fill colour is set first, then black is set for the outline drawn over the filled area.
    fl_color(FL_BLACK);
    fl_rect(x, y, w, h);
}

void fl_rectbound(int& x, int& y, int& w, int& h, unsigned& colour) {
    // The values are forwarded to the by-value form, with the colour cast to int.
    fl_rectbound(x, y, w, h, static_cast<int>(colour));
}

void fl_ovalf(int x, int y, int w, int h, unsigned colour) {
    fl_color(colour);
    // A pie from 0 to 360 degrees fills the whole ellipse set in the w by h box.
    fl_pie(x, y, w, h, 0.0, 360.0);
}

void fl_ovalf(int x, int y, int w, int h, int colour) {
    fl_ovalf(x, y, w, h, static_cast<unsigned>(colour));
}

// A circle is the ellipse whose box has width and height both d.
void fl_circf(int x, int y, int d, unsigned colour) { fl_ovalf(x, y, d, d, colour); }

void fl_circf(int x, int y, int d, int colour) {
    fl_ovalf(x, y, d, d, static_cast<unsigned>(colour));
}
