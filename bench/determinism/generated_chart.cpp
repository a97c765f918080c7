/*
 * Builds a reproducible random workload of condition texts and turns it into a SyncCharts chart.
 * For each state, generate_workload draws a pool of five inputs, then 2 to 10 transitions whose
 * conditions use only that pool, each with a priority from -1 to 10. build_chart declares the
 * inputs as bool, adds states S0, S1, and so on, and makes every transition a self-loop on its
 * source state.
 */
#include "generated_chart.h"

#include <list>
#include <random>

namespace {

// Each state reads a few inputs, as conditions of real charts do; a state
// whose conditions ranged over all inputs would give covers too large for
// the prime enumeration.
constexpr int inputs_per_state = 5;

String literal(std::mt19937& rng, std::vector<int> const& pool) {
    int const v =
        pool[std::uniform_int_distribution<int>(0, static_cast<int>(pool.size()) - 1)(rng)];
    String text = "i" + std::to_string(v);
    return std::bernoulli_distribution(0.3)(rng) ? "not " + text : text;
}

String condition(std::mt19937& rng, std::vector<int> const& pool) {
    int const products = std::uniform_int_distribution<int>(1, 2)(rng);
    String text;
    for (int p = 0; p < products; ++p) {
        if (p > 0) text += " or ";
        int const literals = std::uniform_int_distribution<int>(1, 3)(rng);
        String product;
        for (int l = 0; l < literals; ++l) product += (l > 0 ? " and " : "") + literal(rng, pool);
        // With two products each one is parenthesised: for products 2, with literals 2 then 1,
        // this gives "( i3 and not i7 ) or ( i1 )". Every word is blank-separated, as the BuDDy
        // scanner needs.
        text += products > 1 ? "( " + product + " )" : product;
    }
    return text;
}

}  // namespace

generated_workload generate_workload(int states, int inputs, unsigned seed) {
    std::mt19937 rng(seed);
    generated_workload w;
    w.inputs = inputs;
    std::uniform_int_distribution<int> input(0, inputs - 1);
    std::uniform_int_distribution<int> fanout(2, 10);
    std::uniform_int_distribution<int> priority(-1, 10);
    for (int s = 0; s < states; ++s) {
        std::vector<int> pool;
        // Inputs are drawn with replacement, so a pool may repeat one. The order of draws (pool,
        // fanout, then condition and priority per transition) fixes the workload for a seed, and
        // reordering them changes it.
        for (int k = 0; k < inputs_per_state; ++k) pool.push_back(input(rng));
        int const n = fanout(rng);
        for (int t = 0; t < n; ++t) {
            w.conditions.push_back(condition(rng, pool));
            w.sources.push_back(s);
            w.priorities.push_back(priority(rng));
        }
    }
    return w;
}

void build_chart(generated_workload const& w, int states, vlm_tpen_fichier& chart) {
    chart.def_nom_module("bench");
    chart.select_modele(velmor::model_synccharts);
    for (int i = 0; i < w.inputs; ++i)
        chart.add_fin_input(vlm_declaration_variables(String("bool"), "i" + std::to_string(i)));
    std::list<vlm_tpen_etat> state_list;
    for (int s = 0; s < states; ++s) {
        String const label = "S" + std::to_string(s);
        state_list.emplace_back(1, &label, 0.0, 0.0, vlm_run_instance(), nullptr);
    }
    chart.parse_etats(&state_list);
    std::list<vlm_tpen_transition> transitions;
    for (std::size_t t = 0; t < w.conditions.size(); ++t)
        transitions.emplace_back(w.sources[t], w.sources[t], 0, 0.0, 0.0, w.priorities[t],
                                 w.conditions[t], std::list<int>());
    chart.parse_transitions(&transitions);
}
