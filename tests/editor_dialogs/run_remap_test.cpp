// The states' runs after the external-module table is replaced.
#include <gtest/gtest.h>

#include "run_remap.h"
#include "vlm_norm.h"

using namespace velmor;

namespace {

// The name serves as both module and file name, with empty interfaces, so two calls differ only by
// name or path.
vlm_declaration_progs module(const String& name, const String& path = ".") {
    return vlm_declaration_progs(path, name, name, {}, {}, {});
}

// run_map gives, for each old index, the new index of the last equal entry, or no_run. For {P,Q,R}
// to {R,P}: P is at 1, Q is gone and R is at 0.
TEST(RunRemap, MapsEachOldModuleToItsLastEqualNewOne) {
    const auto P = module("P"), Q = module("Q"), R = module("R");
    struct Case {
        const char* what;
        std::vector<vlm_declaration_progs> old_table, new_table;
        std::vector<int> map;
    };
    for (const Case& c :
         std::vector<Case>{{"reordered and dropped", {P, Q, R}, {R, P}, {1, no_run, 0}},
                           {"two equal new entries", {P}, {P, Q, P}, {2}},
                           {"another path is another module", {P}, {module("P", "lib")}, {no_run}},
                           {"emptied", {P, Q}, {}, {no_run, no_run}},
                           {"from nothing", {}, {P}, {}}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run_map(c.old_table, c.new_table), c.map);
    }
}

TEST(RunRemap, StatesFollowTheirModulesAndUnknownRunsBecomeNoRun) {
    vlm_tpen_fichier chart;
    chart.def_modele(velmor::model_synccharts);
    const auto P = module("P"), Q = module("Q"), R = module("R");
    // Runs 7 and -5 lie outside the old table, and no_run stays no_run. Runs 0, 1 and 2 follow P,
    // Q and R to 1, no_run and 0.
    const std::vector<int> runs{0, 1, 2, no_run, 7, -5};
    for (int r : runs) {
        vlm_tpen_etat state;
        state.change_ident_run(r);
        chart.add_fin_etat(state);
    }
    const std::vector<vlm_declaration_progs> old_table{P, Q, R};
    // The new table must already be in the chart, because remap_runs receives only the old one.
    chart.table_progs_externes = {R, P};
    remap_runs(chart, old_table);
    std::vector<int> after;
    for (const auto& s : chart.table_etats) after.push_back(s.mon_ident_run());
    EXPECT_EQ(after, (std::vector<int>{1, no_run, 0, no_run, no_run, no_run}));
}

}  // namespace
