/*
 * Opens the state or transition form on a chart element picked by index. On OK it writes the
 * result into the chart and then drops the actions nothing refers to any more. An index outside
 * the chart answers 0 before any form opens.
 */
#include "element_edits.h"

#include "ofd_star_form.h"
#include "ofd_trans_form.h"
#include "vlm_norm.h"

namespace velmor {

int edit_star(vlm_tpen_fichier& chart, Fl_Window* parent, int i) {
    if (i < 0 || i >= chart.nbr_etats()) return 0;
    OFD_star_form dialog(parent, chart.table_etats[static_cast<size_t>(i)]);
    if (dialog.activation(chart) != 1) return 0;
    // The copy keeps the transition lists, so it replaces the state whole.
    chart.table_etats[static_cast<size_t>(i)] = dialog.value();
    chart.homogenise_boucles_etat(i);
    chart.internal_raj_actions();
    return 1;
}

int edit_transition(vlm_tpen_fichier& chart, Fl_Window* parent, int t) {
    if (t < 0 || t >= chart.nbr_transitions()) return 0;
    // A copy, so the form and its activation work on a snapshot, and the chart's entry stays as it
    // was until OK.
    const vlm_tpen_transition in_chart = chart.table_transitions[static_cast<size_t>(t)];
    OFD_trans_form dialog(parent, in_chart, chart.mon_modele());
    if (dialog.activation(chart, in_chart) != 1) return 0;
    chart.replace_transition(t, dialog.value());
    chart.internal_raj_actions();
    return 1;
}

}  // namespace velmor
