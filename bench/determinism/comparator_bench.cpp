// The determinism check on the comparator charts of 12, 14 and 16 pairs,
// which are too large for the decision diagrams: its time and its peak
// memory. Each check runs in a child process, under an address-space limit
// of 4 GB so that a check without a bound of its own cannot take the
// machine; the child's peak resident memory is read from wait4.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "comparator_chart.h"
#include "vlm_norm.h"

namespace {

constexpr rlim_t child_address_space = 4000000ull * 1024;

struct child_run {
    long peak_kb = -1;
    int exit_code = -1;  // the child's status, or 128 + the signal that ended it
    int result = -1;     // what the check returned, when the child got that far
};

child_run check_in_child(const vlm_tpen_fichier& chart) {
    child_run run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const rlimit limit{child_address_space, child_address_space};
        setrlimit(RLIMIT_AS, &limit);
        String report;
        const char result = static_cast<char>(chart.test_determinisme(report));
        if (write(fds[1], &result, 1) != 1) _exit(2);
        _exit(0);
    }
    close(fds[1]);
    char result = -1;
    if (read(fds[0], &result, 1) == 1) run.result = result;
    close(fds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.peak_kb = usage.ru_maxrss;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

void BM_comparator_check(benchmark::State& state) {
    const std::unique_ptr<vlm_tpen_fichier> chart =
        velmor_test::comparator_chart(static_cast<int>(state.range(0)));
    child_run run;
    for (auto _ : state) run = check_in_child(*chart);
    state.counters["peak_MB"] = run.peak_kb / 1024.0;
    state.counters["exit_code"] = run.exit_code;
    state.counters["result"] = run.result;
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
