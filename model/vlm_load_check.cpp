/*
 * Checks a chart the reader has just built. A model kind or a transition end out of range refuses
 * the chart with one returned line. Otherwise, action indices outside the action table are dropped
 * and run indices outside the module table become no_run, with one warning each. Every message
 * shows a number through vlm_numbers_read::text, so the user sees what the file wrote rather than
 * a clamped int. All refusals are decided before any repair, so only a chart that will be used is
 * changed.
 */
#include "vlm_load_check.h"

#include <ostream>
#include <sstream>

#include "chart_kinds.h"
#include "vlm_norm.h"

namespace {

bool inside(int i, int n) { return i >= 0 && i < n; }

// The action list without the indices outside the table, one warning each;
// the k-th action is field first_field + k of the element.
std::list<int> valid_actions(const std::list<int>& actions, int nb_actions, const char* element,
                             int index, const vlm_numbers_read& numbers, int first_field,
                             std::ostream& warnings) {
    std::list<int> kept;
    // The field counter advances for kept and dropped actions alike, so the k-th action is always
    // looked up as field first_field + k.
    int field = first_field;
    for (int a : actions) {
        if (inside(a, nb_actions)) {
            kept.push_back(a);
        } else {
            // The first letter of the element name picks the key kind: "state" gives 'S',
            // "transition" gives 'T'.
            warnings << "warning: " << element << ' ' << index << ": action "
                     << numbers.text(*element == 's' ? 'S' : 'T', index, field, a)
                     << " outside the action table (" << nb_actions << " actions), dropped"
                     << std::endl;
        }
        ++field;
    }
    return kept;
}

}  // namespace

String vlm_numbers_read::text(char kind, int index, int field, int value) const {
    // The key is (kind, index, field); with no kept text, the clamped value is shown in decimal
    // instead.
    const auto it = fields.find(std::make_tuple(kind, index, field));
    return it != fields.end() ? it->second : std::to_string(value);
}

String vlm_check_chart(vlm_tpen_fichier& chart, const vlm_numbers_read& numbers,
                       std::ostream& warnings) {
    std::ostringstream refusal;
    if (chart.modele < velmor::model_none || chart.modele > velmor::model_synccharts) {
        refusal << "header: model number " << numbers.model << " outside -1 .. 2";
        return refusal.str();
    }
    const int nb_etats = chart.nbr_etats();
    for (int j = 0; j < chart.nbr_transitions(); ++j) {
        const vlm_tpen_transition& t = chart.table_transitions[j];
        const int source = t.mon_ident_etat_amont();
        const int target = t.mon_ident_etat_aval();
        const char* which_end = nullptr;
        String value;
        // A no_state source or target marks an initial end and is allowed. The source is tested
        // first, so a transition with two bad ends reports only its source (field 0).
        if (source != velmor::no_state && !inside(source, nb_etats)) {
            which_end = "source";
            value = numbers.text('T', j, 0, source);
        } else if (target != velmor::no_state && !inside(target, nb_etats)) {
            which_end = "target";
            value = numbers.text('T', j, 1, target);
        }
        if (which_end) {
            refusal << "transition " << j << ": " << which_end << ' ' << value << " outside -1 .. "
                    << nb_etats - 1;
            return refusal.str();
        }
    }

    const int nb_actions = chart.nbr_actions();
    const int nb_progs = chart.nbr_progs_externes();
    for (int i = 0; i < nb_etats; ++i) {
        vlm_tpen_etat& e = chart.table_etats[i];
        const std::list<int> before = e.mes_actions();
        const std::list<int> kept =
            valid_actions(before, nb_actions, "state", i, numbers, 1, warnings);
        // The kept list is a subsequence of the original, so equal sizes mean nothing was dropped
        // and the list is left alone.
        if (kept.size() != before.size()) {
            e.efface_actions();
            for (int a : kept) e.add_action(a);
        }
        const int run = e.mon_ident_run();
        if (run != velmor::no_run && !inside(run, nb_progs)) {
            warnings << "warning: state " << i << ": run " << numbers.text('S', i, 0, run)
                     << " outside the external-module table (" << nb_progs << " modules), set to -1"
                     << std::endl;
            e.change_ident_run(velmor::no_run);
        }
    }
    for (int j = 0; j < chart.nbr_transitions(); ++j) {
        vlm_tpen_transition& t = chart.table_transitions[j];
        const std::list<int> before = t.mes_actions();
        // Transition actions start at field 2, after field 0 for the source and field 1 for the
        // target.
        const std::list<int> kept =
            valid_actions(before, nb_actions, "transition", j, numbers, 2, warnings);
        if (kept.size() != before.size()) t.modif_actions(kept);
    }
    return String();
}
