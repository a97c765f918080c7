// The Esterel block of one state, given the chart's transition index.
#pragma once

#include <iosfwd>

#include "Stringpp.h"
#include "chart_index.h"

class vlm_tpen_fichier;
class vlm_tpen_transition;

namespace velmor {

// One "emit" line per action of the transition, in its order.
void put_action_emits(std::ostream& os, const vlm_tpen_fichier& chart,
                      const vlm_tpen_transition& transition);

void put_strl5_star(std::ostream& os, const vlm_tpen_fichier& chart, const chart_index& index,
                    int s, int j, const String& module_name);

}  // namespace velmor
