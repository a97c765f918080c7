// Determinism check on generated charts; parsing and covering of the same
// conditions with our package and with BuDDy.
#include <benchmark/benchmark.h>

#include <map>
#include <utility>

#include "bddpp.h"
#include "buddy_workload.h"
#include "generated_chart.h"

namespace {

// Each (states, inputs) workload is generated once and kept in a static map whose nodes never
// move, so the returned reference and the c_str pointers taken from its conditions stay valid for
// the whole run. The seed depends on both numbers, so a pair gets the same workload in every
// benchmark.
generated_workload const& workload(int states, int inputs) {
    static std::map<std::pair<int, int>, generated_workload> cache;
    auto key = std::make_pair(states, inputs);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, generate_workload(states, inputs, 20261212u + states + inputs))
                 .first;
    return it->second;
}

void args(benchmark::internal::Benchmark* b) {
    // Six argument pairs: 100 or 1000 states, each with 10, 20 or 30 inputs.
    for (int states : {100, 1000})
        for (int inputs : {10, 20, 30}) b->Args({states, inputs});
    b->Unit(benchmark::kMillisecond);
}

void BM_test_determinisme(benchmark::State& state) {
    int const states = static_cast<int>(state.range(0));
    generated_workload const& w = workload(states, static_cast<int>(state.range(1)));
    // The chart is built outside the timed loop, so only test_determinisme is timed. report is
    // reused, and its size after the last call becomes a counter.
    vlm_tpen_fichier chart;
    build_chart(w, states, chart);
    String report;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chart.test_determinisme(report));
    }
    state.counters["transitions"] = static_cast<double>(w.conditions.size());
    state.counters["report_bytes"] = static_cast<double>(report.size());
}
BENCHMARK(BM_test_determinisme)->Apply(args);

// Our package: one manager per run (it frees nodes only when destroyed).
void parse_and_cover(benchmark::State& state, int method) {
    generated_workload const& w =
        workload(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    long cubes = 0;
    for (auto _ : state) {
        bddpp_manager m;
        // Declares i0 to i(inputs-1) in order before any parsing, so the names in the conditions
        // resolve.
        for (int i = 0; i < w.inputs; ++i) m.New_var_last("i" + std::to_string(i));
        std::vector<bdd> products;
        cubes = 0;
        for (String const& text : w.conditions) {
            int err = 0;
            bdd const f = m.Parse_expression(text, &err);
            cubes += m.Bdd_sop(f, products, method);
        }
        benchmark::DoNotOptimize(cubes);
    }
    state.counters["cubes"] = static_cast<double>(cubes);
}

// Method 0 here and method 2 below are the cover methods passed on to Bdd_sop.
void BM_velmor_parse_cover_disjoint(benchmark::State& state) { parse_and_cover(state, 0); }
BENCHMARK(BM_velmor_parse_cover_disjoint)->Apply(args);

void BM_velmor_parse_cover_primes(benchmark::State& state) { parse_and_cover(state, 2); }
BENCHMARK(BM_velmor_parse_cover_primes)->Apply(args);

void BM_buddy_parse_cover_disjoint(benchmark::State& state) {
    generated_workload const& w =
        workload(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<char const*> texts;
    for (String const& text : w.conditions) texts.push_back(text.c_str());
    long cubes = 0;
    // BuDDy is set up once for all iterations, whereas our manager is rebuilt in each. A negative
    // count is reported only after buddy_stop, so BuDDy is shut down either way.
    buddy_start(w.inputs);
    for (auto _ : state) {
        cubes = buddy_parse_and_cover(texts.data(), static_cast<int>(texts.size()));
        benchmark::DoNotOptimize(cubes);
    }
    buddy_stop();
    if (cubes < 0) state.SkipWithError("BuDDy workload refused a condition");
    state.counters["cubes"] = static_cast<double>(cubes);
}
BENCHMARK(BM_buddy_parse_cover_disjoint)->Apply(args);

}  // namespace

BENCHMARK_MAIN();
