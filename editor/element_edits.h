// The Edit-mode press on a state or a transition: its dialog on a copy,
// and on OK the element replaced in the chart. The mouse editing calls
// these; the caller redraws.
#pragma once

#include <FL/forms.H>

class vlm_tpen_fichier;

namespace velmor {

// State i: on OK the state is replaced, its self-loops spread around it
// again and the actions nothing refers to any more dropped. 1 when the
// state was replaced; 0 when cancelled, closed or i is not a state.
int edit_star(vlm_tpen_fichier& chart, Fl_Window* parent, int i);
// Transition t: on OK the transition is replaced and the unused actions
// dropped. 1 when replaced; 0 when cancelled, closed or t is not one.
int edit_transition(vlm_tpen_fichier& chart, Fl_Window* parent, int t);

}  // namespace velmor
