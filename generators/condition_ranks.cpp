/*
 * Holds the decision-diagram steps both determinism checks share: variables declared in a fixed
 * order, each condition masked by those ranking before it, and their union. Each function works on
 * the caller's manager, so declare_condition_variables must run before conditions are parsed.
 */
#include "condition_ranks.h"

#include <algorithm>

#include "bdd_scratch.h"
#include "chart_kinds.h"
#include "vlm_norm.h"

namespace velmor {

void declare_condition_variables(bddpp_manager& m, const vlm_tpen_fichier& chart) {
    for (const vlm_declaration_variables& v : chart.table_inputs) m.New_var_last(v.nom());
    for (const vlm_declaration_variables& v : chart.table_locals) m.New_var_last(v.nom());
    for (const vlm_declaration_pres& p : chart.table_pres) m.New_var_last(p.prename());
}

std::vector<bdd> masked_conditions(bddpp_manager& m, const std::vector<ranked_condition>& kept,
                                   bool zero_masks) {
    int highest = 0;
    for (const ranked_condition& k : kept) highest = std::max(highest, k.priority);
    std::vector<int> ranks;
    for (const ranked_condition& k : kept)
        ranks.push_back(k.priority == velmor::priority_default ? highest + 1 : k.priority);
    std::vector<bdd> effective;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        bdd e = kept[k].function;
        for (std::size_t q = 0; q < kept.size(); ++q)
            if (q != k && (zero_masks || ranks[q] > 0) && ranks[q] < ranks[k])
                e = m.Bdd_and(e, m.Bdd_not(kept[q].function));
        effective.push_back(e);
    }
    return effective;
}

bdd union_of(bddpp_manager& m, const std::vector<bdd>& e) {
    bdd any = m.Bdd_zero();
    for (const bdd& ek : e) any = m.Bdd_or(any, ek);
    return any;
}

String product_text(bddpp_manager& m, const bdd& f) {
    // Only the text is kept: the cover's functions go with it.
    bdd_scratch cover(m);
    return m.Print_sop_to_String(" or ", " and ", "not ", "", f, 2);
}

}  // namespace velmor
