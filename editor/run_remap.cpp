/*
 * Maps each old external-module index to an equal entry of the new table, then rewrites every
 * state's run through that map.
 */
#include "run_remap.h"

#include "chart_kinds.h"
#include "vlm_norm.h"

namespace velmor {

std::vector<int> run_map(const std::vector<vlm_declaration_progs>& old_table,
                         const std::vector<vlm_declaration_progs>& new_table) {
    std::vector<int> map(old_table.size(), no_run);
    for (size_t i = 0; i < old_table.size(); ++i)
        for (size_t j = 0; j < new_table.size(); ++j)
            if (old_table[i] == new_table[j]) map[i] = static_cast<int>(j);
    return map;
}

void remap_runs(vlm_tpen_fichier& chart, const std::vector<vlm_declaration_progs>& old_table) {
    const std::vector<int> map = run_map(old_table, chart.table_progs_externes);
    for (vlm_tpen_etat& state : chart.table_etats) {
        const int run = state.mon_ident_run();
        // A state without a run keeps no_run.
        if (run == no_run) continue;
        // A file may bring a run outside the table: it designates nothing.
        const bool known = run >= 0 && static_cast<size_t>(run) < map.size();
        // An old module with no equal in the new table keeps map's initial no_run.
        state.change_ident_run(known ? map[static_cast<size_t>(run)] : no_run);
    }
}

}  // namespace velmor
