/*
 * Tests the chart elements: states, run instances and transitions. It covers their defaults and
 * constructors, the 16-capital internal name each new state draws, the order kept by action and
 * transition index lists, identifier shifts that wrap as 32-bit values, inequality, debug forms
 * and the bracket check on a transition condition.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>

#include "vlm_norm.h"

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Matches the shape of a generated internal name: exactly 16 characters, each from 'A' to 'Z'.
static bool sixteen_capitals(const String& s) {
    if (s.size() != 16) return false;
    for (char ch : s)
        if (ch < 'A' || ch > 'Z') return false;
    return true;
}

TEST(State, DefaultsAndInternalName) {
    vlm_tpen_etat e;
    // Type 1 is a normal state, printed NS.
    EXPECT_EQ(e.mon_type(), 1);
    EXPECT_EQ(e.mon_nom(), "");
    EXPECT_EQ(e.ma_posx(), 0);
    EXPECT_EQ(e.ma_posy(), 0);
    EXPECT_EQ(e.mon_diametre(), 1.0);
    EXPECT_EQ(e.mon_ident_run(), velmor::no_run);
    EXPECT_EQ(e.mes_renomages_param_run(), "");
    EXPECT_TRUE(e.mes_actions().empty());
    const String internal = e.un_nom();
    EXPECT_TRUE(sixteen_capitals(internal)) << internal;
    e.replace_nom("Idle");
    EXPECT_EQ(e.un_nom(), "Idle");
    // un_nom returns the given name when one is set; setting "" brings the internal name back.
    e.replace_nom("");
    EXPECT_EQ(e.un_nom(), internal);
}

TEST(State, CopyKeepsItsNameConstructionDrawsANewOne) {
    vlm_tpen_etat a;
    vlm_tpen_etat copy(a);
    EXPECT_EQ(copy.un_nom(), a.un_nom());
    vlm_tpen_etat assigned;
    assigned = a;
    EXPECT_EQ(assigned.un_nom(), a.un_nom());

    const String label = "";
    std::list<int> acts{2, 0};
    // Constructing draws a fresh internal name even with an empty label, and the diameter stays 1
    // whatever the coordinates.
    vlm_tpen_etat drawn(2, &label, 3.0, 4.0, vlm_run_instance(1, "x/y"), &acts);
    EXPECT_TRUE(sixteen_capitals(drawn.un_nom()));
    EXPECT_NE(drawn.un_nom(), a.un_nom());
    EXPECT_EQ(drawn.mon_diametre(), 1.0);
    EXPECT_EQ(drawn.mes_actions(), acts);
    EXPECT_EQ(drawn.mes_renomages_param_run(), "x/y");

    const double x = 1.5, y = 2.5;
    // The pointer constructor accepts null run and action pointers and falls back to no_run and an
    // empty list.
    vlm_tpen_etat read(1, &label, &x, &y, nullptr, nullptr);
    EXPECT_EQ(read.ma_posx(), 1.5);
    EXPECT_EQ(read.mon_ident_run(), velmor::no_run);
    EXPECT_TRUE(read.mes_actions().empty());
}

TEST(State, ConvertType) {
    const struct {
        int kind;
        const char* text;
    } cases[] = {{1, "NS"}, {2, "FS"}, {3, ""}, {0, ""}};
    const String label;
    for (const auto& c : cases) {
        vlm_tpen_etat e(c.kind, &label, 0.0, 0.0, vlm_run_instance(), nullptr);
        EXPECT_EQ(e.convert_type(), c.text) << c.kind;
    }
    vlm_tpen_etat e;
    e.final();
    EXPECT_EQ(e.mon_type(), 2);
    e.normal();
    EXPECT_EQ(e.mon_type(), 1);
}

TEST(State, ActionListsKeepTheirOrder) {
    vlm_tpen_etat e;
    for (int a : {3, 1, 3}) e.add_action(a);
    // Every occurrence is replaced, so {3, 1, 3} with 3→1 becomes {1, 1, 1}.
    e.replace_action(3, 1);
    EXPECT_EQ(e.mes_actions(), (std::list<int>{1, 1, 1}));
    e.efface_actions();
    for (int a : {5, 3, 7}) e.add_action(a);
    e.replace_action(3, 9);
    EXPECT_EQ(e.mes_actions(), (std::list<int>{5, 9, 7}));
    e.translate_ident_actions(-2);
    EXPECT_EQ(e.mes_actions(), (std::list<int>{3, 7, 5}));

    vlm_tpen_transition t;
    t.modif_actions({5, 3, 7});
    t.add_actions({1, 2});
    t.replace_action(3, 9);
    t.translate_ident_actions(1);
    // {5, 3, 7} plus {1, 2}, then 3→9, gives {5, 9, 7, 1, 2}; shifting by 1 gives the expected
    // list.
    EXPECT_EQ(t.mes_actions(), (std::list<int>{6, 10, 8, 2, 3}));
}

TEST(State, ExisteActionByTextTracesEachEntryLookedAt) {
    const std::vector<String> table{"emit A", "emit B", "emit C"};
    vlm_tpen_etat e;
    // The list is {2, 7, 1, 0} and the table has three entries.
    for (int a : {2, 7, 1, 0}) e.add_action(a);  // 7 is outside the table
    CaptureStderr();
    EXPECT_TRUE(e.existe_action(table, "emit B"));
    // The search walks the list from the front, tracing each index inside the table and its text,
    // skips 7 without a trace, and stops at the first match.
    EXPECT_EQ(GetCapturedStderr(), "ident= 2\nemit C\nident= 1\nemit B\n");
    CaptureStderr();
    EXPECT_FALSE(e.existe_action(table, "emit D"));
    GetCapturedStderr();
    // The index form tests list membership only, so 7 is found although it lies outside the table.
    EXPECT_TRUE(e.existe_action(7));
    EXPECT_FALSE(e.existe_action(3));

    vlm_tpen_transition t;
    t.modif_actions({7, 0});
    CaptureStderr();
    EXPECT_TRUE(t.existe_action(table, "emit A"));
    EXPECT_FALSE(t.existe_action(table, "x"));
    // The transition version finds by text too, but prints nothing.
    EXPECT_EQ(GetCapturedStderr(), "");
}

TEST(State, TransitionListsAndRun) {
    vlm_tpen_etat e;
    for (int t : {4, 2, 4}) e.add_pre_transition(t);
    e.add_post_transition(1);
    // Both 4s are removed, leaving {2}.
    e.sup_pre_transition(4);
    EXPECT_EQ(e.mes_transitions_pre(), (std::list<int>{2}));
    e.clear_pre_post_transitions();
    EXPECT_TRUE(e.mes_transitions_post().empty());

    e.translate_ident_run(3);
    // A state without a run stays at no_run when shifted.
    EXPECT_EQ(e.mon_ident_run(), velmor::no_run);
    e.change_ident_run(2);
    e.translate_ident_run(3);
    EXPECT_EQ(e.mon_ident_run(), 5);
    // Shifts wrap as 32-bit words (no signed overflow).
    e.translate_ident_run(INT32_MAX);
    // 5 + INT32_MAX wraps to INT32_MIN + 4, and INT32_MIN - 1 wraps to INT32_MAX.
    EXPECT_EQ(e.mon_ident_run(), INT32_MIN + 4);
    e.add_action(INT32_MIN);
    e.translate_ident_actions(-1);
    EXPECT_EQ(e.mes_actions(), (std::list<int>{INT32_MAX}));
}

TEST(State, InequalityIgnoresDiameterNameAndLists) {
    vlm_tpen_etat a, b;
    // Two fresh states have different internal names but still compare equal.
    EXPECT_FALSE(a != b);  // different internal names
    b.change_mon_diametre(4);
    b.add_pre_transition(0);
    EXPECT_FALSE(a != b);
    b.add_action(0);
    // Actions and the run renaming count; the diameter, names and transition lists do not.
    EXPECT_TRUE(a != b);
    vlm_tpen_etat c;
    c.change_renomages_param_run("r");
    EXPECT_TRUE(a != c);
}

TEST(State, DebugForm) {
    vlm_tpen_etat e;
    e.replace_nom("S");
    e.change_ma_posx(1.5);
    e.change_ma_posy(2);
    e.add_pre_transition(0);
    e.add_pre_transition(3);
    e.add_post_transition(1);
    std::ostringstream os;
    os << e;
    // Fields are type, name, x, y and diameter; each list entry is written after a comma, hence
    // "(,0,3)".
    EXPECT_EQ(os.str(),
              "NS S 1.5 2 1 pre trans: (,0,3) post trans: (,1) ident run: -1 renommage: ");
    e.add_action(4);
    e.add_action(0);
    std::ostringstream with_actions;
    with_actions << e;
    // The action table is appended only when the state has actions.
    EXPECT_EQ(with_actions.str(),
              "NS S 1.5 2 1 pre trans: (,0,3) post trans: (,1) ident run: -1 renommage: "
              "table des actions:\n: 4: 0");
}

TEST(RunInstance, ComparisonAndDebugForm) {
    EXPECT_TRUE(vlm_run_instance() == vlm_run_instance(velmor::no_run, ""));
    EXPECT_TRUE(vlm_run_instance(0, "a") != vlm_run_instance(0, "b"));
    EXPECT_TRUE(vlm_run_instance(0, "a") != vlm_run_instance(1, "a"));
    std::ostringstream os;
    os << vlm_run_instance(2, "x/y");
    EXPECT_EQ(os.str(), "2 x/y ");
}

TEST(Transition, ConstructorsAndStates) {
    vlm_tpen_transition d;
    EXPECT_EQ(d.mon_type_trans(), 1);
    EXPECT_EQ(d.ma_priorite(), 0);
    EXPECT_TRUE(d.est_initiale());
    EXPECT_EQ(d.mon_ident_etat_aval(), velmor::no_state);

    const std::list<double> pts{1, 2};
    const double lx = 3, ly = 4;
    const String cond = "a and b";
    const std::list<int> acts{0, 2};
    // Pointer form: source, target, type, points, label x and y, priority, condition, actions.
    vlm_tpen_transition r(0, 1, 2, &pts, &lx, &ly, -1, &cond, &acts);
    EXPECT_EQ(r.mon_type_trans(), 2);
    EXPECT_EQ(r.ma_priorite(), -1);
    EXPECT_EQ(r.liste_positions(), pts);
    EXPECT_EQ(r.posx_receptivite(), 3);
    EXPECT_EQ(r.ma_receptivite(), "a and b");
    EXPECT_EQ(r.mes_actions(), acts);

    vlm_tpen_transition m(velmor::no_state, 2, 0, pts, 5, 6);
    EXPECT_TRUE(m.mes_actions().empty());
    // Only the target shifts, since the no_state source is left alone; the shift wraps like the
    // state ones.
    m.translate_ident_etats(3);
    EXPECT_EQ(m.mon_ident_etat_amont(), velmor::no_state);
    EXPECT_EQ(m.mon_ident_etat_aval(), 5);
    m.translate_ident_etats(INT32_MAX);
    EXPECT_EQ(m.mon_ident_etat_aval(), INT32_MIN + 4);
    m.modif_actions({INT32_MAX});
    m.translate_ident_actions(1);
    EXPECT_EQ(m.mes_actions(), (std::list<int>{INT32_MIN}));

    // This form takes no points, so the list starts empty.
    vlm_tpen_transition n(1, 1, 3, 0.5, 0.5, 4, cond, acts);
    EXPECT_TRUE(n.liste_positions().empty());
    EXPECT_EQ(n.ma_priorite(), 4);
}

TEST(Transition, TestSyntaxeReceptivite) {
    const struct {
        const char* cond;
        int expected;
    } cases[] = {{"a / b", 1}, {"((a / b", 1}, {"(a and (b)", 2},
                 {"a)", 2},    {"", 0},        {"(a) and b", 0}};
    for (const auto& c : cases) {
        vlm_tpen_transition t;
        t.modif_receptivite(c.cond);
        EXPECT_EQ(t.test_syntaxe_receptivite(), c.expected) << c.cond;
    }
}
