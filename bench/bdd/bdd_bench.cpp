// The same cube workloads on this package and on BuDDy: OR of random cubes
// and AND of random clauses over 10 to 30 variables.
#include <benchmark/benchmark.h>

#include <string>

#include "bddpp.h"
#include "buddy_workloads.h"
#include "cube_workloads.h"

namespace {

// Literals per cube or clause; lits holds count * width of them, cube c at lits[c * width] to
// lits[c * width + width - 1].
constexpr int width = 4;

// A fresh manager per call, so the timing covers creating the manager and its nvars variables as
// well as building f; returns Bdd_size of the result.
long velmor_build(std::vector<int> const& lits, int nvars, int count, bool sum) {
    bddpp_manager m;
    for (int v = 0; v < nvars; ++v) m.New_var_last("x" + std::to_string(v));
    auto literal = [&](int lit) {
        // Decodes the signed literal: 3 gives variable id 2, and -3 gives the complement of
        // variable id 2.
        bdd const x = m.Bdd_var_by_id(lit > 0 ? lit - 1 : -lit - 1);
        return lit > 0 ? x : m.Bdd_not(x);
    };
    // For a sum, f starts at zero and each term is an AND of literals starting from one; for a
    // product, each clause is an OR starting from zero, and the clauses are ANDed into one.
    bdd f = sum ? m.Bdd_zero() : m.Bdd_one();
    for (int c = 0; c < count; ++c) {
        bdd term = sum ? m.Bdd_one() : m.Bdd_zero();
        for (int k = 0; k < width; ++k)
            term = sum ? m.Bdd_and(term, literal(lits[c * width + k]))
                       : m.Bdd_or(term, literal(lits[c * width + k]));
        f = sum ? m.Bdd_or(f, term) : m.Bdd_and(f, term);
    }
    long const nodes = m.Bdd_size(f);
    return nodes;
}

void run(benchmark::State& state, bool velmor, bool sum) {
    int const nvars = static_cast<int>(state.range(0));
    int const count = static_cast<int>(state.range(1));
    // The seed depends only on nvars, so both packages get the same literal list for a given size,
    // e.g. seed 12365 for 20 variables.
    std::vector<int> const lits = random_cubes(nvars, count, width, 12345u + nvars);
    long nodes = 0;
    // BuDDy is set up and shut down outside the timed loop, unlike the per-call manager of
    // velmor_build.
    if (!velmor) buddy_start(nvars);
    for (auto _ : state) {
        nodes = velmor ? velmor_build(lits, nvars, count, sum)
                       : buddy_build(lits.data(), count, width, sum ? 1 : 0);
        benchmark::DoNotOptimize(nodes);
    }
    if (!velmor) buddy_stop();
    // Inner nodes only. Counts differ slightly: this package has complement
    // links, BuDDy has not.
    state.counters["nodes"] = static_cast<double>(velmor ? nodes - 1 : nodes);
}

void BM_velmor_sum_of_cubes(benchmark::State& s) { run(s, true, true); }
void BM_buddy_sum_of_cubes(benchmark::State& s) { run(s, false, true); }
void BM_velmor_product_of_clauses(benchmark::State& s) { run(s, true, false); }
void BM_buddy_product_of_clauses(benchmark::State& s) { run(s, false, false); }

// Registers 9 argument pairs per benchmark: each of 10, 20 and 30 variables with 8, 16 and 24
// cubes.
void sizes(benchmark::internal::Benchmark* b) {
    for (int nvars : {10, 20, 30})
        for (int count : {8, 16, 24}) b->Args({nvars, count});
}

BENCHMARK(BM_velmor_sum_of_cubes)->Apply(sizes);
BENCHMARK(BM_buddy_sum_of_cubes)->Apply(sizes);
BENCHMARK(BM_velmor_product_of_clauses)->Apply(sizes);
BENCHMARK(BM_buddy_product_of_clauses)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
