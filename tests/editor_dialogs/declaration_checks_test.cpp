// What a table dialog refuses at OK, against the model-file writer's own
// verdict on a chart holding the record.
#include <gtest/gtest.h>

#include <functional>

#include "declaration_checks.h"
#include "vlm_norm.h"
#include "vlm_writer_check.h"

using namespace velmor;

namespace {

// Each case pairs a record with two things: how it enters a chart, and the dialog's check.
// expected is the dialog's exact message.
struct Case {
    const char* what;
    std::function<void(vlm_tpen_fichier&)> put;  // puts the record into a chart
    std::function<String()> problem;             // the dialog's check of it
    String expected;                             // "" when accepted
};

// The run record takes a path, a file and a module name, with the three lists left empty.
vlm_declaration_progs module(const String& path, const String& file, const String& name) {
    return vlm_declaration_progs(path, file, name, {}, {}, {});
}

// This is the shared suffix of every "not a word" message.
const String not_a_word = " is not a word (letters, digits and '_', not digits alone)";

// Each helper captures the record by value, so the chart and the dialog's check see the same
// record.
std::vector<Case> cases() {
    using V = vlm_declaration_variables;
    using K = vlm_declaration_constants;
    using F = vlm_declaration_functions;
    using P = vlm_declaration_pres;
    std::vector<Case> all;
    auto variable = [&all](const char* what, V v, String expected) {
        all.push_back({what, [v](vlm_tpen_fichier& c) { c.table_inputs.push_back(v); },
                       [v] { return variable_problem(v); }, expected});
    };
    variable("input", V("integer", "count"), "");
    // A signal with no type is accepted; only its name is held to the word and keyword rules.
    variable("input without type", V("", "count"), "");
    variable("keyword name", V("integer", "Input"),
             "name: \"Input\" reads as a keyword before ':'");
    // "NS" counts as a keyword like "Input", so it is refused as a name.
    variable("state kind keyword", V("bool", "NS"), "name: \"NS\" reads as a keyword before ':'");
    variable("digits only", V("bool", "12"), "name: \"12\"" + not_a_word);
    variable("type with blank", V("my type", "x"), "type: \"my type\"" + not_a_word);

    auto type = [&all](const char* what, String t, String expected) {
        all.push_back({what, [t](vlm_tpen_fichier& c) { c.table_types.push_back(t); },
                       [t] { return type_problem(t); }, expected});
    };
    type("type", "integer", "");
    // A keyword is refused as a name but accepted as a type.
    type("keyword type", "Input", "");
    type("type with dash", "a-b", "type: \"a-b\"" + not_a_word);

    auto run = [&all](const char* what, vlm_declaration_progs p, String expected) {
        all.push_back({what, [p](vlm_tpen_fichier& c) { c.table_progs_externes.push_back(p); },
                       [p] { return prog_problem(p); }, expected});
    };
    // The path may hold blanks and "..", but not a quote, as the last run case shows.
    run("run", module("../lib dir", "counter", "counter"), "");
    run("run file with dash", module(".", "my-file", "m"), "file name: \"my-file\"" + not_a_word);
    run("run keyword module", module(".", "f", "Star"),
        "module name: \"Star\" reads as a keyword before ':'");
    run("run path with quote", module("a\"b", "f", "m"), "path: contains '\"'");

    auto function = [&all](const char* what, F f, String expected) {
        all.push_back({what, [f](vlm_tpen_fichier& c) { c.table_fonctions.push_back(f); },
                       [f] { return function_problem(f); }, expected});
    };
    function("function", F("t", "f", {"u", "v"}), "");
    function("function without argument", F("t", "f", {}), "");
    function("empty argument", F("t", "f", {""}), "argument type: \"\"" + not_a_word);
    function("digit name", F("t", "1", {}), "name: \"1\"" + not_a_word);

    auto constant = [&all](const char* what, K k, String expected) {
        all.push_back({what, [k](vlm_tpen_fichier& c) { c.table_constantes.push_back(k); },
                       [k] { return constant_problem(k); }, expected});
    };
    constant("constant", K("t", "c", "3"), "");
    // A constant may lack a name, and its value may hold blanks; only a quote in the value is
    // refused.
    constant("constant without name", K("t", "", "3"), "");
    constant("constant value with blank", K("string", "s", "a b"), "");
    constant("quote in value", K("string", "s", "say \"hi\""), "value: contains '\"'");
    constant("empty type", K("", "c", "3"), "type: \"\"" + not_a_word);

    auto pre = [&all](const char* what, P p, String expected) {
        all.push_back({what, [p](vlm_tpen_fichier& c) { c.table_pres.push_back(p); },
                       [p] { return pre_problem(p); }, expected});
    };
    pre("pre", P("p", "sig", "c0"), "");
    pre("pre without constant", P("p", "sig", ""), "initial constant: \"\"" + not_a_word);
    pre("pre without signal", P("p", "", "c0"), "signal: \"\"" + not_a_word);
    return all;
}

// The dialog's message is compared exactly, while only the writer's accept-or-refuse verdict must
// agree with it. So a dialog that passes what the writer refuses, or the reverse, fails.
TEST(DeclarationChecks, RefuseExactlyWhatTheWriterRefuses) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        vlm_tpen_fichier chart;
        // Each chart is set to the synccharts model before it receives the record.
        chart.def_modele(velmor::model_synccharts);
        c.put(chart);
        EXPECT_EQ(c.problem(), c.expected);
        EXPECT_EQ(vlm_write_problem(chart, "m").empty(), c.expected.empty());
    }
}

TEST(DeclarationChecks, OkNamesTheFirstBadLine) {
    const std::vector<String> lines{"integer: a", "integer: Input", "integer: 12"};
    const String problem = first_line_problem(lines, [](const String& line) {
        // substr(9) drops the nine characters of "integer: " and keeps the name.
        return variable_problem(vlm_declaration_variables("integer", line.substr(9)));
    });
    EXPECT_EQ(problem,
              "Line 2 \"integer: Input\"\nname: \"Input\" reads as a keyword before ':'\n"
              "The model file cannot hold it: change or delete the line.");
    EXPECT_EQ(first_line_problem({"a"}, [](const String&) { return String(); }), "");
}

}  // namespace
