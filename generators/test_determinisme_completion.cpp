// Determinism check with completion: instead of reporting an incomplete
// state, append a self-loop whose condition is exactly the uncovered part.
// Priorities come from the "<n>" prefix of each condition.
#include <algorithm>
#include <iostream>
#include <vector>

#include "bddpp.h"
#include "vlm_norm.h"

namespace {

// A parsed condition with the priority that Parse_expression returned for it.
struct prefixed_condition {
    bdd function;
    int priority;
};

// The same variables as the determinism check: inputs, locals, pres.
void declare_condition_variables(bddpp_manager& m, vlm_tpen_fichier const& chart)
{
    for (vlm_declaration_variables const& v : chart.table_inputs) m.New_var_last(v.nom());
    for (vlm_declaration_variables const& v : chart.table_locals) m.New_var_last(v.nom());
    for (vlm_declaration_pres const& p : chart.table_pres) m.New_var_last(p.prename());
}

// Rank 0 (no prefix) masks nothing and is masked by nothing; a smaller
// positive rank masks a larger one; other (-1) ranks after all.
std::vector<bdd> masked_conditions(bddpp_manager& m, std::vector<prefixed_condition> const& kept)
{
    // Example: priorities {0, 2, 5, -1} give highest 5 and ranks {0, 2, 5, 6}. Rank 5 is masked by
    // rank 2, and rank 6 by ranks 2 and 5. Rank 0 neither masks nor is masked. Equal ranks never
    // mask each other, so their overlaps stay and are reported.
    int highest = 0;
    for (auto const& k : kept) highest = std::max(highest, k.priority);
    std::vector<int> ranks;
    for (auto const& k : kept) ranks.push_back(k.priority == -1 ? highest + 1 : k.priority);
    std::vector<bdd> effective;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        bdd e = kept[k].function;
        for (std::size_t q = 0; q < kept.size(); ++q)
            if (q != k && ranks[q] > 0 && ranks[q] < ranks[k])
                e = m.Bdd_and(e, m.Bdd_not(kept[q].function));
        effective.push_back(e);
    }
    return effective;
}

}  // namespace

// Returns 0 after any parse error or overlap, and 1 otherwise. A missing coverage is not counted
// as a failure; it is filled by a self-loop.
int vlm_tpen_fichier::test_determinisme_avec_auto_completion()
{
    int result = 1;
    // An undefined model skips every check and still returns 1.
    if (mon_modele() == -1) return result;
    bddpp_manager m;
    declare_condition_variables(m, *this);
    for (int j = 0; j < nbr_etats(); ++j) {
        std::vector<prefixed_condition> kept;
        // Every transition is scanned once per state, so the cost is states times transitions.
        for (int t = 0; t < nbr_transitions(); ++t) {
            vlm_tpen_transition const& transition = table_transitions[t];
            if (transition.mon_ident_etat_amont() != j) continue;
            String const text = transition.ma_receptivite();
            // priority starts at 0, the rank that masked_conditions treats as having no priority.
            int priority = 0, error = 0;
            bdd f = m.Parse_expression(text, &priority, &error);
            // A transition that fails to parse is left out of coverage, so the inputs it would
            // take fall to the completing self-loop.
            if (error != 0) {
                std::cerr << "PARSING ERROR about transition :" << text << std::endl;
                result = 0;
                continue;
            }
            kept.push_back({f, priority});
        }
        if (kept.empty()) continue;
        std::vector<bdd> const e = masked_conditions(m, kept);
        bdd covered = m.Bdd_zero();
        for (bdd const& ek : e) covered = m.Bdd_or(covered, ek);
        // The self-loop takes exactly the complement of what the masked conditions cover. It is
        // appended after state j's scan, so j's overlap test never sees it. Later states skip it
        // because its source is j.
        if (!m.Bdd_is_one_tautologic(covered)) {
            vlm_tpen_transition loop(j, j, 0.0, 0.0);
            loop.modif_receptivite(
                m.Print_sop_to_String(" or ", " and ", "not ", "", m.Bdd_not(covered), 0));
            add_fin_transition(loop);
        }
        String const label = table_etats[j].mon_nom();
        for (std::size_t k = 0; k < e.size(); ++k) {
            for (std::size_t q = k + 1; q < e.size(); ++q) {
                bdd const both = m.Bdd_and(e[k], e[q]);
                // Two masked conditions that can both hold give one report to std::cerr, once for
                // each such pair.
                if (m.Bdd_is_zero_tautologic(both)) continue;
                std::cerr << "ERROR: in state " << label << " :" << std::endl
                          << "  several behaviors possible when "
                          << m.Print_sop_to_String(" or ", " and ", "not ", "", both, 2) << std::endl
                          << std::endl;
                result = 0;
            }
        }
    }
    return result;
}
