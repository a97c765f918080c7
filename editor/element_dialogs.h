// The state and transition dialogs in the form the mouse editing opens
// them (editor_user's edit_state and edit_transition): the element's
// copy is edited in place and 1 is returned for OK, 0 for Cancel.
#pragma once

class Fl_Window;
class visusynccharts;
class vlm_tpen_etat;
class vlm_tpen_transition;

namespace velmor {

int open_star_dialog(Fl_Window* parent, visusynccharts& view, vlm_tpen_etat& state);
int open_trans_dialog(Fl_Window* parent, visusynccharts& view, vlm_tpen_transition& transition);

}  // namespace velmor
