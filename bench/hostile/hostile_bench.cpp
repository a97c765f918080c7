// Hostile sizes: the time to load a model file holding one long quoted label
// or one long run of blanks, and to parse one long condition, from 8 KB to
// 1 MB (bytes per second should stay flat: the scans are linear); and the
// peak memory of a load per MB of model file, at 2 MB and 50 MB, measured in
// a child process (this program run again with --load-probe).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "bddpp_manager.h"
#include "vlm_loader.h"
#include "vlm_norm.h"

namespace {

const char* const declarations =
    "Name: m : synccharts_model:;\n\nType:\n;\n\nInput:\n;\n\nSensor:\n;\n\nOutput:\n;\n\n"
    "Local:\n;\n\nVariable:\n;\n\nRun:\n;\n\nFunction:\n;\n\nConstant:\n;\n\nPre:\n;\n\n"
    "Action:\n;\n\n";

void load(benchmark::State& state, const std::string& text) {
    std::ostream nowhere(nullptr);
    std::ostringstream silence;
    std::streambuf* err = std::cerr.rdbuf(silence.rdbuf());
    for (auto _ : state) {
        std::istringstream in(text);
        auto chart = vlm_read_model(in, nowhere);
        if (!chart) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(chart.get());
    }
    std::cerr.rdbuf(err);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_LoadQuotedLabel(benchmark::State& state) {
    load(state, std::string(declarations) + "Star:\nNS: \"" + std::string(state.range(0), 'x') +
                    "\" 1 2 : -1 :  \n;\n\nTransition:\n;\n");
}

void BM_LoadBlankRun(benchmark::State& state) {
    load(state, std::string(declarations) + "Star:\nNS: \"A\" 1 2 : -1 :  " +
                    std::string(state.range(0), ' ') + "\n;\n\nTransition:\n;\n");
}

void BM_ParseLongCondition(benchmark::State& state) {
    bddpp_manager m;
    for (const char* name : {"a", "b", "c"}) m.New_var_last(name);
    std::string text = "a";
    while (text.size() < static_cast<std::size_t>(state.range(0))) text += " and b or c";
    for (auto _ : state) {
        int err = -1;
        benchmark::DoNotOptimize(m.Parse_expression(text, &err));
        if (err != 0) state.SkipWithError("parse failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_LoadQuotedLabel)
    ->RangeMultiplier(4)
    ->Range(8 << 10, 1 << 20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadBlankRun)
    ->RangeMultiplier(4)
    ->Range(8 << 10, 1 << 20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseLongCondition)
    ->RangeMultiplier(4)
    ->Range(8 << 10, 1 << 20)
    ->Unit(benchmark::kMicrosecond);

std::string self;

// A model file of about `megabytes` MB of states, as a large chart holds them.
std::string states_file(const std::string& dir, int megabytes) {
    const std::string path = dir + "/m" + std::to_string(megabytes) + ".vlm";
    std::ofstream out(path, std::ios::binary);
    out << declarations << "Star:\n";
    const long target = static_cast<long>(megabytes) << 20;
    for (int i = 0; out.tellp() < target; ++i)
        out << (i ? ",\n" : "") << "NS: \"S" << i << "\" " << i % 100 << ' ' << i / 100
            << " : -1 :  ";
    out << "\n;\n\nTransition:\nFrom: -1 To: 0 Type: 0 By: : 0 0 0 \"\" / \n;\n";
    return path;
}

// Peak resident memory (VmHWM, kB) of a child that loads `path`; -1 on failure.
long child_peak_kb(const std::string& path) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        execl(self.c_str(), self.c_str(), "--load-probe", path.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buf[64] = {};
    const ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::atol(buf);
}

void BM_PeakMemoryPerModelMB(benchmark::State& state) {
    char pattern[] = "/tmp/velmor_bench_XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string path = states_file(pattern, static_cast<int>(state.range(0)));
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const double file_mb = static_cast<double>(in.tellg()) / (1 << 20);
    long peak_kb = -1;
    for (auto _ : state) {
        peak_kb = child_peak_kb(path);
        if (peak_kb < 0) state.SkipWithError("the load failed");
    }
    state.counters["peak_MB"] = peak_kb / 1024.0;
    state.counters["peak_per_file_MB"] = peak_kb / 1024.0 / file_mb;
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}

BENCHMARK(BM_PeakMemoryPerModelMB)->Arg(2)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);

// The child: loads the file and prints its peak resident memory in kB.
int load_probe(const char* path) {
    std::ostream nowhere(nullptr);
    auto chart = vlm_load_model(path, nowhere, "");
    if (!chart) return 1;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) {
            std::cout << std::atol(line.c_str() + 6) << std::endl;
            return 0;
        }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--load-probe") == 0) return load_probe(argv[2]);
    self = "/proc/self/exe";
    char resolved[4096];
    const ssize_t n = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    if (n > 0) self.assign(resolved, static_cast<std::size_t>(n));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
