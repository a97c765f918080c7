// Loading a generated model file of n states and 2n transitions, trace file
// included. The time per item should stay flat as n grows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <unistd.h>

#include "random_chart.h"
#include "vlm_loader.h"
#include "vlm_norm.h"

namespace {

// Writes a random chart of `etats` states, 2·etats transitions and 20 declarations, without
// faults, from the fixed seed 42 so every run loads the same file; the path holds the process id
// and the size, so sizes and concurrent runs don't share a file. A failed write is only reported
// on standard error.
std::string fichier_genere(int etats) {
    RandomChartShape shape;
    shape.states = etats;
    shape.transitions = 2 * etats;
    shape.declarations = 20;
    shape.with_faults = false;
    auto chart = random_chart(42, shape);
    const std::string path =
        "/tmp/velmor_bench_" + std::to_string(getpid()) + "_" + std::to_string(etats) + ".vlm";
    String why;
    if (!chart->put_vlm(path, chart->mon_nom_module(), &why))
        std::fprintf(stderr, "%s\n", why.c_str());
    return path;
}

// The file is written once, outside the timed loop; each iteration loads it afresh and checks the
// state count. Items count 3·etats: the states plus twice as many transitions. The model file and
// the .log file at the same path are removed afterwards.
void BM_LoadModelFile(benchmark::State& state) {
    const int etats = static_cast<int>(state.range(0));
    const std::string path = fichier_genere(etats);
    std::ostream nowhere(nullptr);
    for (auto _ : state) {
        auto chart = vlm_load_model(path, nowhere, "reading ");
        if (!chart || chart->nbr_etats() != etats) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(chart.get());
    }
    state.SetItemsProcessed(state.iterations() * 3 * etats);  // states + transitions
    std::remove(path.c_str());
    std::remove((path + ".log").c_str());
}

BENCHMARK(BM_LoadModelFile)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
