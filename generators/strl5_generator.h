// Free functions of the Esterel v5 generator.
#pragma once

#include <vector>

#include "Stringpp.h"
#include "vlm_tpen_transition.h"

// The condition rewritten for Esterel: "#" becomes "immediate ", a priority
// prefix "<n>" goes, blanks around go, a text with a boolean operator is
// bracketed, and "1" becomes "tick".
String strl5_recept(const String& condition);

// The transition table that compare_prio reads; sort_transitions_list
// points it at the chart's table just before sorting.
extern const std::vector<vlm_tpen_transition>* table_transitions_prio;

// True when transition a ranks before transition b: priority_none first,
// then 1 to 10 increasing, then priority_default last.
bool compare_prio(int a, int b);
