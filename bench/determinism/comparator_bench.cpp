// The determinism check on the comparator charts of 12, 14 and 16 pairs,
// which are too large for the decision diagrams: its time and its peak
// memory, each check in a child process.
#include <benchmark/benchmark.h>

#include <memory>

#include "child_check.h"
#include "comparator_chart.h"
#include "vlm_norm.h"

namespace {

void BM_comparator_check(benchmark::State& state) {
    velmor_bench::bench_check_in_child(
        state, *velmor_test::comparator_chart(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_comparator_check)
    ->Arg(12)
    ->Arg(14)
    ->Arg(16)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
