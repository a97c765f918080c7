// A chart too large for the decision diagrams: a Basic Automaton of three
// states whose one condition compares n pairs of inputs, declared a0..an-1
// then b0..bn-1:
//   (a0 or ... or an-1) and ((a0 and b0) or ... or (an-1 and bn-1))
// With every a before every b, the diagrams of the condition, and above
// all the prime implicants of its complement, grow exponentially with n.
#pragma once

#include <memory>

#include "vlm_norm.h"

namespace velmor_test {

// The condition over n pairs.
String comparator_condition(int pairs);
// The chart, module "comparator": s0 (initial) leaves for s1 on the
// condition; s1 and s2 have no outgoing transition.
std::unique_ptr<vlm_tpen_fichier> comparator_chart(int pairs);

}  // namespace velmor_test
