// The one way every label of the program reaches the toolkit's drawing:
// the toolkit draws and measures the labels of all widgets, its own
// dialogs' included (the file chooser's menus and choices, the boxes),
// through the functions of their label type. Installed once, before the
// first window, the gate takes the place of the normal label type's, which
// text and symbol labels use: each label is drawn and measured as
// label_text.h makes it, and the toolkit's own functions do the rest. What
// the widget holds (a choice's item, a menu's entry) stays whole.
//
// A second label type, installed with it, draws and measures the labels
// that the user named (folders, files, filters in the file chooser's menus)
// as written (label_text.h's written_label).
#pragma once

#include <FL/Enumerations.H>

namespace velmor {

constexpr Fl_Labeltype written_label_type = FL_FREE_LABELTYPE;

void gate_labels();

}  // namespace velmor
