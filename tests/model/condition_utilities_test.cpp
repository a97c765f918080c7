/*
 * Tests three chart utilities on a small SyncCharts chart. element_neutre_transitions rewrites
 * whole-word uses of a name in every transition condition as 1. expression_valide returns 1 or 0
 * after a token-level check of a condition's text. put writes a debug dump of every table in a
 * fixed order. SmallChart builds the chart and places the condition under test on its only
 * non-initial transition.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "vlm_norm.h"

namespace {

// Inputs a and ab, local l, pre pre_a; states A and B; an initial
// transition and one from A to B with `condition`.
struct SmallChart {
    vlm_tpen_fichier chart;
    // Action 0 is appended before state A lists it by index. State B passes nullptr for no
    // actions.
    explicit SmallChart(const String& condition) {
        chart.def_nom_module("m");
        chart.select_modele(velmor::model_synccharts);
        chart.add_fin_input(vlm_declaration_variables("bool", "a"));
        chart.add_fin_input(vlm_declaration_variables("bool", "ab"));
        chart.add_fin_local(vlm_declaration_variables("", "l"));
        chart.add_fin_pre(vlm_declaration_pres("pre_a", "a", "0"));
        chart.add_fin_action("o");
        const String a = "A", b = "B";
        const std::list<int> actions{0};
        chart.add_fin_etat(
            vlm_tpen_etat(velmor::state_normal, &a, 1.0, 2.0, vlm_run_instance(), &actions));
        chart.add_fin_etat(
            vlm_tpen_etat(velmor::state_final, &b, 4.0, 2.0, vlm_run_instance(), nullptr));
        // The initial transition keeps an empty condition; the tests check that the rewrite leaves
        // it empty.
        chart.add_fin_transition(vlm_tpen_transition(velmor::no_state, 0, 0.5, 0.5));
        vlm_tpen_transition t(0, 1, 2.0, 2.0);
        t.modif_receptivite(condition);
        chart.add_fin_transition(t);
    }
    // Index 1 is the A-to-B transition, the one that carries `condition`.
    String condition() const { return chart.ma_table_transitions()[1].ma_receptivite(); }
};

TEST(ElementNeutreTransitions, ReplacesWholeWordsOnly) {
    struct Case {
        String before, name, after;
    };
    // Only exact words are replaced: "ab" keeps its "a", and removing "b" from "ab" changes
    // nothing.
    const Case cases[] = {
        {"a and ab", "a", "1 and ab"},
        {"not a or (a)", "a", "not 1 or (1)"},
        {"a@x and x_a and a1", "a", "a@x and x_a and a1"},  // '@', '_' and digits join words
        {"ab", "b", "ab"},
    };
    for (const Case& c : cases) {
        SmallChart s(c.before);
        s.chart.element_neutre_transitions(c.name);
        EXPECT_EQ(s.condition(), c.after) << c.before;
        // An empty condition stays empty after the rewrite.
        EXPECT_EQ(s.chart.ma_table_transitions()[0].ma_receptivite(), "");
    }
}

TEST(ExpressionValide, TokenLevelCheckOfACondition) {
    struct Case {
        String text;
        int valid;
    };
    const Case cases[] = {
        {"1 + 2", 1},                    // numbers are operands
        {"pre_a OR ab * tick >= l", 0},  // ">=" is two tokens: ">" then "="
        {"pre_a OR ab * tick > l", 1},
        // Any token stands as an operand where one is expected, so a prefix
        // operator or an opening bracket there is an operand too.
        {"a and not l", 0},
        {"( a ) and 0", 0},
        {"a and", 0},  // ends with an infix operator
        {"( a", 0},
        {"a )", 0},
        {"", 0},
        {"a b", 0},
    };
    SmallChart s("a");
    // The result is an int, 1 for a valid condition and 0 otherwise.
    for (const Case& c : cases) EXPECT_EQ(s.chart.expression_valide(c.text), c.valid) << c.text;
}

TEST(DebugDump, SectionsCountsAndElements) {
    SmallChart s("a and ab");
    std::ostringstream dump;
    // Each table is written as "NB <label> : <count>", a heading and a dashed line, then one
    // "<index> <entry>" line per element. States show NS or FS and their action indices in
    // brackets; transitions show their quoted condition, source and target.
    s.chart.put(dump);
    const String text = dump.str();
    const char* expected_parts[] = {
        "  NOM MODULE : m\n\n  NB TYPES : 0\n\n  TABLE DES TYPES\n",
        "  NB ENTREES : 2\n\n  TABLE DES ENTREES\n  ---------\n  0 a : bool\n  1 ab : bool\n\n",
        "  NB LOCAUX : 1\n\n  TABLE DES LOCAUX\n  ---------\n  0 l : \n\n",
        "  NB PRE : 1\n\n  TABLE DES PRE\n  ---------\n  0 pre_a a 0 \n\n",
        "  NB ACTIONS : 1\n\n  TABLE DES ACTIONS\n  ---------\n  0 o\n\n",
        "  NB COMPOSANTES : 1\n  - 0 1 \n\n",
        "  NB ETATS : 2\n  0 NS A (0)\n  1 FS B ()\n\n",
        "  NB TRANSITIONS : 2 SUR : 8 POSSIBLES\n"
        "  0 \"\" ()  AMONT=-1  AVAL=0\n"
        "  1 \"a and ab\" ()  AMONT=0  AVAL=1\n",
    };
    for (const char* part : expected_parts)
        EXPECT_NE(text.find(part), String::npos) << part << "\nin:\n" << text;
    // Tables in their fixed order.
    const char* order[] = {"NB TYPES",     "NB FONCTIONS",      "NB CONSTANTES", "NB ENTREES",
                           "NB CAPTEURS",  "NB SORTIES",        "NB LOCAUX",     "NB PRE",
                           "NB VARIABLES", "NB PROGS EXTERNES", "NB ACTIONS",    "NB COMPOSANTES",
                           "NB ETATS",     "NB TRANSITIONS"};
    // Each label is searched from the previous match, so a table printed out of this order fails
    // the assertion.
    size_t at = 0;
    for (const char* label : order) {
        size_t found = text.find(label, at);
        ASSERT_NE(found, String::npos) << label;
        at = found;
    }
}

// Functions in their Light Esterel form, a module as name --> path : file.
TEST(DebugDump, EveryTableInItsOwnForm) {
    const String module = "full";
    const std::list<String> types{"T"};
    const std::list<vlm_declaration_variables> inputs{vlm_declaration_variables("integer", "i")};
    const std::list<vlm_declaration_variables> sensors{vlm_declaration_variables("float", "s")};
    const std::list<vlm_declaration_variables> outputs{vlm_declaration_variables("", "o")};
    const std::list<vlm_declaration_variables> locals;
    const std::list<vlm_declaration_variables> variables{vlm_declaration_variables("boolean", "v")};
    const std::list<vlm_declaration_progs> progs{
        vlm_declaration_progs("./lib", "timer", "Timer", {}, {}, {})};
    const std::list<vlm_declaration_functions> functions{
        vlm_declaration_functions("boolean", "f", std::list<String>{"integer", "T"})};
    vlm_declaration_constants constant;
    constant.typev("integer");
    constant.name("N");
    constant.value("3");
    const std::list<vlm_declaration_constants> constants{constant};
    const std::list<vlm_declaration_pres> pres;
    const std::list<String> actions{"emit o", "x := 1"};
    // The constructor takes the tables in its own order: module, kind, types, inputs, sensors,
    // outputs, locals, variables, external modules, functions, constants, pres, actions. The dump
    // instead puts functions and constants right after types.
    vlm_tpen_fichier chart(&module, 1, &types, &inputs, &sensors, &outputs, &locals, &variables,
                           &progs, &functions, &constants, &pres, &actions);
    std::ostringstream dump;
    chart.put(dump);
    // Empty tables still print their heading and dashed line; components, states and transitions
    // print only their counts here.
    EXPECT_EQ(
        dump.str(),
        "  NOM MODULE : full\n\n"
        "  NB TYPES : 1\n\n  TABLE DES TYPES\n  ---------\n  0 T\n\n"
        "  NB FONCTIONS : 1\n\n  TABLE DES FONCTIONS\n  ---------\n  0 boolean f(integer,T)\n\n"
        "  NB CONSTANTES : 1\n\n  TABLE DES CONSTANTES\n  ---------\n  0 integer N= \"3\" \n\n"
        "  NB ENTREES : 1\n\n  TABLE DES ENTREES\n  ---------\n  0 i : integer\n\n"
        "  NB CAPTEURS : 1\n\n  TABLE DES CAPTEURS\n  ---------\n  0 s : float\n\n"
        "  NB SORTIES : 1\n\n  TABLE DES SORTIES\n  ---------\n  0 o : \n\n"
        "  NB LOCAUX : 0\n\n  TABLE DES LOCAUX\n  ---------\n\n"
        "  NB PRE : 0\n\n  TABLE DES PRE\n  ---------\n\n"
        "  NB VARIABLES : 1\n\n  TABLE DES VARIABLES\n  ---------\n  0 v : boolean\n\n"
        "  NB PROGS EXTERNES : 1\n\n  TABLE DES PROGS EXTERNES\n  ---------\n  0 Timer --> ./lib : "
        "timer\n\n"
        "  NB ACTIONS : 2\n\n  TABLE DES ACTIONS\n  ---------\n  0 emit o\n  1 x := 1\n\n"
        "  NB COMPOSANTES : 0\n\n"
        "  NB ETATS : 0\n\n"
        "  NB TRANSITIONS : 0 SUR : 8 POSSIBLES\n");
}

}  // namespace
