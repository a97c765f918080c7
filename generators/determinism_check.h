// The determinism check within the limits of its decision diagrams: a
// chart whose conditions would need more nodes or variables than the node
// keys hold, or more memory than the check's budget, stops the check
// cleanly instead of ending the program. Everything the check built is
// freed before it returns, so the caller goes on as if it had not run.
#pragma once

#include <cstddef>

#include "Stringpp.h"
#include "determinism_report.h"

class vlm_tpen_fichier;

namespace velmor {

// The memory a check may hold: its decision-diagram nodes with their
// support sets and table entries, its prime-implicant trees and the lists
// of its covers (bdd_limits.h).
inline constexpr std::size_t determinism_memory_budget = std::size_t{512} << 20;

struct determinism_outcome {
    int result;                    // 1 when the check found nothing to report, else 0
    determinism::check_stop stop;  // none, or why it stopped (result 0, report empty)
};

// The check of vlm_tpen_fichier::test_determinisme, which writes the
// report of a stopped check as too_large and the reason on two lines.
determinism_outcome check_determinism(const vlm_tpen_fichier& chart, String& report);

}  // namespace velmor
