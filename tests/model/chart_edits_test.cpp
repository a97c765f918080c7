/*
 * Exercises the chart class vlm_tpen_fichier through construction, appends, deletions and
 * maintenance passes. Charts are set up with build_chart (model, state count, arc list) and arc,
 * and most tests end with EXPECT_CHART_OK. That check confirms the pre/post lists, sub-charts and
 * transition capacity still agree with the tables after the edit. Error paths are observed by
 * capturing stderr around a call, and fatal refusals by death tests. The transition capacity
 * starts at 8, doubles when an append finds it full, and is set to the exact count when a parse
 * needs more.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "model_charts.h"
#include "chart_invariants.h"

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
using velmor::no_state;

// Reduces a chart to its transitions' (source, target) pairs in table order, so one comparison
// shows both which transitions a deletion removed and how it renumbered their ends.
static std::vector<std::pair<int, int>> arcs_of(const vlm_tpen_fichier& c) {
    std::vector<std::pair<int, int>> v;
    for (const auto& t : c.ma_table_transitions())
        v.emplace_back(t.mon_ident_etat_amont(), t.mon_ident_etat_aval());
    return v;
}

TEST(ChartConstruction, NewChartIsEmpty) {
    vlm_tpen_fichier c;
    // A default chart has model -1, no name, no tables and room for 8 transitions.
    EXPECT_EQ(c.mon_modele(), -1);
    EXPECT_EQ(c.mon_nom_module(), "");
    EXPECT_EQ(c.encapsulated(), 0);
    EXPECT_EQ(c.nbr_etats(), 0);
    EXPECT_EQ(c.nbr_transitions(), 0);
    EXPECT_EQ(c.capacite_transitions, 8);
    EXPECT_EQ(c.nbr_types() + c.nbr_inputs() + c.nbr_outputs() + c.nbr_locals() +
                  c.nbr_variables() + c.nbr_sensors() + c.nbr_progs_externes() + c.nbr_fonctions() +
                  c.nbr_constantes() + c.nbr_pres() + c.nbr_actions(),
              0);
    EXPECT_TRUE(c.composantes.empty());
    EXPECT_CHART_OK(c);
}

TEST(ChartConstruction, ReaderConstructorTakesListsInItsOrder) {
    const String name = "m";
    const std::list<String> types{"int"}, actions{"emit A", "emit B"};
    using V = vlm_declaration_variables;
    const std::list<V> in{V(String("bool"), String("i"))}, sen{V(String("int"), String("s"))},
        out{V(String("bool"), String("o"))}, loc{V(String("bool"), String("l"))},
        var{V(String("int"), String("v"))};
    const std::list<vlm_declaration_pres> pres{{String("p"), String("i"), String("0")}};
    // Null list pointers are accepted in place of lists; the external module table ends up empty,
    // as checked below.
    vlm_tpen_fichier c(&name, 3, &types, &in, &sen, &out, &loc, &var, nullptr, nullptr, nullptr,
                       &pres, &actions);
    EXPECT_EQ(c.mon_nom_module(), "m");
    EXPECT_EQ(c.mon_modele(), 3);
    EXPECT_EQ(c.table_inputs[0].nom(), "i");
    EXPECT_EQ(c.table_sensors[0].nom(), "s");
    EXPECT_EQ(c.table_outputs[0].nom(), "o");
    EXPECT_EQ(c.table_locals[0].nom(), "l");
    EXPECT_EQ(c.table_variables[0].nom(), "v");
    EXPECT_EQ(c.nbr_progs_externes(), 0);
    EXPECT_EQ(c.ma_table_actions(), (std::vector<String>{"emit A", "emit B"}));
    EXPECT_EQ(c.capacite_transitions, 8);

    std::list<vlm_tpen_etat> states(3);
    std::list<vlm_tpen_transition> ts;
    // Twenty arcs cycle through states 0, 1 and 2; for example, j = 2 gives an arc from 2 to 0.
    for (int j = 0; j < 20; ++j) ts.push_back(arc(j % 3, (j + 1) % 3));
    c.parse_etats(&states);
    c.parse_transitions(&ts);
    // Parsing more transitions than the capacity holds sets it to the exact count, 20, not to a
    // doubling of 8.
    EXPECT_EQ(c.capacite_transitions, 20);
    // Parsing is followed by these passes before the invariant check, which compares sub-charts
    // and pre/post lists against the transition table.
    c.normalise_diametre_etats();
    c.update_simple_connexite();
    c.raj_pre_post_transitions();
    EXPECT_CHART_OK(c);
    // One append past a full capacity of 20 doubles it to 40.
    c.add_fin_transition(arc(0, 0));
    EXPECT_EQ(c.capacite_transitions, 40);
    EXPECT_CHART_OK(c);
}

TEST(ChartConstruction, FewTransitionsFitTheExistingCapacity) {
    vlm_tpen_fichier c;
    std::list<vlm_tpen_transition> ts(5);
    // Five parsed transitions fit in the initial 8, so the capacity is left as it is.
    c.parse_transitions(&ts);
    EXPECT_EQ(c.nbr_transitions(), 5);
    EXPECT_EQ(c.capacite_transitions, 8);
}

TEST(ChartConstruction, MoveLeavesTheSourceEmptyAndUsable) {
    // Taking over the tables is a move; a chart is never copied.
    static_assert(!std::is_copy_constructible_v<vlm_tpen_fichier>);
    static_assert(!std::is_copy_assignable_v<vlm_tpen_fichier>);
    static_assert(std::is_nothrow_move_constructible_v<vlm_tpen_fichier>);
    auto source = std::make_unique<vlm_tpen_fichier>();
    build_chart(*source, 3, 2, {{0, 1}});
    source->def_nom_module("m");
    source->add_fin_action("emit A");
    // After the move, the source is back to a new chart's state (no states, no actions, capacity
    // 8, no sub-charts) and can be rebuilt; destroying it later leaves taken intact.
    vlm_tpen_fichier taken(std::move(*source));
    EXPECT_EQ(taken.nbr_etats(), 2);
    EXPECT_EQ(taken.nbr_transitions(), 1);
    EXPECT_EQ(taken.mon_nom_module(), "m");
    EXPECT_EQ(taken.mon_modele(), 3);
    EXPECT_EQ(taken.composantes, L({{0, 1}}));
    EXPECT_CHART_OK(taken);
    EXPECT_EQ(source->nbr_etats(), 0);
    EXPECT_EQ(source->nbr_actions(), 0);
    EXPECT_EQ(source->capacite_transitions, 8);
    EXPECT_TRUE(source->composantes.empty());
    build_chart(*source, 3, 1, {});
    EXPECT_CHART_OK(*source);
    source.reset();
    EXPECT_EQ(taken.nbr_etats(), 2);
}

TEST(ChartConstruction, ClearLeavesAUsableChart) {
    vlm_tpen_fichier c;
    // Nine transitions on top of a capacity of 8 double it once, to 16.
    build_chart(c, 3, 3, {{0, 1}, {1, 2}, {2, 0}, {0, 0}, {1, 1}, {2, 2}, {0, 2}, {2, 1}, {1, 0}});
    EXPECT_EQ(c.capacite_transitions, 16);
    c.def_nom_module("m");
    c.add_type("bool");
    c.add_fin_action("emit A");
    c.set_encapsulation();
    // clear empties states, transitions, types and actions and resets the capacity to 8, but keeps
    // the module name, the model and the encapsulation flag.
    c.clear();
    EXPECT_EQ(c.nbr_etats() + c.nbr_transitions() + c.nbr_types() + c.nbr_actions(), 0);
    EXPECT_EQ(c.capacite_transitions, 8);
    EXPECT_TRUE(c.composantes.empty());
    EXPECT_EQ(c.mon_nom_module(), "m");
    EXPECT_EQ(c.mon_modele(), 3);
    EXPECT_EQ(c.encapsulated(), 1);
    build_chart(c, 3, 2, {{0, 1}});
    EXPECT_CHART_OK(c);
}

TEST(ChartAppends, CapacityDoublesWhenFull) {
    vlm_tpen_fichier c;
    build_chart(c, 3, 2, {});
    for (int j = 0; j < 17; ++j) {
        c.add_fin_transition(arc(j % 2, (j + 1) % 2));
        // Appends 0 to 7 fill the initial 8; the ninth (j = 8) doubles the capacity to 16 and the
        // seventeenth (j = 16) doubles it to 32.
        EXPECT_EQ(c.capacite_transitions, j < 8 ? 8 : j < 16 ? 16 : 32) << j;
    }
    EXPECT_CHART_OK(c);
}

TEST(ChartAppends, TransitionsToNoStateAreInNoList) {
    vlm_tpen_fichier c;
    build_chart(c, 3, 2, {{2, 0}, {no_state, 1}, {0, 7}});
    // Only the ends that are states record it.
    EXPECT_EQ(c.ma_table_etats()[0].mes_transitions_post(), (std::list<int>{2}));
    EXPECT_TRUE(c.ma_table_etats()[1].mes_transitions_post().empty());
    EXPECT_EQ(c.ma_table_etats()[0].mes_transitions_pre(), (std::list<int>{0}));
    EXPECT_EQ(c.ma_table_etats()[1].mes_transitions_pre(), (std::list<int>{1}));
    // No transition joins two real states, so each state forms its own sub-chart.
    EXPECT_EQ(c.composantes, L({{0}, {1}}));
    EXPECT_CHART_OK(c);
}

TEST(ChartAppends, TypesAndModules) {
    vlm_tpen_fichier c;
    c.add_type("bool");
    // A duplicate type, whether given as a literal or as a String, is not added again.
    c.add_type(String("bool"));
    c.add_type("int");
    EXPECT_EQ(c.ma_table_types(), (std::vector<String>{"bool", "int"}));

    // Returns the index of a module already known by that name; otherwise it appends one with path
    // "." and both file and module name set to the given text.
    EXPECT_EQ(c.ident_et_add_prog_externe("counter"), 0);
    EXPECT_EQ(c.ident_et_add_prog_externe("timer"), 1);
    EXPECT_EQ(c.ident_et_add_prog_externe("counter"), 0);
    ASSERT_EQ(c.nbr_progs_externes(), 2);
    const vlm_declaration_progs& p = c.ma_table_progs_externes()[1];
    EXPECT_EQ(p.chemin(), ".");
    EXPECT_EQ(p.nom_fichier(), "timer");
    EXPECT_EQ(p.nom_module(), "timer");

    c.add_fin_input(vlm_declaration_variables(String("bool"), String("i")));
    c.add_fin_local(vlm_declaration_variables(String("bool"), String("l")));
    c.add_fin_pre(vlm_declaration_pres(String("p"), String("i"), String("0")));
    // A direct append adds a third module next to the two named ones.
    c.add_fin_progs_externes(vlm_declaration_progs());
    EXPECT_EQ(c.nbr_inputs() + c.nbr_locals() + c.nbr_pres(), 3);
    EXPECT_EQ(c.nbr_progs_externes(), 3);
    c.efface_table_inputs();
    c.efface_table_locals();
    EXPECT_EQ(c.nbr_inputs() + c.nbr_locals(), 0);
}

TEST(ChartDeletions, SupEtatRenumbers) {
    vlm_tpen_fichier c;
    build_chart(c, 3, 3, {{0, 1}, {1, 2}, {2, 0}});
    // Removing state 1 of three drops every transition that touches it and renumbers the later
    // state, so {2, 0} becomes {1, 0} and nom_etat(1) is the former S2.
    c.sup_etat(1);
    ASSERT_EQ(c.nbr_etats(), 2);
    EXPECT_EQ(c.nom_etat(1), "S2");
    EXPECT_EQ(arcs_of(c), (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(c.composantes, L({{0, 1}}));
    EXPECT_CHART_OK(c);
}

TEST(ChartDeletions, SupEtatTakesItsSelfLoopAndNothingElse) {
    vlm_tpen_fichier c;
    build_chart(c, 3, 3, {{0, 1}, {1, 1}, {2, 0}, {1, 2}, {no_state, 0}, {no_state, 1}});
    c.table_transitions[2].modif_receptivite("kept");
    // Four transitions touch state 1 and all of them go. The survivors {2, 0} and {no_state, 0}
    // become transitions 0 and 1, and the receptivity set on the old transition 2 moves with it.
    c.sup_etat(1);
    EXPECT_EQ(arcs_of(c), (std::vector<std::pair<int, int>>{{1, 0}, {no_state, 0}}));
    EXPECT_EQ(c.receptivite_transition(0), "kept");
    EXPECT_CHART_OK(c);
}

TEST(ChartDeletions, OutOfRangeDeletionsWriteOneLine) {
    vlm_tpen_fichier c;
    build_chart(c, 3, 2, {{0, 1}});
    // Indices below zero or at the count are rejected with a single stderr line and leave both
    // tables unchanged.
    const struct {
        int index;
        bool state;
        const char* line;
    } cases[] = {
        {-1, true, "ERROR in vlm_tpen_fichier::sup_etat: out of range\n"},
        {2, true, "ERROR in vlm_tpen_fichier::sup_etat: out of range\n"},
        {-1, false, "ERROR in vlm_tpen_fichier::sup_transition: out of range\n"},
        {1, false, "ERROR in vlm_tpen_fichier::sup_transition: out of range\n"},
    };
    for (const auto& k : cases) {
        CaptureStderr();
        if (k.state)
            c.sup_etat(k.index);
        else
            c.sup_transition(k.index);
        EXPECT_EQ(GetCapturedStderr(), k.line);
        EXPECT_EQ(c.nbr_etats(), 2);
        EXPECT_EQ(c.nbr_transitions(), 1);
    }
    // These out-of-range calls, with no action, no output, no transition 5 and no state 9, change
    // nothing and print nothing.
    CaptureStderr();
    c.sup_action(0);
    c.sup_output(0);
    c.replace_transition(5, arc(0, 1));
    c.homogenise_boucles_etat(9);
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_CHART_OK(c);
}

TEST(ChartDeletions, SupTransitionShiftsTheLaterOnes) {
    vlm_tpen_fichier c;
    build_chart(c, 3, 3, {{0, 1}, {1, 2}, {2, 0}, {0, 2}});
    // Removing transition 1 moves transitions 2 and 3 down by one, so state 0's outgoing {0, 3}
    // becomes {0, 2}.
    c.sup_transition(1);
    EXPECT_EQ(arcs_of(c), (std::vector<std::pair<int, int>>{{0, 1}, {2, 0}, {0, 2}}));
    EXPECT_EQ(c.ma_table_etats()[0].mes_transitions_post(), (std::list<int>{0, 2}));
    EXPECT_CHART_OK(c);
}

TEST(ChartDeletions, SupOutput) {
    vlm_tpen_fichier c;
    for (const char* n : {"a", "b", "c"})
        c.add_fin_output(vlm_declaration_variables(String("bool"), String(n)));
    c.sup_output(1);
    EXPECT_EQ(c.nom_output(0) + c.nom_output(1), "ac");
    // With two outputs left, index 2 is out of range and nothing changes.
    c.sup_output(2);
    EXPECT_EQ(c.nbr_outputs(), 2);
    EXPECT_CHART_OK(c);
}

TEST(ChartActions, UnreferencedActionsInTheMiddleGo) {
    vlm_tpen_fichier c;
    build_chart(c, 3, 2, {{0, 1}, {1, 0}});
    for (const char* a : {"a", "b", "c", "d", "e"}) c.add_fin_action(a);
    c.table_etats[0].add_action(3);
    c.table_etats[0].add_action(1);
    c.table_etats[1].add_action(9);  // outside the table: left alone
    c.table_transitions[1].modif_actions({4, 3, 1});
    // The referenced in-table indices are 1, 3 and 4; 9 is outside the table and ignored. Their
    // texts b, d and e are kept in table order as 0, 1 and 2, so state 0's {3, 1} becomes {1, 0}
    // and the transition's {4, 3, 1} becomes {2, 1, 0}.
    c.internal_raj_actions();
    EXPECT_EQ(c.ma_table_actions(), (std::vector<String>{"b", "d", "e"}));
    // Same texts as before, in the order the user gave them.
    EXPECT_EQ(c.ma_table_etats()[0].mes_actions(), (std::list<int>{1, 0}));
    EXPECT_EQ(c.ma_table_etats()[1].mes_actions(), (std::list<int>{9}));
    EXPECT_EQ(c.ma_table_transitions()[1].mes_actions(), (std::list<int>{2, 1, 0}));
    EXPECT_TRUE(c.ma_table_transitions()[0].mes_actions().empty());
    EXPECT_CHART_OK(c);
}

TEST(ChartActions, NothingReferencedEmptiesTheTable) {
    vlm_tpen_fichier c;
    c.add_fin_action("a");
    c.add_fin_action("b");
    c.internal_raj_actions();
    EXPECT_EQ(c.nbr_actions(), 0);
    // A second pass over the now empty table must run without failing.
    c.internal_raj_actions();
}

TEST(ChartActions, SupActionAndReplaceAction) {
    vlm_tpen_fichier c;
    build_chart(c, 3, 1, {{0, 0}});
    for (const char* a : {"a", "b", "c"}) c.add_fin_action(a);
    c.table_etats[0].add_action(2);
    c.table_etats[0].add_action(1);
    c.table_transitions[0].modif_actions({1, 2});
    // Removing action 0 shifts every later reference down by one: the state's {2, 1} becomes {1,
    // 0} and the transition's {1, 2} becomes {0, 1}.
    c.sup_action(0);
    EXPECT_CHART_OK(c);
    EXPECT_EQ(c.ma_table_actions(), (std::vector<String>{"b", "c"}));
    EXPECT_EQ(c.ma_table_etats()[0].mes_actions(), (std::list<int>{1, 0}));
    EXPECT_EQ(c.ma_table_transitions()[0].mes_actions(), (std::list<int>{0, 1}));
    // replace_action rewrites every reference to action 1 as 0, in states and transitions alike.
    c.replace_action(1, 0);
    EXPECT_EQ(c.ma_table_etats()[0].mes_actions(), (std::list<int>{0, 0}));
    EXPECT_EQ(c.ma_table_transitions()[0].mes_actions(), (std::list<int>{0, 0}));
    EXPECT_CHART_OK(c);
}

TEST(ChartReplace, ReplaceTransitionNeedsTheSameEnds) {
    vlm_tpen_fichier c;
    build_chart(c, 3, 3, {{0, 1}});
    const struct {
        int source, target;
        const char* line;
    } cases[] = {
        {2, 1, "probleme interne dans vlm_tpen_fichier::replace_transition() sur l'etat amont\n"},
        {2, 2, "probleme interne dans vlm_tpen_fichier::replace_transition() sur l'etat amont\n"},
        {0, 2, "probleme interne dans vlm_tpen_fichier::replace_transition() sur l'etat aval\n"},
        {0, 1, ""},
    };
    for (const auto& k : cases) {
        CaptureStderr();
        c.replace_transition(0, arc(k.source, k.target, "new"));
        EXPECT_EQ(GetCapturedStderr(), k.line);
    }
    // The receptivity is "new" after the last, matching replacement.
    EXPECT_EQ(c.receptivite_transition(0), "new");
    EXPECT_CHART_OK(c);
}

TEST(ChartMaintenance, NormaliseDiametres) {
    vlm_tpen_fichier c;
    build_chart(c, 2, 4, {});
    c.ident_et_add_prog_externe("seventeen_letters");  // 17 characters
    c.ident_et_add_prog_externe("abc");
    c.table_etats[0].change_ident_run(0);
    c.table_etats[1].change_ident_run(1);
    c.table_etats[2].change_ident_run(5);  // no such module
    c.table_etats[3].change_mon_diametre(3);
    // The state running the 17-letter module gets diameter 5. The 3-letter module and the unknown
    // module index 5 give 1, and the state that runs nothing keeps its own diameter.
    c.normalise_diametre_etats();
    EXPECT_DOUBLE_EQ(c.ma_table_etats()[0].mon_diametre(), 5);
    EXPECT_EQ(c.ma_table_etats()[1].mon_diametre(), 1);
    EXPECT_EQ(c.ma_table_etats()[2].mon_diametre(), 1);
    EXPECT_EQ(c.ma_table_etats()[3].mon_diametre(), 3);  // runs nothing: kept
    c.def_modele(velmor::model_basic_automaton);
    // Under model_basic_automaton every state is set to diameter 1.
    c.normalise_diametre_etats();
    for (const auto& e : c.ma_table_etats()) EXPECT_EQ(e.mon_diametre(), 1);
    EXPECT_CHART_OK(c);
}

TEST(ChartMaintenance, HomogeniseBoucles) {
    vlm_tpen_fichier c;
    build_chart(c, 3, 2, {{0, 1}});
    // A self-loop on state 0 with two points, all zero, and its label at (0, 0), for
    // homogenise_boucles_etat to place.
    auto loop = [] { return vlm_tpen_transition(0, 0, 1, std::list<double>{0, 0, 0, 0}, 0, 0); };
    c.add_fin_transition(loop());
    // One loop on a state at x 0 with diameter 1: its two points land on the unit circle at angles
    // plus and minus 0.785375, and its label lands at 1.2 on the x axis. The non-loop transition
    // keeps no points.
    c.homogenise_boucles_etat(0);
    const vlm_tpen_transition& one = c.ma_table_transitions()[1];
    EXPECT_EQ(one.posx_receptivite(), 1.2);
    EXPECT_EQ(one.posy_receptivite(), 0);
    EXPECT_EQ(one.liste_positions(), (std::list<double>{std::cos(0.785375), std::sin(0.785375),
                                                        std::cos(-0.785375), std::sin(-0.785375)}));
    EXPECT_TRUE(c.ma_table_transitions()[0].liste_positions().empty());
    EXPECT_CHART_OK(c);

    c.table_etats[0].change_ma_posx(1);
    c.table_etats[0].change_mon_diametre(2);
    c.add_fin_transition(loop());
    c.homogenise_boucles_etat(0);
    // With two loops on a state at x 1 of diameter 2, loop i is centred on angle T/2 * i with a
    // half-width of T/10. Its points sit at distance 2 and its label at 2.4; for example, loop 1's
    // label x is 1 + 2.4 * cos(3.1415), about -1.4.
    const double T = 6.283;
    for (int i = 0; i < 2; ++i) {
        const vlm_tpen_transition& t = c.ma_table_transitions()[1 + i];
        const auto p = t.liste_positions();
        EXPECT_DOUBLE_EQ(p.front(), 1 + 2 * std::cos(T / 2 * (i - 0.2)));
        EXPECT_DOUBLE_EQ(p.back(), 2 * std::sin(T / 2 * (i + 0.2)));
        EXPECT_DOUBLE_EQ(t.posx_receptivite(), 1 + 2.4 * std::cos(T / 2 * i));
    }
    EXPECT_CHART_OK(c);

    // A loop short of points gets the ones it has and the error lines.
    vlm_tpen_fichier d;
    // build_chart's self-loop has no points, so setting points 0 and 1 fails twice, two lines
    // each, yet the label is still moved to 1.2.
    build_chart(d, 3, 1, {{0, 0}});
    CaptureStderr();
    d.homogenise_boucles_etat(0);
    EXPECT_EQ(
        GetCapturedStderr(),
        "probleme dans vlm_tpen_transition:: modif_coords_point();\npoint 0 non trouve ...\n"
        "probleme dans vlm_tpen_transition:: modif_coords_point();\npoint 1 non trouve ...\n");
    EXPECT_EQ(d.ma_table_transitions()[0].posx_receptivite(), 1.2);
}

TEST(ChartMaintenance, BootStateKeepsTheListsConsistent) {
    vlm_tpen_fichier c;
    build_chart(c, 0, 2, {{no_state, 0}, {0, 1}, {no_state, 1}});
    // Model 0 with two initial arcs: add_bootstate appends state 2 named bootstate and redirects
    // both initial arcs to it. It also appends one arc from state 2 to state 1 with receptivity
    // "1".
    c.add_bootstate();
    ASSERT_EQ(c.nbr_etats(), 3);
    EXPECT_EQ(c.nom_etat(2), "bootstate");
    EXPECT_EQ(arcs_of(c),
              (std::vector<std::pair<int, int>>{{no_state, 2}, {0, 1}, {no_state, 2}, {2, 1}}));
    EXPECT_EQ(c.receptivite_transition(3), "1");
    EXPECT_CHART_OK(c);
}

TEST(ChartMaintenanceDeathTest, BootStateRefusals) {
    vlm_tpen_fichier other_kind;
    build_chart(other_kind, 3, 1, {{no_state, 0}});
    // A model 3 chart cannot take a boot state, and neither can a model 0 chart without any
    // initial arc; both end the process with code 1. The dots are escaped because the death-test
    // matcher is a regular expression.
    EXPECT_EXIT(other_kind.add_bootstate(), testing::ExitedWithCode(1),
                "ERROR: adding a boot state is not implemented about this model \\.\\.\\.");
    vlm_tpen_fichier no_initial;
    build_chart(no_initial, 0, 1, {{0, 0}});
    EXPECT_EXIT(no_initial.add_bootstate(), testing::ExitedWithCode(1),
                "ERROR: no initial state found !");
}
