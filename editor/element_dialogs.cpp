/*
 * Runs the state or transition form over the caller's element; only an activation returning 1
 * copies the form's value back and answers 1, anything else writes back nothing and answers 0.
 */
#include "element_dialogs.h"

#include "ofd_star_form.h"
#include "ofd_trans_form.h"
#include "visusynccharts.h"

namespace velmor {

int open_star_dialog(Fl_Window* parent, visusynccharts& view, vlm_tpen_etat& state) {
    OFD_star_form dialog(parent, state);
    if (dialog.activation(view) != 1) return 0;
    state = dialog.value();
    return 1;
}

int open_trans_dialog(Fl_Window* parent, visusynccharts& view, vlm_tpen_transition& transition) {
    OFD_trans_form dialog(parent, transition, view.mon_modele());
    if (dialog.activation(view, transition) != 1) return 0;
    transition = dialog.value();
    return 1;
}

}  // namespace velmor
