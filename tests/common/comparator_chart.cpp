/*
 * Builds the comparator chart and its condition text: joined() strings numbered terms together,
 * comparator_condition() wraps two such joins in parentheses, and comparator_chart() declares the
 * inputs, adds three states and two transitions through a ChartBuilder that borrows the chart.
 */
#include "comparator_chart.h"

#include <string>

#include "chart_builder.h"
#include "chart_kinds.h"

namespace velmor_test {

namespace {

String joined(int pairs, const char* separator, String (*term)(const String& i)) {
    String text;
    // With 2 pairs, the term "a"+i and " or ", this gives "a0 or a1"; the first term gets no
    // separator.
    for (int i = 0; i < pairs; ++i) text += (i > 0 ? separator : "") + term(std::to_string(i));
    return text;
}

}  // namespace

String comparator_condition(int pairs) {
    return "(" + joined(pairs, " or ", [](const String& i) { return "a" + i; }) + ") and (" +
           joined(pairs, " or ", [](const String& i) { return "(a" + i + " and b" + i + ")"; }) +
           ")";
}

std::unique_ptr<vlm_tpen_fichier> comparator_chart(int pairs) {
    auto built = std::make_unique<vlm_tpen_fichier>();
    built->def_nom_module("comparator");
    built->select_modele(velmor::model_basic_automaton);
    ChartBuilder chart(*built);
    for (const char* side : {"a", "b"})
        for (int i = 0; i < pairs; ++i) chart.input(side + std::to_string(i));
    const int s0 = chart.state("s0", 2, 2);
    const int s1 = chart.state("s1", 6, 2);
    // s2's index is not kept: no transition touches it.
    chart.state("s2", 4, 5);
    chart.trans(velmor::no_state, s0, 1, 0, "", {}, {1, 1}, 1, 0.5);
    chart.trans(s0, s1, 1, 0, comparator_condition(pairs), {}, {}, 4, 1.5);
    return built;
}

}  // namespace velmor_test
