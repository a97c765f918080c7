// Charts whose determinism check is long or large, though small to draw:
//   - the parity chart: a Basic Automaton of three states whose two
//     transitions from s0 both read x0 xor x1 xor ... xor xn-1; the cover
//     of its conflict holds 2^(n-1) products of n letters, and enumerating
//     them compares each with every earlier one;
//   - the long-label chart: a state whose label has `letters` letters and
//     `transitions` transitions from it to a second state, all on input a;
//     each of its overlapping pairs quotes the label in the report.
#pragma once

#include <memory>

#include "vlm_norm.h"

namespace velmor_test {

String parity_condition(int inputs);
// Module "parity": s0 (initial) leaves for s1 and for s2 on the condition.
std::unique_ptr<vlm_tpen_fichier> parity_chart(int inputs);

// Module "labelled": the state of the long label is s0 (initial), the
// other one "s1".
std::unique_ptr<vlm_tpen_fichier> long_label_chart(int letters, int transitions);

}  // namespace velmor_test
