// The fill of the "Messages" window: the determinism report of a chart
// whose every state has one conflict and one gap, cut into the browser's
// lines as the window does before it shows them.
#include <benchmark/benchmark.h>

#include <map>

#include "forms_text.h"
#include "generated_chart.h"

namespace {

// Each state loops twice on the same input with the same priority: in a
// Basic Automaton both loops are enabled together and none when the input
// is absent, so each state reports one conflict and one gap.
String const& report(int states) {
    static std::map<int, String> cache;
    auto it = cache.find(states);
    if (it != cache.end()) return it->second;
    generated_workload w;
    w.inputs = 1;
    for (int s = 0; s < states; ++s)
        for (int loop = 0; loop < 2; ++loop) {
            w.conditions.push_back("i0");
            w.sources.push_back(s);
            w.priorities.push_back(0);
        }
    vlm_tpen_fichier chart;
    build_chart(w, states, chart);
    chart.select_modele(0);
    String text;
    chart.test_determinisme(text);
    return cache.emplace(states, text).first->second;
}

void BM_messages_fill(benchmark::State& state) {
    String const& text = report(static_cast<int>(state.range(0)));
    std::size_t lines = 0;
    for (auto _ : state) {
        std::size_t bytes = 0;
        std::vector<String> const pieces = velmor::message_lines(text);
        for (String const& line : pieces) bytes += velmor::shown_browser_line(line).size();
        lines = pieces.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["report_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_messages_fill)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
