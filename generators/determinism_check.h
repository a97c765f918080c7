// The determinism check within the limits of its decision diagrams: a
// chart whose conditions would need more nodes or variables than the node
// keys hold, a cover of more products than the covers hold, or more memory
// than the check's budget, stops the check cleanly instead of ending the
// program; so does a poll that asks it to stop. Everything the check built
// is freed before it returns, so the caller goes on as if it had not run.
#pragma once

#include <cstddef>
#include <functional>

#include "Stringpp.h"
#include "determinism_report.h"

class vlm_tpen_fichier;

namespace velmor {

// The memory a check may hold: its decision-diagram nodes with their
// support sets and table entries, its prime-implicant trees, the lists of
// its covers and their texts (bdd_limits.h), its report and what the
// "Messages" window takes to show it (report_lines.h).
inline constexpr std::size_t determinism_memory_budget = std::size_t{512} << 20;

struct determinism_outcome {
    int result;                    // 1 when the check found nothing to report, else 0
    determinism::check_stop stop;  // none, or why it stopped (result 0, report empty)
};

// The check of vlm_tpen_fichier::test_determinisme, which writes the
// report of a stopped check as too_large and the reason on two lines.
// `poll`, when given, is called every few thousand steps of the check (a
// step: a node made or looked up, a comparison of two products, a product
// written); its true stops the check (stop `stopped`).
determinism_outcome check_determinism(const vlm_tpen_fichier& chart, String& report,
                                      const std::function<bool()>& poll = {});

}  // namespace velmor
