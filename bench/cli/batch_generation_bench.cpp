// Batch generation of the three exports (xfig, Light Esterel, Esterel) for
// generated charts of growing size: model file read, then the three files
// written, as `velmor m -xfig -le -esterel` does. The cost per state should
// stay flat from 200 to 20,000 states.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "vlm_norm.h"

namespace {

// A SyncCharts model file: `states` states in chains of `chain` states (one
// sub-chart each), every chain with an initial transition, each state left
// by a transition guarded by a condition over two inputs. With `signals`,
// every chain also has a local signal of its own that its transitions test
// and emit, so the declarations grow with the chart.
std::string generated_model(int states, int chain, bool signals) {
    const int chains = (states + chain - 1) / chain;
    std::ostringstream f;
    f << "Name: big : synccharts_model:;\n\nType:\n;\n\nInput:\na: ,\nb: \n;\n\nSensor:\n;\n\n"
         "Output:\no: \n;\n\nLocal:\n";
    for (int k = 0; signals && k < chains; ++k)
        f << "l" << k << ": " << (k + 1 < chains ? ",\n" : "\n");
    f << ";\n\nVariable:\n;\n\nRun:\n;\n\nFunction:\n;\n\nConstant:\n;\n\nPre:\n;\n\nAction:"
         "\n\"o\"";
    for (int k = 0; signals && k < chains; ++k) f << ",\n\"l" << k << "\"";
    f << "\n;\n\nStar:\n";
    for (int s = 0; s < states; ++s)
        f << "NS: \"S" << s << "\" " << (s % chain) * 3 << " " << (s / chain) * 3 << " : -1 : 0  "
          << (s + 1 < states ? ",\n" : "\n");
    f << ";\n\nTransition:\n";
    bool first = true;
    for (int s = 0; s < states; ++s) {
        if (!first) f << ",\n";
        first = false;
        if (s % chain == 0) f << "From: -1 To: " << s << " Type: 0 By: : 0 0 0 \"\" / ,\n";
        const int target = (s % chain == chain - 1 || s + 1 == states) ? s - s % chain : s + 1;
        f << "From: " << s << " To: " << target << " Type: 0 By: : 1 1 0 \"a and not b";
        if (signals)
            f << " and l" << s / chain << "\" / 0 " << 1 + s / chain;
        else
            f << "\" / 0";
    }
    f << "\n;\n";
    return f.str();
}

// range(0): states; range(1): states per sub-chart; range(2): 1 for a local
// signal per sub-chart.
void BM_BatchGenerationAllExports(benchmark::State& state) {
    const int states = static_cast<int>(state.range(0));
    const int chain = static_cast<int>(state.range(1));
    char pattern[] = "/tmp/velmor_bench_XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const String base = String(pattern) + "/big";
    std::ofstream(base + ".vlm") << generated_model(states, chain, state.range(2) != 0);
    // The loader's "reading" line and the generators' lines are not measured
    // output: keep the console quiet.
    std::ofstream null("/dev/null");
    std::streambuf* console = std::cout.rdbuf(null.rdbuf());
    for (auto _ : state) {
        std::unique_ptr<vlm_tpen_fichier> chart(parse(base + ".vlm"));
        if (!chart || !chart->put_xfig(base + ".fig", chart->mon_nom_module()) ||
            !chart->put_le(base + ".le", chart->mon_nom_module()) ||
            !chart->put_strl5(base + ".strl", chart->mon_nom_module())) {
            state.SkipWithError("batch generation failed");
            break;
        }
    }
    std::cout.rdbuf(console);
    state.counters["states"] = states;
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}

// One sub-chart holding every state, then sub-charts of 10 states, then
// sub-charts of 10 states with a local signal each.
BENCHMARK(BM_BatchGenerationAllExports)
    ->Args({200, 20000, 0})
    ->Args({2000, 20000, 0})
    ->Args({20000, 20000, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchGenerationAllExports)
    ->Args({200, 10, 0})
    ->Args({2000, 10, 0})
    ->Args({20000, 10, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchGenerationAllExports)
    ->Args({200, 10, 1})
    ->Args({2000, 10, 1})
    ->Args({20000, 10, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
