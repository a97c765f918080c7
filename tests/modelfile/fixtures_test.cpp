// Fixture files of the four layouts and of the loose forms the reader
// accepts, each checked against the chart it must give.
#include <gtest/gtest.h>

#include "modelfile_helpers.h"
#include "scratch_dir.h"

namespace {

using V = vlm_declaration_variables;
using Vs = std::vector<V>;

// Builds an expected declaration from a type and a name. The tests pass an empty type where the
// chart must hold a declaration that has no type, as for the output "done" or the input "a".
V var(const char* type, const char* name) { return V(String(type), String(name)); }

// Loads a copy of the fixture, so that its trace file is written apart.
Loaded load_fixture(const std::string& name) {
    // The directory is named after the fixture, so each fixture gets its own directory. The trace
    // file the load writes as path + ".log" lands there, beside the copy, and not beside the
    // fixture in the source tree.
    ScratchDir d("velmor_fixture_" + name);
    const std::string path = d.file(name);
    // The bytes are copied unchanged, so the loaded text is exactly the fixture's. The round-trip
    // check in the first test relies on that, because it compares the written text against the
    // original fixture.
    write_file(path, read_file(fixture(name)));
    // The load runs while d is still in scope. d's destructor runs only after the returned Loaded
    // has been built.
    return load(path);
}

// Checks every field of one state, each with its own EXPECT_EQ, so a wrong field does not hide the
// ones after it. Coordinates are compared exactly, so a parsed number must give the same double as
// the literal written here. run is -1 for a state without a run, and otherwise an index into
// table_progs_externes.
void state(const vlm_tpen_etat& e, int type, const char* name, double x, double y, int run,
           const char* renaming, std::list<int> actions) {
    EXPECT_EQ(e.mon_type(), type);
    EXPECT_EQ(e.mon_nom(), name);
    EXPECT_EQ(e.ma_posx(), x);
    EXPECT_EQ(e.ma_posy(), y);
    EXPECT_EQ(e.mon_ident_run(), run);
    EXPECT_EQ(e.mes_renomages_param_run(), renaming);
    EXPECT_EQ(e.mes_actions(), actions);
}

// Checks every field of one transition. points is the flat list of numbers in the order they are
// stored, and an empty list means the transition has no bend points. A source of -1 is what the
// first transition of each fixture has.
void transition(const vlm_tpen_transition& t, int source, int target, int type,
                std::list<double> points, double x, double y, int priority, const char* condition,
                std::list<int> actions) {
    EXPECT_EQ(t.mon_ident_etat_amont(), source);
    EXPECT_EQ(t.mon_ident_etat_aval(), target);
    EXPECT_EQ(t.mon_type_trans(), type);
    EXPECT_EQ(t.liste_positions(), points);
    EXPECT_EQ(t.posx_receptivite(), x);
    EXPECT_EQ(t.posy_receptivite(), y);
    EXPECT_EQ(t.ma_priorite(), priority);
    EXPECT_EQ(t.ma_receptivite(), condition);
    EXPECT_EQ(t.mes_actions(), actions);
}

// Reads the fixture, checks every table, then writes the chart back. The last check catches any
// field the reader drops or the writer forms differently.
TEST(VlmFixtures, CurrentLayoutReadsAndWritesBackByteForByte) {
    Loaded c = load_fixture("current.vlm");
    // Streaming c.err makes a rejected fixture stop here with the reader's message, before
    // *c.chart dereferences an empty result.
    ASSERT_TRUE(c.chart) << c.err;
    EXPECT_EQ(c.err, "");
    const vlm_tpen_fichier& f = *c.chart;
    EXPECT_EQ(f.nom_module, "counter");
    EXPECT_EQ(f.modele, 3);
    EXPECT_EQ(f.table_types, (std::vector<String>{"bool", "int"}));
    EXPECT_EQ(f.table_inputs, (Vs{var("bool", "go"), var("int", "n")}));
    EXPECT_EQ(f.table_sensors, (Vs{var("int", "temp")}));
    EXPECT_EQ(f.table_outputs, (Vs{var("", "done")}));
    EXPECT_EQ(f.table_locals, (Vs{var("bool", "tick")}));
    EXPECT_EQ(f.table_variables, (Vs{var("int", "count")}));
    // Each count is asserted before its table is indexed, so a short table fails the test instead
    // of reading past its end.
    ASSERT_EQ(f.nbr_progs_externes(), 1);
    const vlm_declaration_progs& run = f.table_progs_externes[0];
    EXPECT_EQ(run.chemin(), "lib/sub");
    EXPECT_EQ(run.nom_fichier(), "timer");
    EXPECT_EQ(run.nom_module(), "Timer");
    EXPECT_EQ(run.my_inputs_list(), (std::list<V>{var("bool", "start")}));
    EXPECT_EQ(run.my_outputs_list(), (std::list<V>{var("bool", "ring"), var("", "late")}));
    ASSERT_EQ(f.nbr_fonctions(), 2);
    EXPECT_TRUE(f.table_fonctions[0] == vlm_declaration_functions(String("int"), String("plus"),
                                                                  std::list<String>{"int", "int"}));
    // The second function takes no arguments, so its argument list must be empty rather than
    // absent.
    EXPECT_EQ(f.table_fonctions[1].arguments(), std::list<String>{});
    ASSERT_EQ(f.nbr_constantes(), 2);
    EXPECT_EQ(f.table_constantes[0],
              vlm_declaration_constants(String("int"), String("max"), String("10")));
    // A constant with an empty name is kept as its own entry, with its type and value intact.
    EXPECT_EQ(f.table_constantes[1],
              vlm_declaration_constants(String("int"), String(""), String("3")));
    ASSERT_EQ(f.nbr_pres(), 1);
    EXPECT_EQ(f.table_pres[0], vlm_declaration_pres(String("pgo"), String("go"), String("false")));
    EXPECT_EQ(f.table_actions, (std::vector<String>{"count := 0", "emit done"}));
    ASSERT_EQ(f.nbr_etats(), 2);
    state(f.table_etats[0], 1, "Idle", 1.5, 2, -1, "", {0});
    state(f.table_etats[1], 2, "Run", 4, 2, 0, "ring/alarm", {1, 0});
    // The expected value is 5 / 3.4, about 1.47, where 5 matches the length of "Timer", the module
    // name of run 0 that this state uses. EXPECT_DOUBLE_EQ allows for the rounding of that
    // division.
    EXPECT_DOUBLE_EQ(f.table_etats[1].mon_diametre(), 5 / 3.4);  // "Timer"
    ASSERT_EQ(f.nbr_transitions(), 3);
    transition(f.table_transitions[0], -1, 0, 1, {}, 0.5, 1, 0, "", {});
    transition(f.table_transitions[1], 0, 1, 2, {2, 3.5, 3, 3.5}, 2.5, 4, 3, "go and not tick",
               {1, 0});
    // A loop from state 1 back to itself, with a priority of -1.
    transition(f.table_transitions[2], 1, 1, 0, {4.7, 2.7, 4.7, 1.3}, 5.2, 2, -1, "n", {});
    // Transitions 1 (0 to 1) and 2 (1 to 1) both end at state 1, so its pre list holds {1, 2}.
    // This includes the loop, which also leaves the state.
    EXPECT_EQ(f.table_etats[1].mes_transitions_pre(), (std::list<int>{1, 2}));
    EXPECT_EQ(f.nombre_SC(), 1);
    // The written text is compared with the original fixture, not the scratch copy.
    EXPECT_EQ(chart_text(*c.chart, "counter"), read_file(fixture("current.vlm")));
}

TEST(VlmFixtures, Before360HasNoPres) {
    Loaded c = load_fixture("before_3_6_0.vlm");
    ASSERT_TRUE(c.chart) << c.err;
    EXPECT_NE(c.trace.find("2,2 --> entete et table bdd cree version anterieur a 3.6.0\n"),
              std::string::npos);
    // An old layout with no Pre section reads as model 2 and leaves the pre table empty.
    EXPECT_EQ(c.chart->modele, 2);
    EXPECT_EQ(c.chart->nbr_pres(), 0);
    EXPECT_EQ(c.chart->table_actions, std::vector<String>{"emit b"});
    // A loop on state 0 whose action list {0} refers to "emit b", the only action.
    transition(c.chart->table_transitions[1], 0, 0, 0, {1, 1, 1, -1}, 1.2, 0, 0, "a", {0});
}

TEST(VlmFixtures, Before130TakesItsActionsFromTheOutputs) {
    Loaded c = load_fixture("before_1_3_0.vlm");
    ASSERT_TRUE(c.chart) << c.err;
    // Both the message on err and the trace line confirm that the old layout was detected.
    EXPECT_EQ(c.err, "Construction de la table des actions a partir de celle des outputs...\n");
    EXPECT_NE(c.trace.find("2,3 --> entete et table bdd cree syntaxe anterieure a 1.3.0\n"),
              std::string::npos);
    EXPECT_EQ(c.chart->modele, 1);
    EXPECT_EQ(c.chart->table_actions, (std::vector<String>{"o1", "o2"}));
    // The state's action 1 indexes the table built from the outputs, so it names "o2".
    state(c.chart->table_etats[0], 1, "S", 0, 0, -1, "", {1});
    transition(c.chart->table_transitions[0], -1, 0, 0, {}, 0, 1, 0, "", {0});
    const std::string written = chart_text(*c.chart, "older");
    // Writing always uses the current layout, so the Constant and Pre sections appear, empty, even
    // though the file read had none.
    EXPECT_NE(written.find("Constant:\n;\n\nPre:\n;\n\nAction:\n\"o1\",\n\"o2\"\n;\n\nStar:\n"),
              std::string::npos);
    // An empty point list is written as nothing between "By:" and the ':', followed by the action
    // indexes after '/'.
    EXPECT_NE(written.find("From: -1 To: 0 By: : 0 1 0 \"\" / 0\n;\n"), std::string::npos);
}

TEST(VlmFixtures, V0HasOnlyInputsOutputsLocalsAndRuns) {
    Loaded c = load_fixture("v0.vlm");
    ASSERT_TRUE(c.chart) << c.err;
    const vlm_tpen_fichier& f = *c.chart;
    EXPECT_EQ(f.modele, 0);
    EXPECT_EQ(f.table_inputs, (Vs{var("bool", "a")}));
    EXPECT_EQ(f.table_outputs, (Vs{var("bool", "o")}));
    EXPECT_EQ(f.table_locals, (Vs{var("bool", "l")}));
    // Only one check is needed: the seven tables this layout has no section for must add up to
    // zero entries.
    EXPECT_EQ(f.nbr_types() + f.nbr_sensors() + f.nbr_variables() + f.nbr_fonctions() +
                  f.nbr_constantes() + f.nbr_pres() + f.nbr_actions(),
              0);
    EXPECT_EQ(f.table_progs_externes[0].chemin(), "mods");
    EXPECT_EQ(f.table_progs_externes[0].nom_fichier(), "m1");
    EXPECT_EQ(f.table_progs_externes[0].nom_module(), "M1");
    state(f.table_etats[0], 1, "S", 1, 1, -1, "", {});
    transition(f.table_transitions[0], -1, 0, 0, {}, 0, 0, 0, "", {});
}

// Reads the relaxed spellings the grammar accepts for compatibility, such as inputs with and
// without a type. Two trace lines confirm that both compatibility transition rules were taken.
TEST(VlmFixtures, LooseForms) {
    Loaded c = load_fixture("loose_forms.vlm");
    ASSERT_TRUE(c.chart) << c.err;
    const vlm_tpen_fichier& f = *c.chart;
    EXPECT_EQ(f.modele, 2);
    EXPECT_EQ(f.table_types, std::vector<String>{"bool"});
    // The first input was written without a type, so its type is empty.
    EXPECT_EQ(f.table_inputs, (Vs{var("", "a"), var("bool", "b")}));
    ASSERT_EQ(f.nbr_progs_externes(), 2);
    EXPECT_EQ(f.table_progs_externes[0].chemin(), "p/q");
    EXPECT_EQ(f.table_progs_externes[0].nom_fichier(), "file");
    EXPECT_EQ(f.table_progs_externes[0].nom_module(), "Mod");
    EXPECT_EQ(f.table_progs_externes[1].chemin(), "lib");
    EXPECT_EQ(f.table_progs_externes[1].nom_fichier(), "f");
    EXPECT_EQ(f.table_progs_externes[1].nom_module(), "Mod2");
    EXPECT_EQ(f.table_fonctions[0].arguments(), std::list<String>{"int"});
    EXPECT_EQ(f.table_constantes[0].name(), "k");
    EXPECT_EQ(f.table_pres[0].prename(), "pa");
    EXPECT_EQ(f.table_actions, std::vector<String>{"x"});
    state(f.table_etats[0], 1, "A", -1, 2.25, -1, "", {});
    state(f.table_etats[1], 2, "B", 3, -0.5, 1, "r", {0});
    transition(f.table_transitions[0], -1, 0, 0, {}, 0, 0, 0, "", {});
    // A transition of type 3 with a two-number point list and a condition of "a and b".
    transition(f.table_transitions[1], 0, 1, 3, {-1, 2}, 1, 1, 0, "a and b", {0});
    EXPECT_NE(c.trace.find("26,4 --> genere transition avec receptivite (compatibilite)\n"),
              std::string::npos);
    EXPECT_NE(c.trace.find("26,3 --> genere transition avec receptivite (compatibilite)\n"),
              std::string::npos);
}

TEST(VlmFixtures, EncapsulationHasNoStatesAndWritesEmptySections) {
    Loaded c = load_fixture("encapsulation.vlm");
    ASSERT_TRUE(c.chart) << c.err;
    EXPECT_EQ(c.chart->encapsulated(), 1);
    EXPECT_EQ(c.chart->nbr_etats(), 0);
    EXPECT_EQ(c.chart->nbr_transitions(), 0);
    // The encapsulation mode leaves its own pair of trace lines just before the final "synccharts
    // cree" line.
    const std::string end =
        "32 --> mode encapsulation\n11,2 --> mode encapsulation\n1 --> synccharts cree\n";
    EXPECT_EQ(c.trace.substr(c.trace.size() - end.size()), end);
    const std::string written = chart_text(*c.chart, "capsule");
    // 23 is the length of "Star:\n;\n\nTransition:\n;\n": the writer still writes both sections,
    // each with an empty list.
    EXPECT_EQ(written.substr(written.size() - 23), "Star:\n;\n\nTransition:\n;\n");
}

}  // namespace
