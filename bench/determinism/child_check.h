// One determinism check in a child process, under an address-space limit
// of 4 GB so that a check without a bound of its own cannot take the
// machine: its peak resident memory (read from wait4), how it ended, what
// it returned and whether it stopped before its end (chart too large).
#pragma once

#include <benchmark/benchmark.h>

class vlm_tpen_fichier;

namespace velmor_bench {

struct child_run {
    long peak_kb = -1;
    int exit_code = -1;  // the child's status, or 128 + the signal that ended it
    int result = -1;     // what the check returned, when the child got that far
    int too_large = -1;  // 1 when the check stopped before its end, 0 when it ran to it
};

child_run check_in_child(const vlm_tpen_fichier& chart);

// The benchmark of one such check: its time, and its peak memory, status,
// result and stop as counters.
void bench_check_in_child(benchmark::State& state, const vlm_tpen_fichier& chart);

}  // namespace velmor_bench
