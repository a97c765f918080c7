// Keeps each state's run on its module when the external-module table is
// replaced by its dialog.
#pragma once

#include <vector>

#include "vlm_declarations.h"

class vlm_tpen_fichier;

namespace velmor {

// Entry i: the index of the last new module equal to old module i (same
// path, file and module name), or no_run when none is.
std::vector<int> run_map(const std::vector<vlm_declaration_progs>& old_table,
                         const std::vector<vlm_declaration_progs>& new_table);

// Points every state's run, an index into `old_table`, at the equal module
// of the chart's new table; a run outside the old table becomes no run.
void remap_runs(vlm_tpen_fichier& chart, const std::vector<vlm_declaration_progs>& old_table);

}  // namespace velmor
