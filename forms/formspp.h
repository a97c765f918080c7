// String-based wrappers over the toolkit's Forms interface, the message and
// input boxes, and the modal "Messages" report window.
//
// Every text handed to a box or a label is shown literally: '%' is passed
// through a "%s" format and '@' (the toolkit's symbol prefix) is doubled.
// The message, alert, question and input boxes show what of their text
// fits the screen (box_text.h); their callers keep the whole text.
// No wrapper checks its widget argument. The boxes must only be reached when
// a display can be opened (see message_box_sink.h for the batch road).
#pragma once

#include <FL/forms.H>

#include "Stringpp.h"

// ---- wrappers the windows and dialogs call ----

// Sets the input's text.
void fl_set_Sinput(Fl_Widget* input, const String& text);
// Appends the text as a new last line of the browser, cut to what a
// browser line can show (browser_line, forms_text.h).
void fl_add_browser_Sline(Fl_Widget* browser, const String& text);
// Sets the widget's label to a copy of the text, cut to its first n
// characters when 0 <= n < length.
void fl_set_object_Slabel(Fl_Widget* widget, const String& text, int n);
// The toolkit's modal message box; returns once it is dismissed.
void fl_show_Smessages(const String& text);
// The toolkit's input box; the confirmed text, or "" when cancelled.
String fl_show_Sinput(const String& question, const String& default_text);
// The modal "Messages" window: the text one line per browser line, a "save"
// button writing the whole text to a chosen file, "Quit". `width` counts
// characters of 6 pixels.
void fl_show_Sbigmessages(const String& text, int width);

// ---- further Forms-style operations ----

// A Forms text widget with its label aligned left; the label is the
// widget's own copy of the text.
Fl_Widget* fl_add_Stext(Fl_Boxtype type, int x, int y, int w, int h, const String& text);
// Replaces the text of the browser's 1-based line, cut as
// fl_add_browser_Sline cuts it.
void fl_replace_browser_Sline(Fl_Widget* browser, int line, const String& text);
// Draws the text in the box with that font, size, colour and alignment,
// symbols on (a symbol the toolkit does not know is drawn as written,
// symbol_text.h); no clipping of its own.
void fl_drw_String(unsigned align, int x, int y, int w, int h, unsigned colour, int size, int face,
                   const String& text);
// Input boxes reading a number; the default when cancelled. A confirmed text
// that does not begin with a number gives the default too.
double fl_show_double(const char* question, double default_value);
double fl_show_double(const String& question, double default_value);
int fl_show_int(const char* question, int default_value);
// Yes/no question: 1 for yes, 0 for no (the int is not used).
int fl_show_Squestion(const String& text, int unused);
// The toolkit's alert box with the text.
void fl_show_Salert(const String& text);

// Drawing with the clipping the toolkit has at the time.
// (One by-value form: a second form by reference would make every call with
// a named colour ambiguous.)
void fl_line(int x1, int y1, int x2, int y2, unsigned colour);
// Filled rectangle with a black outline.
void fl_rectbound(int x, int y, int w, int h, int colour);
void fl_rectbound(int& x, int& y, int& w, int& h, unsigned& colour);
// Filled ellipse in the box.
void fl_ovalf(int x, int y, int w, int h, unsigned colour);
void fl_ovalf(int x, int y, int w, int h, int colour);
// Filled circle of diameter d whose bounding square starts at x, y.
void fl_circf(int x, int y, int d, unsigned colour);
void fl_circf(int x, int y, int d, int colour);
