// The writer: exact texts of the items, the plain decimal form of values
// "%g" would write with an exponent, the limits check and the safe write.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "modelfile_helpers.h"
#include "scratch_dir.h"
#include "vlm_writer_format.h"

namespace {

// Builds a normal state from plain values; the label and the action list are handed to the
// constructor by address for the length of the call.
vlm_tpen_etat normal_state(const String& label, double x, double y, int run = velmor::no_run,
                           const String& renaming = "", std::list<int> actions = {}) {
    return vlm_tpen_etat(velmor::state_normal, &label, x, y, vlm_run_instance(run, renaming),
                         &actions);
}

// The parameters are taken by value so their addresses can be handed to the constructor, which
// takes the points, label position, condition and actions by pointer.
vlm_tpen_transition transition(int source, int target, int kind, std::list<double> points, double x,
                               double y, int priority, const String& condition,
                               std::list<int> actions) {
    return vlm_tpen_transition(source, target, kind, &points, &x, &y, priority, &condition,
                               &actions);
}

// Works for any item with a put_vlm(std::ostream&) member; states and transitions need an extra
// argument and use their own lambdas below.
template <class T>
std::string text_of(const T& item) {
    std::ostringstream os;
    item.put_vlm(os);
    return os.str();
}

TEST(VlmWriter, EmptyChartIsTheHeaderAndThirteenEmptySections) {
    vlm_tpen_fichier c;
    c.select_modele(velmor::model_synccharts);
    // complete_file's default keyword matches model_synccharts, so an empty chart writes only the
    // header and the empty sections.
    EXPECT_EQ(chart_text(c, "m"), complete_file());
}

TEST(VlmWriter, DeclarationItems) {
    EXPECT_EQ(text_of(vlm_declaration_variables(String("bool"), String("i"))), "i: bool");
    // An empty type still leaves the separator, giving "i: " with a trailing blank; an empty
    // constant name likewise gives two blanks in a row.
    EXPECT_EQ(text_of(vlm_declaration_variables(String(""), String("i"))), "i: ");
    EXPECT_EQ(text_of(vlm_declaration_constants(String("int"), String(""), String("5"))),
              "int  \"5\"");
    EXPECT_EQ(text_of(vlm_declaration_constants(String("int"), String("k"), String("5"))),
              "int k \"5\"");
    EXPECT_EQ(text_of(vlm_declaration_functions(String("int"), String("f"),
                                                std::list<String>{"bool", "int"})),
              "int f(bool,int)");
    EXPECT_EQ(text_of(vlm_declaration_pres(String("p"), String("s"), String("0"))), "p s 0");
    const std::list<vlm_declaration_variables> none;
    // A program item is its quoted first field and two more fields, each ended by ": ", then its
    // sections, each a keyword line and a ';' line.
    EXPECT_EQ(
        text_of(vlm_declaration_progs(String("lib"), String("f"), String("M"), none, none, none)),
        "\"lib\": f: M: \nInput:\n;\nSensor:\n;\nOutput:\n;\n");
    const std::list<vlm_declaration_variables> two = {{String("bool"), String("a")},
                                                      {String(""), String("b")}};
    // List entries are joined by ",\n" and the last one is followed directly by ";\n", so an
    // untyped last entry ends as "b: ;".
    EXPECT_EQ(
        text_of(vlm_declaration_progs(String("lib"), String("f"), String("M"), two, two, two)),
        "\"lib\": f: M: \nInput:\na: bool,\nb: ;\nSensor:\n;\nOutput:\na: bool,\nb: ;\n");
}

TEST(VlmWriter, StateAndTransitionItems) {
    vlm_tpen_fichier c;
    auto star = [&c](const vlm_tpen_etat& e) {
        std::ostringstream os;
        e.put_vlm(os, c);
        return os.str();
    };
    // A state is its kind, quoted label, x and y, then ": " and the run index, then ": " and each
    // action index followed by a blank, then one more blank; so {0, 3} gives ": 0 3  " and no
    // actions give ":  ".
    EXPECT_EQ(star(normal_state("A", 1, 2.5)), "NS: \"A\" 1 2.5 : -1 :  ");
    EXPECT_EQ(star(normal_state("Idle", 1.5, 2, velmor::no_run, "", {0, 3})),
              "NS: \"Idle\" 1.5 2 : -1 : 0 3  ");
    EXPECT_EQ(star(normal_state("A", 0, 0, 0, "")), "NS: \"A\" 0 0 : 0 :  ");
    // The quoted renaming follows the run index only when a run is set; with no_run a renaming
    // such as "lost" is dropped.
    EXPECT_EQ(star(normal_state("A", 0, 0, 0, "x/y")), "NS: \"A\" 0 0 : 0 \"x/y\" :  ");
    EXPECT_EQ(star(normal_state("A", 0, 0, velmor::no_run, "lost")), "NS: \"A\" 0 0 : -1 :  ");
    vlm_tpen_etat final = normal_state("F", 0.00001, 1234567);
    final.final();
    // 0.00001 stays plain instead of taking an exponent, 1234567 is cut to six significant digits
    // as 1234570, and final() turns NS into FS.
    EXPECT_EQ(star(final), "FS: \"F\" 0.00001 1234570 : -1 :  ");

    auto item = [](const vlm_tpen_transition& t, int kind) {
        std::ostringstream os;
        t.put_vlm(os, kind);
        return os.str();
    };
    const vlm_tpen_transition t =
        transition(velmor::no_state, 0, 1, {2, 3.5}, 2.5, 4, 0, "go", {1, 2});
    // The argument of put_vlm decides the Type: field: it is written for 2 and 3 and left out for
    // 0 and 1.
    EXPECT_EQ(item(t, 3), "From: -1 To: 0 Type: 1 By: 2,3.5 : 2.5 4 0 \"go\" / 1 2");
    EXPECT_EQ(item(t, 2), "From: -1 To: 0 Type: 1 By: 2,3.5 : 2.5 4 0 \"go\" / 1 2");
    EXPECT_EQ(item(t, 0), "From: -1 To: 0 By: 2,3.5 : 2.5 4 0 \"go\" / 1 2");
    // Empty point and action lists still write "By: :" and "/ ", and an empty condition is written
    // as two quotes.
    EXPECT_EQ(item(transition(0, 1, 2, {}, 1, 2, -1, "", {}), 1),
              "From: 0 To: 1 By: : 1 2 -1 \"\" / ");
}

TEST(VlmWriter, FloatingValues) {
    // Six significant digits and never an exponent: 2147483647 becomes 2147480000, 3e9 is written
    // with a trailing ".0" that 2147480000 lacks, tiny values keep at most nine decimals so
    // 1.23456789e-5 gives 0.000012346 and 1e-12 gives 0, and -0.0 keeps its sign.
    const std::vector<std::pair<double, const char*>> cases = {{1, "1"},
                                                               {0.5, "0.5"},
                                                               {123.4567, "123.457"},
                                                               {-2.25, "-2.25"},
                                                               {0.0001, "0.0001"},
                                                               {999999, "999999"},
                                                               {1234567, "1234570"},
                                                               {-1234567, "-1234570"},
                                                               {1e6, "1000000"},
                                                               {2147483647, "2147480000"},
                                                               {3e9, "3000000000.0"},
                                                               {-3e9, "-3000000000.0"},
                                                               {0.00001, "0.00001"},
                                                               {-0.00001, "-0.00001"},
                                                               {1.23456789e-5, "0.000012346"},
                                                               {1e-12, "0"},
                                                               {-0.0, "-0"},
                                                               {0, "0"}};
    for (const auto& [v, s] : cases) EXPECT_EQ(vlm_real_text(v), s) << v;
}

TEST(VlmWriter, ValuesWrittenPlainReadBack) {
    // Each value is written plain, read back within a relative 1e-5, and written again to the same
    // bytes, so even 1e300 goes through as plain digits.
    for (double v : {1234567.0, 3e9, 1e300, -2.5e7, 0.00001, 1.23456789e-5, -7.5e-9}) {
        SCOPED_TRACE(v);
        vlm_tpen_fichier c;
        c.select_modele(velmor::model_synccharts);
        c.add_fin_etat(normal_state("A", v, 0));
        const std::string first = chart_text(c, "m");
        Reading l = read_chart(first);
        ASSERT_TRUE(l.chart) << l.err;
        EXPECT_NEAR(l.chart->table_etats[0].ma_posx(), v, std::fabs(v) * 1e-5 + 1e-9);
        EXPECT_EQ(chart_text(*l.chart, "m"), first);
    }
}

// One case per limit: casse breaks a fresh chart and why is the exact reason put_vlm must report.
struct Limite {
    const char* name;
    std::function<void(vlm_tpen_fichier&)> casse;
    const char* why;
};

TEST(VlmWriter, ChartsBreakingALimitAreNotWritten) {
    using V = vlm_declaration_variables;
    const std::list<V> none;
    const std::vector<Limite> cases = {
        {"no kind", [](vlm_tpen_fichier& c) { c.select_modele(velmor::model_none); },
         "chart: has no model kind"},
        {"digits", [](vlm_tpen_fichier& c) { c.table_types.push_back("123"); },
         "type 0: \"123\" is not a word (letters, digits and '_', not digits alone)"},
        {"space",
         [](vlm_tpen_fichier& c) { c.table_inputs.push_back(V(String("bool"), String("a b"))); },
         "input 0 name: \"a b\" is not a word (letters, digits and '_', not digits alone)"},
        {"empty",
         [](vlm_tpen_fichier& c) { c.table_outputs.push_back(V(String("bool"), String(""))); },
         "output 0 name: \"\" is not a word (letters, digits and '_', not digits alone)"},
        {"keyword",
         [](vlm_tpen_fichier& c) { c.table_locals.push_back(V(String("int"), String("Type"))); },
         "local 0 name: \"Type\" reads as a keyword before ':'"},
        {"run keyword",
         [none](vlm_tpen_fichier& c) {
             c.table_progs_externes.push_back(
                 vlm_declaration_progs(String("p"), String("NS"), String("M"), none, none, none));
         },
         "run 0 file name: \"NS\" reads as a keyword before ':'"},
        {"run file empty",
         [none](vlm_tpen_fichier& c) {
             c.table_progs_externes.push_back(
                 vlm_declaration_progs(String("mod"), String(""), String("M"), none, none, none));
         },
         "run 0 file name: \"\" is not a word (letters, digits and '_', not digits alone)"},
        {"quote", [](vlm_tpen_fichier& c) { c.table_actions.push_back("say \"hi\""); },
         "action 0: contains '\"'"},
        {"label", [](vlm_tpen_fichier& c) { c.add_fin_etat(normal_state("a\"b", 0, 0)); },
         "state 0 label: contains '\"'"},
        {"infinite",
         [](vlm_tpen_fichier& c) {
             c.add_fin_etat(normal_state("A", std::numeric_limits<double>::infinity(), 0));
         },
         "state 0 x: is not a finite number"},
        {"nan", [](vlm_tpen_fichier& c) { c.add_fin_etat(normal_state("A", 0, std::nan(""))); },
         "state 0 y: is not a finite number"},
        {"state kind",
         [](vlm_tpen_fichier& c) {
             // Built directly because normal_state only makes state_normal; kind 3 is neither NS
             // nor FS.
             const String label = "A";
             const double zero = 0;
             const vlm_run_instance run;
             c.add_fin_etat(vlm_tpen_etat(3, &label, &zero, &zero, &run, nullptr));
         },
         "state 0 kind: is neither 1 (NS) nor 2 (FS)"},
        {"run",
         [](vlm_tpen_fichier& c) {
             c.add_fin_etat(normal_state("A", 0, 0));
             // The external-module table is empty, so run index 2 is out of range.
             c.table_etats[0].change_ident_run(2);
         },
         "state 0 run: 2 is not -1 or an index of the external-module table"},
        {"target",
         [](vlm_tpen_fichier& c) {
             // The chart has no states, so target 3 is out of range, while -1 as the source is
             // accepted.
             c.add_fin_transition(transition(velmor::no_state, 3, 1, {}, 0, 0, 0, "", {}));
         },
         "transition 0 target: 3 is not -1 or a state index"},
        {"action",
         [](vlm_tpen_fichier& c) {
             // The action table is empty, so action index 0 is refused.
             c.add_fin_transition(
                 transition(velmor::no_state, velmor::no_state, 1, {}, 0, 0, 0, "", {0}));
         },
         "transition 0 action: 0 is not an index of the action table"},
        {"condition",
         [](vlm_tpen_fichier& c) {
             c.add_fin_transition(
                 transition(velmor::no_state, velmor::no_state, 1, {}, 0, 0, 0, "\"", {}));
         },
         "transition 0 condition: contains '\"'"},
    };
    // The target file already holds known content, which each refused write must leave as it was.
    ScratchDir d("velmor_writer_limits");
    const std::string path = d.file("good.vlm");
    write_file(path, "good content\n");
    for (const Limite& l : cases) {
        SCOPED_TRACE(l.name);
        vlm_tpen_fichier c;
        c.select_modele(velmor::model_synccharts);
        l.casse(c);
        String why;
        // put_vlm returns false and puts the broken limit's reason in why.
        EXPECT_FALSE(c.put_vlm(path, "m", &why));
        EXPECT_EQ(why, l.why);
        EXPECT_EQ(read_file(path), "good content\n");
    }
    vlm_tpen_fichier c;
    c.select_modele(velmor::model_synccharts);
    String why = "unchanged";
    // A module name of digits alone is refused like any other name, and the preset why must be
    // overwritten.
    EXPECT_FALSE(c.put_vlm(path, "12", &why));
    EXPECT_EQ(why, "module name: \"12\" is not a word (letters, digits and '_', not digits alone)");
    // Only good.vlm remains in the folder, so refused writes leave no other file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.path()), {}), 1);
}

TEST(VlmWriter, WritesTheWholeFileOrReportsWhy) {
    ScratchDir d("velmor_writer_files");
    vlm_tpen_fichier c;
    c.select_modele(velmor::model_basic_automaton);
    c.add_fin_etat(normal_state("A", 1, 2));
    String why = "stale";
    ASSERT_TRUE(c.put_vlm(d.file("m.vlm"), "counter", &why));
    // A successful write clears why, overwriting the earlier text.
    EXPECT_EQ(why, "");
    EXPECT_EQ(read_file(d.file("m.vlm")), chart_text(c, "counter"));
    // The first 34 bytes show the module name and the basic_model keyword in the header line.
    EXPECT_EQ(read_file(d.file("m.vlm")).substr(0, 34), "Name: counter : basic_model:;\n\nTyp");

    // A folder that does not exist makes the write fail with a reason, and the folder is not
    // created.
    EXPECT_FALSE(c.put_vlm(d.file("missing/m.vlm"), "counter", &why));
    EXPECT_NE(why, "");
    EXPECT_FALSE(std::filesystem::exists(d.file("missing")));
}

}  // namespace
