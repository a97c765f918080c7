// Condition text to decision diagram: the checks made before parsing and
// the reporting around the grammar.
#include <algorithm>
#include <iostream>

#include "bdd_diagnostics.h"
#include "bddpp_manager.h"
#include "parse_exp_bdd.h"

namespace {

void report(String const& text, char const* why) {
    std::cerr << "PARSING ERROR about expression: \"" << text << "\"" << why << bdd_line_end;
}

// Refusals made before the grammar runs; true when the text may be parsed.
bool prechecked(String const& text) {
    if (contains(text, "/")) {
        report(text, ": / char detection!");
        return false;
    }
    // "[" and "]" are not counted.
    if (std::count(text.begin(), text.end(), '(') != std::count(text.begin(), text.end(), ')')) {
        report(text, ": bad parenthesing!");
        return false;
    }
    return true;
}

}  // namespace

bdd bddpp_manager::Parse_expression(String const& text, int* prio, int* err) {
    *prio = 0;
    if (text.empty()) {
        *err = 0;
        return Bdd_zero();
    }
    if (!prechecked(text)) {
        *err = 1;
        return Bdd_zero();
    }
    class_exp_bdd_parser parser(this);
    *err = parser.parse(text);
    if (*err != 0) {
        report(text, "");
        return Bdd_zero();
    }
    *prio = parser.prio();
    return parser.bddexpression();
}

bdd bddpp_manager::Parse_expression(String const& text, int* err) {
    int prio = 0;
    bdd f = Parse_expression(text, &prio, err);
    if (*err == 0 && prio != 0) {
        report(text, ": unknown symbols '<' and '>' ");
        *err = 1;
        return Bdd_zero();
    }
    return f;
}
