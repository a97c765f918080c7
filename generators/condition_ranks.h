// What the two determinism checks share: the decision-diagram variables of
// a chart's conditions, the masking of each outgoing condition by those that
// rank before it, and the pairs of conditions that can hold together.
#pragma once

#include <vector>

#include "Stringpp.h"
#include "bddpp.h"

class vlm_tpen_fichier;

namespace velmor {

// An outgoing condition that parsed, with its priority (priority_default: Default).
struct ranked_condition {
    bdd function;
    int priority;
};

// One variable per input, local and pre name, in that order; a name
// declared twice stays one variable.
void declare_condition_variables(bddpp_manager& m, const vlm_tpen_fichier& chart);

// Each condition ANDed with the negation of every other that ranks lower:
// the rank is the priority, default ranking after the largest one (at
// least 1); equal ranks do not mask each other. Rank 0 masks every larger
// rank when zero_masks, nothing otherwise.
std::vector<bdd> masked_conditions(bddpp_manager& m, const std::vector<ranked_condition>& kept,
                                   bool zero_masks);

// The constant 0 ORed with every condition in turn.
bdd union_of(bddpp_manager& m, const std::vector<bdd>& e);

// Calls found(e[k] AND e[q]) for every pair k < q, in that order, whose
// conjunction is not the constant 0.
template <class Found>
void for_each_overlap(bddpp_manager& m, const std::vector<bdd>& e, Found found) {
    for (std::size_t k = 0; k < e.size(); ++k)
        for (std::size_t q = k + 1; q < e.size(); ++q) {
            bdd const both = m.Bdd_and(e[k], e[q]);
            if (!m.Bdd_is_zero_tautologic(both)) found(both);
        }
}

// The cover text of the determinism reports (essential primes first); the
// nodes made for it are freed once it is written.
String product_text(bddpp_manager& m, const bdd& f);

}  // namespace velmor
