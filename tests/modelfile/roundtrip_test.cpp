// Property: every chart the writer accepts reads back equal in everything
// the file keeps, and writing the read chart gives the same bytes.
#include <gtest/gtest.h>

#include <cmath>

#include "modelfile_helpers.h"
#include "random_chart.h"
#include "vlm_writer_check.h"

namespace {

// The file keeps six significant digits, or nine decimals for tiny values.
void proche(double lu, double ecrit, const char* quoi) {
    EXPECT_NEAR(lu, ecrit, std::fabs(ecrit) * 5e-6 + 1e-9) << quoi;
}

void memes_points(const std::list<double>& lu, const std::list<double>& ecrit) {
    ASSERT_EQ(lu.size(), ecrit.size());
    for (auto a = lu.begin(), b = ecrit.begin(); a != lu.end(); ++a, ++b) proche(*a, *b, "point");
}

void memes_charts(const vlm_tpen_fichier& lu, const vlm_tpen_fichier& c) {
    EXPECT_EQ(lu.modele, c.modele);
    EXPECT_EQ(lu.table_types, c.table_types);
    EXPECT_EQ(lu.table_inputs, c.table_inputs);
    EXPECT_EQ(lu.table_sensors, c.table_sensors);
    EXPECT_EQ(lu.table_outputs, c.table_outputs);
    EXPECT_EQ(lu.table_locals, c.table_locals);
    EXPECT_EQ(lu.table_variables, c.table_variables);
    ASSERT_EQ(lu.nbr_progs_externes(), c.nbr_progs_externes());
    for (int i = 0; i < c.nbr_progs_externes(); ++i) {
        const auto& a = lu.table_progs_externes[i];
        const auto& b = c.table_progs_externes[i];
        EXPECT_TRUE(a == b);
        EXPECT_EQ(a.my_inputs_list(), b.my_inputs_list());
        EXPECT_EQ(a.my_outputs_list(), b.my_outputs_list());
    }
    EXPECT_TRUE(lu.table_fonctions == c.table_fonctions);
    EXPECT_EQ(lu.table_constantes, c.table_constantes);
    EXPECT_EQ(lu.table_pres, c.table_pres);
    EXPECT_EQ(lu.table_actions, c.table_actions);
    ASSERT_EQ(lu.nbr_etats(), c.nbr_etats());
    for (int i = 0; i < c.nbr_etats(); ++i) {
        const vlm_tpen_etat& a = lu.table_etats[i];
        const vlm_tpen_etat& b = c.table_etats[i];
        EXPECT_EQ(a.mon_type(), b.mon_type());
        EXPECT_EQ(a.mon_nom(), b.mon_nom());
        proche(a.ma_posx(), b.ma_posx(), "x");
        proche(a.ma_posy(), b.ma_posy(), "y");
        EXPECT_EQ(a.mon_ident_run(), b.mon_ident_run());
        EXPECT_EQ(a.mes_renomages_param_run(),
                  b.mon_ident_run() == velmor::no_run ? "" : b.mes_renomages_param_run());
        EXPECT_EQ(a.mes_actions(), b.mes_actions());
    }
    ASSERT_EQ(lu.nbr_transitions(), c.nbr_transitions());
    for (int j = 0; j < c.nbr_transitions(); ++j) {
        const vlm_tpen_transition& a = lu.table_transitions[j];
        const vlm_tpen_transition& b = c.table_transitions[j];
        EXPECT_EQ(a.mon_ident_etat_amont(), b.mon_ident_etat_amont());
        EXPECT_EQ(a.mon_ident_etat_aval(), b.mon_ident_etat_aval());
        EXPECT_EQ(a.mon_type_trans(), c.modele >= 2 ? b.mon_type_trans() : 0);
        memes_points(a.liste_positions(), b.liste_positions());
        proche(a.posx_receptivite(), b.posx_receptivite(), "label x");
        proche(a.posy_receptivite(), b.posy_receptivite(), "label y");
        EXPECT_EQ(a.ma_priorite(), b.ma_priorite());
        EXPECT_EQ(a.ma_receptivite(), b.ma_receptivite());
        EXPECT_EQ(a.mes_actions(), b.mes_actions());
    }
}

TEST(VlmRoundTrip, WriteReadWriteKeepsChartAndBytes) {
    int acceptes = 0;
    const int essais = 400;
    for (uint32_t seed = 1; seed <= essais; ++seed) {
        SCOPED_TRACE(seed);
        std::unique_ptr<vlm_tpen_fichier> c = random_chart(seed, RandomChartShape{});
        const String module = c->mon_nom_module();
        if (!vlm_write_problem(*c, module).empty()) continue;
        ++acceptes;
        const std::string premier = ecris(*c, module);
        Lecture l = lis(premier);
        ASSERT_TRUE(l.chart) << l.err << "\n" << premier;
        EXPECT_EQ(l.err, "");
        EXPECT_EQ(l.chart->nom_module, module);
        memes_charts(*l.chart, *c);
        EXPECT_EQ(ecris(*l.chart, module), premier);
        if (HasFailure()) break;
    }
    // The generator's rare faults must not hide the property.
    EXPECT_GT(acceptes, essais * 3 / 4);
}

TEST(VlmRoundTrip, GeneratorFaultsAreRefused) {
    int refuses = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed)
        refuses += !vlm_write_problem(*random_chart(seed, RandomChartShape{}), "m").empty();
    EXPECT_GT(refuses, 0);
}

}  // namespace
