// Whole-chart maintenance on large SyncCharts charts: two transitions per
// state, a chain plus pseudo-random links, so components are large.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <list>

#include "vlm_norm.h"

namespace {
// Sets the SyncCharts model, then builds `states` default states and two transitions per state: s
// to s+1, with the last state wrapping to 0 so the chain closes into a ring, and one from a
// pseudo-random state into s. raj_pre_post_transitions runs once here, so each benchmark starts
// from a chart after that pass.
void fill_chart(vlm_tpen_fichier& c, int states) {
    c.def_modele(velmor::model_synccharts);
    std::list<vlm_tpen_etat> etats(states);
    std::list<vlm_tpen_transition> transitions;
    uint32_t x = 12345;
    for (int s = 0; s < states; ++s) {
        transitions.emplace_back(s, (s + 1) % states, 0.0, 0.0);
        // One linear congruential step, wrapping modulo 2^32 as uint32_t arithmetic; from the
        // fixed seed 12345 every run builds the same links, so timings compare.
        x = x * 1664525u + 1013904223u;
        transitions.emplace_back(static_cast<int>(x % states), s, 0.0, 0.0);
    }
    c.parse_etats(&etats);
    c.parse_transitions(&transitions);
    c.raj_pre_post_transitions();
}

// The chart is built once outside the loop; each iteration recomputes the components of the same
// chart.
void BM_update_simple_connexite(benchmark::State& st) {
    vlm_tpen_fichier c;
    fill_chart(c, static_cast<int>(st.range(0)));
    for (auto _ : st) {
        c.update_simple_connexite();
        benchmark::DoNotOptimize(c.composantes);
    }
}
BENCHMARK(BM_update_simple_connexite)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// fill_chart has already run this pass, so each iteration repeats it on the same transitions;
// ClobberMemory makes its writes count as observed.
void BM_raj_pre_post_transitions(benchmark::State& st) {
    vlm_tpen_fichier c;
    fill_chart(c, static_cast<int>(st.range(0)));
    for (auto _ : st) {
        c.raj_pre_post_transitions();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_raj_pre_post_transitions)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A fresh chart per iteration: the time includes its construction and destruction and the growth
// of table_etats from empty to n.
void BM_add_fin_etat(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    const vlm_tpen_etat e;
    for (auto _ : st) {
        vlm_tpen_fichier c;
        c.def_modele(velmor::model_synccharts);
        for (int i = 0; i < n; ++i) c.add_fin_etat(e);
        benchmark::DoNotOptimize(c.table_etats.data());
    }
}
BENCHMARK(BM_add_fin_etat)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
}  // namespace
