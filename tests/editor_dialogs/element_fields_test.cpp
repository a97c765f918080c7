// The state and transition dialogs without their forms: what they show,
// what OK does to the element and to the chart's action table.
#include <gtest/gtest.h>

#include "element_fields.h"
#include "vlm_norm.h"

using namespace velmor;

namespace {

// Gives the list as a vector so that EXPECT_EQ can compare it with a braced literal and print both
// sides on failure.
std::vector<int> as_vector(const std::list<int>& l) { return {l.begin(), l.end()}; }

// A chart of that kind with the modules and actions given.
struct Chart {
    vlm_tpen_fichier chart;
    Chart(int kind, std::vector<String> modules, std::vector<String> actions) {
        chart.def_modele(kind);
        for (const String& m : modules)
            chart.add_fin_progs_externes(vlm_declaration_progs(".", m, m, {}, {}, {}));
        for (const String& a : actions) chart.add_fin_action(a);
    }
};

// Each value goes through both label functions: kinds 0 to 3 have names and any other kind reads
// "Unknown transition n"; priorities run from -1 (Default) and 0 (No priority) through 1 to 10,
// and any value outside that range reads "Unknown priority n".
TEST(LabelTables, KindsAndPrioritiesWithFallbacks) {
    struct Case {
        int value;
        String kind, priority;
    };
    for (const Case& c :
         std::vector<Case>{{-2, " Unknown transition -2 ", " Unknown priority -2 "},
                           {-1, " Unknown transition -1 ", " Default "},
                           {0, " Weak transition ", " No priority "},
                           {1, " Strong transition ", " Priority 1 "},
                           {2, " Suspend transition ", " Priority 2 "},
                           {3, " Normal Term. transition ", " Priority 3 "},
                           {4, " Unknown transition 4 ", " Priority 4 "},
                           {10, " Unknown transition 10 ", " Priority 10 "},
                           {11, " Unknown transition 11 ", " Unknown priority 11 "}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(transition_type_label(c.value), c.kind);
        EXPECT_EQ(transition_priority_label(c.value), c.priority);
    }
    // The menus' items, in the order of the values they give.
    EXPECT_EQ(
        transition_type_items(),
        " Weak transition | Strong transition | Suspend transition | Normal Term. transition ");
    EXPECT_EQ(transition_priority_items(),
              " Default | No priority | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 ");
    // A menu position maps to a value one lower, since item 0 is Default (-1); item 4, " 3 ",
    // gives 3.
    EXPECT_EQ(priority_of_item(0), -1);
    EXPECT_EQ(priority_of_item(1), 0);
    EXPECT_EQ(priority_of_item(4), 3);
    EXPECT_EQ(priority_of_item(11), 10);
}

TEST(ElementActions, InputsReferToTheLastEqualTextOrAppendIt) {
    // The action table holds a, b, a at indices 0, 1, 2.
    Chart c(3, {}, {"a", "b", "a"});
    ActionTexts texts;
    texts[0] = "a";    // exists twice: the last one
    texts[2] = "new";  // appended once...
    texts[5] = "new";  // ...and referred to twice
    texts[6] = " b";   // as typed: not "b"
    // Empty slots are skipped; "new" is appended at 3 on its first use, so slot 5 finds it; " b"
    // is not equal to "b" and is appended at 4.
    const std::list<int> actions = actions_from_texts(texts, {}, c.chart);
    EXPECT_EQ(as_vector(actions), (std::vector<int>{2, 3, 3, 4}));
    EXPECT_EQ(c.chart.ma_table_actions(), (std::vector<String>{"a", "b", "a", "new", " b"}));
    // With no hidden actions, every old one was in a shown slot, so emptying all the slots drops
    // them all.
    EXPECT_TRUE(actions_from_texts(ActionTexts{}, {0, 1}, c.chart).empty());
}

TEST(ElementActions, OnlyFourteenShownButTheHiddenOnesKept) {
    std::vector<String> table;
    std::list<int> actions;
    for (int i = 0; i < 16; ++i) {
        table.push_back("act" + std::to_string(i));
        actions.push_back(i);
    }
    // 17 actions in all; only slots 0 to 13 are shown.
    actions.push_back(99);  // outside the table: shown empty
    ActionTexts texts = action_texts(actions, table);
    EXPECT_EQ(texts[0], "act0");
    EXPECT_EQ(texts[13], "act13");
    // An index outside the table still takes its slot, so the following action stays at slot 1.
    EXPECT_EQ(action_texts({99, 1}, table)[0], "");
    EXPECT_EQ(action_texts({99, 1}, table)[1], "act1");

    Chart c(3, {}, table);
    texts[3] = "";  // emptied by the user
    // Every text "actN" equals only entry N, so each shown slot maps back to its index, while the
    // emptied slot 3 drops action 3.
    const std::list<int> back = actions_from_texts(texts, actions, c.chart);
    // The hidden 15th and 16th stay; the hidden index outside the table goes.
    std::vector<int> expected{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(as_vector(back), expected);
}

// final() gives kind 2; run index 1 names "counter", the second module.
TEST(StarDialog, FieldsShownForEachModelKind) {
    vlm_tpen_etat state;
    state.final();
    state.replace_nom("S1");
    state.change_ident_run(1);
    state.change_renomages_param_run("x/y");
    state.add_action(0);
    for (int kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        Chart c(kind, {"P", "counter"}, {"emit"});
        const StarFields f = star_fields(state, c.chart);
        EXPECT_EQ(f.kind, 2);
        EXPECT_EQ(f.label, "S1");
        EXPECT_EQ(f.run_shown, kind >= 2);
        EXPECT_EQ(f.run, kind >= 2 ? "counter" : "");
        EXPECT_EQ(f.run_parameters, kind >= 2 ? "x/y" : "");
        EXPECT_EQ(f.actions[0], "emit");
    }
    Chart c(3, {"P"}, {});
    state.change_ident_run(5);  // outside the table: nothing shown
    EXPECT_EQ(star_fields(state, c.chart).run, "");
}

// A found run sets the diameter to its module name's length over 3.4 ("counter" gives 7 / 3.4); no
// run gives 1.0. The label and the run name lose their outer blanks and have inner ones replaced
// by '_'.
TEST(StarDialog, OkAppliesLabelKindRunAndDiameter) {
    struct Case {
        const char* what;
        int model;
        String label, run;
        String stored_label;
        int run_index;
        double diameter;
        String message;
    };
    const String not_found = "\n\nNOT FOUND in runs table: deleted !";
    for (const Case& c : std::vector<Case>{
             {"blanks in the label", 3, "  my state ", "", "my_state", no_run, 1.0, ""},
             {"run found", 3, "s", "  counter ", "s", 1, 7 / 3.4, ""},
             {"short module name", 3, "s", "abc", "s", 2, 3 / 3.4, ""},
             {"last equal module wins", 2, "s", "P", "s", 3, 1 / 3.4, ""},
             {"run not found", 2, "s", "nothing", "s", no_run, 1.0, "nothing" + not_found},
             {"run name with blanks", 3, "s", "my run", "s", no_run, 1.0, "my_run" + not_found},
             {"basic automaton: silent", 0, "s", "nothing", "s", no_run, 1.0, ""}}) {
        SCOPED_TRACE(c.what);
        Chart chart(c.model, {"P", "counter", "abc", "P"}, {});
        vlm_tpen_etat state;
        // Both the run and the diameter start with values of their own, so each case shows them
        // overwritten.
        state.change_ident_run(0);
        state.change_mon_diametre(5);
        StarFields f;
        f.kind = 2;
        f.label = c.label;
        f.run = c.run;
        f.run_parameters = " a => b ";
        EXPECT_EQ(apply_star_fields(state, f, chart.chart), c.message);
        EXPECT_EQ(state.mon_type(), 2);
        EXPECT_EQ(state.mon_nom(), c.stored_label);
        EXPECT_EQ(state.mon_ident_run(), c.run_index);
        EXPECT_DOUBLE_EQ(state.mon_diametre(), c.diameter);
        // Parameters are stored as typed when the run is found and emptied when it is not.
        EXPECT_EQ(state.mes_renomages_param_run(), c.run_index == no_run ? "" : " a => b ");
    }
}

// Kind 7 matches no button; the fields carry it through, and only a kind that is picked replaces
// it.
TEST(StarDialog, KindOutsideTheButtonsIsKept) {
    Chart c(3, {}, {});
    const vlm_tpen_etat original(7, nullptr, nullptr, nullptr, nullptr, nullptr);
    vlm_tpen_etat state = original;
    StarFields f = star_fields(state, c.chart);
    EXPECT_EQ(f.kind, 7);
    apply_star_fields(state, f, c.chart);
    EXPECT_EQ(state.mon_type(), 7);
    f.kind = 1;
    apply_star_fields(state, f, c.chart);
    EXPECT_EQ(state.mon_type(), 1);
}

// Action numbers in messages count from 1, so slot 2 reports as "action 3" and slot 13 as "action
// 14"; empty fields raise no problem.
TEST(ElementDialogs, RefuseWhatTheModelFileCannotHold) {
    StarFields star;
    EXPECT_EQ(star_problem(star), "");
    star.label = "say \"hi\"";
    EXPECT_EQ(star_problem(star), "label: contains '\"'");
    star.label = "ok";
    star.run_parameters = "\"";
    EXPECT_EQ(star_problem(star), "run parameters: contains '\"'");
    star.run_parameters = "";
    star.actions[2] = "emit \"x\"";
    EXPECT_EQ(star_problem(star), "action 3: contains '\"'");

    TransFields trans;
    trans.condition = " a and not b ";
    EXPECT_EQ(trans_problem(trans), "");
    trans.condition = "\"a\"";
    EXPECT_EQ(trans_problem(trans), "condition: contains '\"'");
    trans.condition = "a";
    trans.actions[13] = "\"";
    EXPECT_EQ(trans_problem(trans), "action 14: contains '\"'");
}

TEST(TransitionDialog, OkStoresTheFieldsAsTyped) {
    Chart c(3, {}, {"x"});
    // Kind 9 and priority 42 lie outside both menus.
    vlm_tpen_transition t(0, 1, 9, 0, 0, 42, "a", {0});
    TransFields f = trans_fields(t, c.chart);
    EXPECT_EQ(f.kind, 9);
    EXPECT_EQ(f.priority, 42);
    EXPECT_EQ(f.condition, "a");
    EXPECT_EQ(f.actions[0], "x");
    // Nothing picked: the values outside the menus stay.
    f.condition = "  a or b ";
    f.actions[0] = "";
    f.actions[1] = "y";
    // Unlike a state's label, the condition keeps its blanks; slot 0 emptied drops action 0, and
    // "y" is appended at index 1, while "x" stays in the table.
    apply_trans_fields(t, f, c.chart);
    EXPECT_EQ(t.mon_type_trans(), 9);
    EXPECT_EQ(t.ma_priorite(), 42);
    EXPECT_EQ(t.ma_receptivite(), "  a or b ");
    EXPECT_EQ(as_vector(t.mes_actions()), (std::vector<int>{1}));
    EXPECT_EQ(c.chart.ma_table_actions(), (std::vector<String>{"x", "y"}));
    f.kind = 2;
    // Item 4 gives priority 3.
    f.priority = priority_of_item(4);
    apply_trans_fields(t, f, c.chart);
    EXPECT_EQ(t.mon_type_trans(), 2);
    EXPECT_EQ(t.ma_priorite(), 3);
}

}  // namespace
