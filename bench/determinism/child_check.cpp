/*
 * Runs one determinism check in a forked child under an address-space limit, then reports on it
 * through a two-byte pipe message and wait4. The child writes what the check returned and whether
 * its report starts with the too-large text. The parent reads both bytes, then reaps the child for
 * its peak resident size and how it ended.
 */
#include "child_check.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "determinism_report.h"
#include "vlm_norm.h"

namespace velmor_bench {

namespace {
constexpr rlim_t child_address_space = 4000000ull * 1024;
}  // namespace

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
        const char result[2] = {
            static_cast<char>(chart.test_determinisme(report)),
            static_cast<char>(report.rfind(velmor::determinism::too_large, 0) == 0)};
        if (write(fds[1], result, 2) != 2) _exit(2);
        _exit(0);
    }
    close(fds[1]);
    char result[2] = {-1, -1};
    // A child that dies before writing closes the pipe, so read returns fewer than 2 bytes and
    // result and too_large stay -1.
    if (read(fds[0], result, 2) == 2) {
        run.result = result[0];
        run.too_large = result[1];
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.peak_kb = usage.ru_maxrss;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

void bench_check_in_child(benchmark::State& state, const vlm_tpen_fichier& chart) {
    child_run run;
    // The counters keep only the last iteration's run.
    for (auto _ : state) run = check_in_child(chart);
    state.counters["peak_MB"] = run.peak_kb / 1024.0;
    state.counters["exit_code"] = run.exit_code;
    state.counters["result"] = run.result;
    state.counters["too_large"] = run.too_large;
}

}  // namespace velmor_bench
