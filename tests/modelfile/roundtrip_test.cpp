// Property: every chart the writer accepts reads back equal in everything
// the file keeps, and writing the chart read back gives the same bytes.
#include <gtest/gtest.h>

#include <cmath>

#include "modelfile_helpers.h"
#include "random_chart.h"
#include "vlm_writer_check.h"

namespace {

// The file keeps six significant digits, or nine decimals for tiny values.
void close_to(double read_back, double written, const char* what) {
    // The tolerance is relative with a tiny absolute floor: for 1234567 it is about 6.17, enough
    // for the writer's 1234570, and near zero the 1e-9 covers values rounded to nine decimals.
    EXPECT_NEAR(read_back, written, std::fabs(written) * 5e-6 + 1e-9) << what;
}

// The lengths must match before the pairwise walk, because the loop advances both iterators
// together.
void same_points(const std::list<double>& read_back, const std::list<double>& written) {
    ASSERT_EQ(read_back.size(), written.size());
    for (auto a = read_back.begin(), b = written.begin(); a != read_back.end(); ++a, ++b)
        close_to(*a, *b, "point");
}

void same_charts(const vlm_tpen_fichier& read_back, const vlm_tpen_fichier& c) {
    EXPECT_EQ(read_back.modele, c.modele);
    EXPECT_EQ(read_back.table_types, c.table_types);
    EXPECT_EQ(read_back.table_inputs, c.table_inputs);
    EXPECT_EQ(read_back.table_sensors, c.table_sensors);
    EXPECT_EQ(read_back.table_outputs, c.table_outputs);
    EXPECT_EQ(read_back.table_locals, c.table_locals);
    EXPECT_EQ(read_back.table_variables, c.table_variables);
    // ASSERT rather than EXPECT, so the index loop below never reads past the shorter table.
    ASSERT_EQ(read_back.nbr_progs_externes(), c.nbr_progs_externes());
    for (int i = 0; i < c.nbr_progs_externes(); ++i) {
        const auto& a = read_back.table_progs_externes[i];
        const auto& b = c.table_progs_externes[i];
        EXPECT_TRUE(a == b);
        EXPECT_EQ(a.my_inputs_list(), b.my_inputs_list());
        EXPECT_EQ(a.my_outputs_list(), b.my_outputs_list());
    }
    EXPECT_TRUE(read_back.table_fonctions == c.table_fonctions);
    EXPECT_EQ(read_back.table_constantes, c.table_constantes);
    EXPECT_EQ(read_back.table_pres, c.table_pres);
    EXPECT_EQ(read_back.table_actions, c.table_actions);
    ASSERT_EQ(read_back.nbr_etats(), c.nbr_etats());
    for (int i = 0; i < c.nbr_etats(); ++i) {
        const vlm_tpen_etat& a = read_back.table_etats[i];
        const vlm_tpen_etat& b = c.table_etats[i];
        EXPECT_EQ(a.mon_type(), b.mon_type());
        EXPECT_EQ(a.mon_nom(), b.mon_nom());
        close_to(a.ma_posx(), b.ma_posx(), "x");
        close_to(a.ma_posy(), b.ma_posy(), "y");
        EXPECT_EQ(a.mon_ident_run(), b.mon_ident_run());
        // The renaming is expected back only when the state has a run, because the writer leaves
        // it out for no_run.
        EXPECT_EQ(a.mes_renomages_param_run(),
                  b.mon_ident_run() == velmor::no_run ? "" : b.mes_renomages_param_run());
        EXPECT_EQ(a.mes_actions(), b.mes_actions());
    }
    ASSERT_EQ(read_back.nbr_transitions(), c.nbr_transitions());
    for (int j = 0; j < c.nbr_transitions(); ++j) {
        const vlm_tpen_transition& a = read_back.table_transitions[j];
        const vlm_tpen_transition& b = c.table_transitions[j];
        EXPECT_EQ(a.mon_ident_etat_amont(), b.mon_ident_etat_amont());
        EXPECT_EQ(a.mon_ident_etat_aval(), b.mon_ident_etat_aval());
        // Transition kinds come back only from model 2 up; below that the writer omits them and
        // the reader gives 0.
        EXPECT_EQ(a.mon_type_trans(), c.modele >= 2 ? b.mon_type_trans() : 0);
        same_points(a.liste_positions(), b.liste_positions());
        close_to(a.posx_receptivite(), b.posx_receptivite(), "label x");
        close_to(a.posy_receptivite(), b.posy_receptivite(), "label y");
        EXPECT_EQ(a.ma_priorite(), b.ma_priorite());
        EXPECT_EQ(a.ma_receptivite(), b.ma_receptivite());
        EXPECT_EQ(a.mes_actions(), b.mes_actions());
    }
}

TEST(VlmRoundTrip, WriteReadWriteKeepsChartAndBytes) {
    // accepted counts the charts that were written and checked; the final check needs more than
    // 300 of the 400 seeds.
    int accepted = 0;
    const int tries = 400;
    for (uint32_t seed = 1; seed <= tries; ++seed) {
        SCOPED_TRACE(seed);
        std::unique_ptr<vlm_tpen_fichier> c = random_chart(seed, RandomChartShape{});
        const String module = c->mon_nom_module();
        // Charts the writer check refuses are skipped, so the property covers only accepted ones.
        if (!vlm_write_problem(*c, module).empty()) continue;
        ++accepted;
        const std::string first = chart_text(*c, module);
        Reading l = read_chart(first);
        // On refusal the error text and the written file are printed to show why.
        ASSERT_TRUE(l.chart) << l.err << "\n" << first;
        EXPECT_EQ(l.err, "");
        EXPECT_EQ(l.chart->nom_module, module);
        same_charts(*l.chart, *c);
        // Writing the read-back chart must give the very same bytes, so the rounding done by the
        // first write is stable.
        EXPECT_EQ(chart_text(*l.chart, module), first);
        // Stops at the first failing seed so one fault is not reported again for hundreds of
        // seeds.
        if (HasFailure()) break;
    }
    // The generator's rare faults must not hide the property.
    EXPECT_GT(accepted, tries * 3 / 4);
}

TEST(VlmRoundTrip, GeneratorFaultsAreRefused) {
    // This makes the skip above observable: across these 400 seeds the generator must produce at
    // least one chart that the check refuses.
    int refused = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed)
        refused += !vlm_write_problem(*random_chart(seed, RandomChartShape{}), "m").empty();
    EXPECT_GT(refused, 0);
}

}  // namespace
