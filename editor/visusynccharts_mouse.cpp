// Mouse editing: the highlight follows the pointer; presses, releases and
// drags edit the chart in the current mode.
#include "visusynccharts.h"

void visusynccharts::motion(int x, int y) {
    if (mon_modele() == -1) return;
    begin_drawing();
    xforms_unhighlight();
    // The last hit wins: a transition over a state over a label.
    for (int t = 0; t < nbr_transitions(); ++t)
        if (cond_trans_xforms_highlight(t, x, y)) {
            highlight_kind = ITEM_LABEL;
            highlight_index = t;
        }
    for (int i = 0; i < nbr_etats(); ++i)
        if (step_xforms_highlight(i, x, y)) {
            highlight_kind = ITEM_STATE;
            highlight_index = i;
        }
    for (int t = 0; t < nbr_transitions(); ++t)
        if (trans_xforms_highlight(t, x, y)) {
            highlight_kind = ITEM_TRANSITION;
            highlight_index = t;
        }
}
