/*
 * Builds the determinism-check charts: basic_chart creates a Basic Automaton chart with its module
 * named, a ChartBuilder that borrows it fills it, and the unique_ptr is returned. These builders
 * set no after_each, so no invariant check runs while they fill the chart.
 */
#include "check_charts.h"

#include <string>

#include "chart_builder.h"
#include "chart_kinds.h"

namespace velmor_test {

namespace {

// An empty Basic Automaton chart with its module named.
std::unique_ptr<vlm_tpen_fichier> basic_chart(const String& module) {
    auto built = std::make_unique<vlm_tpen_fichier>();
    built->def_nom_module(module);
    built->select_modele(velmor::model_basic_automaton);
    return built;
}

}  // namespace

String parity_condition(int inputs) {
    String text;
    // For 3 inputs the text is "x0 xor x1 xor x2"; for 0 it is empty.
    for (int i = 0; i < inputs; ++i) text += (i > 0 ? " xor x" : "x") + std::to_string(i);
    return text;
}

std::unique_ptr<vlm_tpen_fichier> parity_chart(int inputs) {
    auto built = basic_chart("parity");
    ChartBuilder chart(*built);
    for (int i = 0; i < inputs; ++i) chart.input("x" + std::to_string(i));
    const int s0 = chart.state("s0", 2, 2);
    const int s1 = chart.state("s1", 6, 2);
    const int s2 = chart.state("s2", 6, 5);
    // The transition from no_state leads into s0, with the point (1, 1) and its label at (1, 0.5).
    chart.trans(velmor::no_state, s0, 1, 0, "", {}, {1, 1}, 1, 0.5);
    chart.trans(s0, s1, 1, 0, parity_condition(inputs), {}, {}, 4, 1.5);
    // Both transitions from s0 read the same condition, so they conflict whenever it holds.
    chart.trans(s0, s2, 1, 0, parity_condition(inputs), {}, {}, 4, 4);
    return built;
}

std::unique_ptr<vlm_tpen_fichier> long_label_chart(int letters, int transitions) {
    auto built = basic_chart("labelled");
    ChartBuilder chart(*built);
    chart.input("a");
    // The label is `letters` copies of q: 3 gives "qqq".
    const int s0 = chart.state(String(static_cast<std::size_t>(letters), 'q'), 2, 2);
    const int s1 = chart.state("s1", 6, 2);
    chart.trans(velmor::no_state, s0, 1, 0, "", {}, {1, 1}, 1, 0.5);
    // Every transition repeats the same source, target and condition "a", so each pair of them
    // overlaps.
    for (int t = 0; t < transitions; ++t) chart.trans(s0, s1, 1, 0, "a", {}, {}, 4, 1.5);
    return built;
}

}  // namespace velmor_test
