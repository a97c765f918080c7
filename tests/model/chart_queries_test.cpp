/*
 * Tests the read-only queries of a chart: indexed getters over the declaration, action, state and
 * transition tables, lookups by name, and the predecessor, successor and sink queries over the
 * transition graph. The fixture builds one small chart that the first three tests share.
 * Out-of-range getters are checked by capturing stderr around each call and comparing the two
 * printed lines and the fallback value exactly. The invariant check still passes afterwards, so
 * failed reads leave the chart consistent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model_charts.h"
#include "chart_invariants.h"

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {
class ChartQueries : public testing::Test {
protected:
    // Kind 3, states S0 and S1, and one transition from 0 to 1; the declarations are then appended
    // in order, so each one's index is its position in its own table.
    void SetUp() override {
        build_chart(c, 3, 2, {{0, 1}});
        using V = vlm_declaration_variables;
        c.add_fin_input(V(String("bool"), String("b")));
        c.add_fin_input(V(String("int"), String("n")));
        c.add_fin_input(V(String("bool"), String("a")));
        // "a" is declared twice: ens_entrees returns a set and shows it once, while
        // nbr_inputs_bool counts both copies.
        c.add_fin_input(V(String("bool"), String("a")));
        c.add_fin_output(V(String("bool"), String("o")));
        c.add_fin_local(V(String("int"), String("l")));
        c.add_fin_progs_externes(
            vlm_declaration_progs(String("dir"), String("file"), String("mod"), {}, {}, {}));
        c.add_fin_action("emit o");
        // Transition 0 is the only one, so receptivite_transition(0) reads this condition back.
        c.table_transitions[0].modif_receptivite("b");
    }
    vlm_tpen_fichier c;
};
}  // namespace

TEST_F(ChartQueries, GettersInRange) {
    EXPECT_EQ(c.nom_input(1), "n");
    EXPECT_EQ(c.type_input(1), "int");
    EXPECT_EQ(c.nom_output(0) + c.type_output(0), "obool");
    EXPECT_EQ(c.nom_local(0) + c.type_local(0), "lint");
    EXPECT_EQ(c.nom_module_prog_externe(0), "mod");
    EXPECT_EQ(c.nom_fichier_prog_externe(0), "file");
    EXPECT_EQ(c.chemin_prog_externe(0), "dir");
    EXPECT_EQ(c.action(0), "emit o");
    EXPECT_EQ(c.nom_etat(1), "S1");
    EXPECT_EQ(c.receptivite_transition(0), "b");
    // No action was given to state 0, so its count is zero, not the size of the action table.
    EXPECT_EQ(c.nbr_actions(0), 0);
}

TEST_F(ChartQueries, GettersOutOfRangeWriteTwoLines) {
    using getter = std::function<String(int)>;
    // Each case pairs a getter with a bad index, the exact stderr text it must print and the value
    // it must return. The wording varies by getter: nom_input names no index, type_output and
    // type_local omit the number, nom_etat and receptivite_transition say DEMANDE and return "",
    // and nbr_actions opens its quote with a backtick and returns 0.
    const struct {
        getter get;
        int index;
        const char* lines;
        const char* fallback;
    } cases[] = {
        {[&](int i) { return c.nom_input(i); }, 5,
         "PROBLEME DANS L'UTILISATION DE 'nom_input()':\nAUCUNE VARIABLE DE CE TYPE\n", "?"},
        {[&](int i) { return c.type_input(i); }, -1,
         "PROBLEME DANS L'UTILISATION DE 'type_input()':\nIDENT -1 HORS LIMITE\n", "?"},
        {[&](int i) { return c.nom_output(i); }, 1,
         "PROBLEME DANS L'UTILISATION DE 'nom_output()':\nIDENT 1 HORS LIMITE\n", "?"},
        {[&](int i) { return c.type_output(i); }, 1,
         "PROBLEME DANS L'UTILISATION DE 'type_output()':\nIDENT HORS LIMITE\n", "?"},
        {[&](int i) { return c.nom_local(i); }, 3,
         "PROBLEME DANS L'UTILISATION DE 'nom_local()':\nIDENT 3 HORS LIMITE\n", "?"},
        {[&](int i) { return c.type_local(i); }, 3,
         "PROBLEME DANS L'UTILISATION DE 'type_local()':\nIDENT HORS LIMITE\n", "?"},
        {[&](int i) { return c.nom_module_prog_externe(i); }, 1,
         "PROBLEME DANS L'UTILISATION DE 'nom_module_prog_externe()':\nIDENT 1 HORS LIMITE\n", "?"},
        {[&](int i) { return c.nom_fichier_prog_externe(i); }, 2,
         "PROBLEME DANS L'UTILISATION DE 'nom_fichier_prog_externe()':\nIDENT 2 HORS LIMITE\n",
         "?"},
        {[&](int i) { return c.chemin_prog_externe(i); }, -3,
         "PROBLEME DANS L'UTILISATION DE 'chemin_prog_externe()':\nIDENT -3 HORS LIMITE\n", "?"},
        {[&](int i) { return c.action(i); }, 1,
         "PROBLEME DANS L'UTILISATION DE 'action()':\nIDENT 1 HORS LIMITE\n", "?"},
        {[&](int i) { return c.nom_etat(i); }, -1,
         "PROBLEME DANS L'UTILISATION DE 'nom_etat()':\nIDENT -1 DEMANDE\n", ""},
        {[&](int i) { return c.receptivite_transition(i); }, 1,
         "PROBLEME DANS L'UTILISATION DE 'receptivite_transition()':\nIDENT 1 DEMANDE\n", ""},
        {[&](int i) { return std::to_string(c.nbr_actions(i)); }, 2,
         "PROBLEME DANS L'UTILISATION DE `nbr_actions()':\nIDENT ETAT 2 DEMANDE\n", "0"},
    };
    for (const auto& k : cases) {
        // Capture starts before the call and GetCapturedStderr ends it, so each case sees only its
        // own output.
        CaptureStderr();
        const String got = k.get(k.index);
        EXPECT_EQ(GetCapturedStderr(), k.lines);
        // Streaming the expected lines identifies which case failed.
        EXPECT_EQ(got, k.fallback) << k.lines;
    }
    EXPECT_CHART_OK(c);
}

TEST_F(ChartQueries, LookupsByName) {
    // Unknown state names give velmor::no_state, while unknown outputs, locals and actions give
    // -1.
    EXPECT_EQ(c.ident_etat("S1"), 1);
    EXPECT_EQ(c.ident_etat("S9"), velmor::no_state);
    EXPECT_EQ(c.ident_output("o"), 0);
    // Both the String and the const char* overloads are exercised.
    EXPECT_EQ(c.ident_output(String("x")), -1);
    EXPECT_EQ(c.ident_local("l"), 0);
    EXPECT_EQ(c.ident_local(String("o")), -1);
    EXPECT_EQ(c.ident_action("emit o"), 0);
    // Actions match on their whole text, so the prefix "emit" is not found.
    EXPECT_EQ(c.ident_action("emit"), -1);
    EXPECT_EQ(c.ens_entrees("bool"), (std::set<String>{"a", "b"}));
    EXPECT_TRUE(c.ens_entrees("real").empty());
    // Counts bool declarations with repeats: b, a and a give 3.
    EXPECT_EQ(c.nbr_inputs_bool(), 3);

    vlm_tpen_fichier empty;
    EXPECT_EQ(empty.ident_output("o"), -1);
    // On an empty chart a null name gives -1, like any other unknown name.
    EXPECT_EQ(empty.ident_local(static_cast<const char*>(nullptr)), -1);
}

TEST(ChartGraph, SinksAndNeighbours) {
    vlm_tpen_fichier c;
    build_chart(c, 3, 2, {{0, 0}});
    // State 0 has only a self-loop, yet it is not listed; S1, with no outgoing transition, is the
    // only sink.
    EXPECT_EQ(c.liste_etats_puits(), (std::list<int>{1}));
    EXPECT_TRUE(vlm_tpen_fichier().liste_etats_puits().empty());

    vlm_tpen_fichier d;
    // Transitions 0→1, initial→1, 0→1 again and 1→2.
    build_chart(d, 3, 3, {{0, 1}, {velmor::no_state, 1}, {0, 1}, {1, 2}});
    // One entry per incoming transition: the repeated 0→1 appears twice, and the initial
    // transition, which has no source state, adds nothing.
    EXPECT_EQ(d.ident_etats_pre(1), (std::list<int>{0, 0}));
    EXPECT_EQ(d.ident_etats_post(0), (std::list<int>{1, 1}));
    EXPECT_EQ(d.ident_etats_post(1), (std::list<int>{2}));
    // Indices outside the state table give empty lists, not an error.
    EXPECT_TRUE(d.ident_etats_pre(3).empty());
    EXPECT_TRUE(d.ident_etats_post(-1).empty());
    EXPECT_EQ(d.liste_etats_puits(), (std::list<int>{2}));
}
