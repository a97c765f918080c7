// Determinism check with completion: instead of reporting an incomplete
// state, append a self-loop whose condition is exactly the uncovered part.
// Priorities come from the "<n>" prefix of each condition.
#include <iostream>
#include <vector>

#include "bddpp.h"
#include "chart_index.h"
#include "chart_kinds.h"
#include "condition_ranks.h"
#include "determinism_report.h"
#include "vlm_norm.h"

int vlm_tpen_fichier::test_determinisme_avec_auto_completion() {
    int result = 1;
    if (mon_modele() == velmor::model_none) return result;
    bddpp_manager m;
    velmor::declare_condition_variables(m, *this);
    // Taken before any self-loop is appended: a loop belongs to a state
    // already done, so no later state would list it anyway.
    const velmor::chart_index index(*this);
    for (int j = 0; j < nbr_etats(); ++j) {
        std::vector<velmor::ranked_condition> kept;
        for (int t : index.leaving[j]) {
            String const text = table_transitions[t].ma_receptivite();
            int priority = 0, error = 0;
            bdd f = m.Parse_expression(text, &priority, &error);
            if (error != 0) {
                std::cerr << velmor::determinism::parse_error_line(text) << std::flush;
                result = 0;
                continue;
            }
            kept.push_back({f, priority});
        }
        if (kept.empty()) continue;
        // A condition without prefix (rank 0) masks nothing and is masked by nothing.
        std::vector<bdd> const e = velmor::masked_conditions(m, kept, false);
        bdd const covered = velmor::union_of(m, e);
        if (!m.Bdd_is_one_tautologic(covered)) {
            vlm_tpen_transition loop(j, j, 0.0, 0.0);
            loop.modif_receptivite(
                m.Print_sop_to_String(" or ", " and ", "not ", "", m.Bdd_not(covered), 0));
            add_fin_transition(loop);
        }
        String const label = table_etats[j].mon_nom();
        velmor::for_each_overlap(m, e, [&](bdd const& both) {
            std::cerr << velmor::determinism::several_finding(label, velmor::product_text(m, both))
                      << std::flush;
            result = 0;
        });
    }
    return result;
}
