// The declaration commands of the I/O and Types menus: each runs its table
// dialog on the chart and, on OK, replaces the table with the dialog's
// records. The chart view's commands (inputs_handling() ...) call these
// with the view and its window.
#pragma once

#include <FL/forms.H>

class vlm_tpen_fichier;

namespace velmor {

// Each returns 1 when the table was replaced, 0 when the dialog was
// cancelled or closed (nothing changes).
int inputs_handling(vlm_tpen_fichier& chart, Fl_Window* parent);
int outputs_handling(vlm_tpen_fichier& chart, Fl_Window* parent);
int locals_handling(vlm_tpen_fichier& chart, Fl_Window* parent);
int variables_handling(vlm_tpen_fichier& chart, Fl_Window* parent);
int sensors_handling(vlm_tpen_fichier& chart, Fl_Window* parent);
// Also points the states' runs at the same modules in the new table.
int progs_handling(vlm_tpen_fichier& chart, Fl_Window* parent);
int functions_handling(vlm_tpen_fichier& chart, Fl_Window* parent);
int constants_handling(vlm_tpen_fichier& chart, Fl_Window* parent);
int pres_handling(vlm_tpen_fichier& chart, Fl_Window* parent);
int types_handling(vlm_tpen_fichier& chart, Fl_Window* parent);

}  // namespace velmor
