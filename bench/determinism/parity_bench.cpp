// The determinism check on the parity charts of 8 to 14 inputs, whose
// conflict has a cover of 2^(n-1) products: its time and its peak memory,
// each check in a child process.
#include <benchmark/benchmark.h>

#include <memory>

#include "check_charts.h"
#include "child_check.h"
#include "vlm_norm.h"

namespace {

void BM_parity_check(benchmark::State& state) {
    velmor_bench::bench_check_in_child(
        state, *velmor_test::parity_chart(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_parity_check)
    ->DenseRange(8, 14)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
