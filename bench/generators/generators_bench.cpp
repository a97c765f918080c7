// The three exports of generated charts: chains of states, an initial
// transition every ten states, each state with an action, so every writer
// sees sub-charts, actions, conditions and control points in the proportions
// of a drawn chart. Three shapes: sub-charts of ten states; one sub-chart
// holding every state (so one sub-chart with many initial transitions); and
// sub-charts of ten that each talk through a local signal of their own, so
// the declarations grow with the chart too.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "message_sink.h"
#include "vlm_norm.h"

namespace {

// chain: states per sub-chart; signals: one local signal per sub-chart,
// emitted by its states and tested by its conditions.
std::unique_ptr<vlm_tpen_fichier> make_chart(int states, int chain, bool signals) {
    auto c = std::make_unique<vlm_tpen_fichier>();
    c->def_nom_module("bench");
    c->select_modele(velmor::model_synccharts);
    c->add_fin_input(vlm_declaration_variables(String("pure"), String("go")));
    c->add_fin_output(vlm_declaration_variables(String("pure"), String("o")));
    c->add_fin_action("o");
    if (signals)
        for (int k = 0; k * chain < states; ++k) {
            const String local = "l" + std::to_string(k);
            c->add_fin_local(vlm_declaration_variables(String("pure"), local));
            c->add_fin_action(local);
        }
    auto actions_of = [&](int s) {
        return signals ? std::list<int>{0, 1 + s / chain} : std::list<int>{0};
    };
    for (int s = 0; s < states; ++s) {
        String label = "S" + std::to_string(s);
        std::list<int> actions = actions_of(s);
        c->add_fin_etat(vlm_tpen_etat(s % 10 == 9 ? 2 : 1, &label, (s % 10) * 3.0, (s / 10) * 3.0,
                                      vlm_run_instance(), &actions));
    }
    // Transitions are added as whole tables: appending them one by one would
    // recompute the sub-charts each time, which is not what is measured here.
    std::list<vlm_tpen_transition> ts;
    for (int s = 0; s < states; ++s) {
        String cond = s % 3 ? "go" : "go and not o";
        if (signals) cond += " and l" + std::to_string(s / chain);
        std::list<int> actions = actions_of(s);
        std::list<double> points{(s % 10) * 3.0 + 1.5, (s / 10) * 3.0 + 1.0};
        double lx = (s % 10) * 3.0 + 1.5, ly = (s / 10) * 3.0 + 0.5;
        if (s % 10 == 0)
            ts.emplace_back(velmor::no_state, s, 1, &points, &lx, &ly, 0, &cond, &actions);
        if (s % chain != chain - 1 && s + 1 < states)
            ts.emplace_back(s, s + 1, s % 4 == 0 ? 0 : 1, &points, &lx, &ly, s % 12 - 1, &cond,
                            &actions);
    }
    c->parse_transitions(&ts);
    c->update_simple_connexite();
    c->raj_pre_post_transitions();
    return c;
}

std::string out_path(const char* ext) {
    return "/tmp/velmor_generators_bench_" + std::to_string(getpid()) + ext;
}

template <class Write>
void run(benchmark::State& state, Write write, const char* ext) {
    velmor::set_message_sink([](const std::string&) {});
    auto chart = make_chart(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                            state.range(2) != 0);
    const std::string path = out_path(ext);
    for (auto _ : state) benchmark::DoNotOptimize(write(*chart, path));
    state.SetComplexityN(state.range(0));
    std::remove(path.c_str());
    velmor::set_message_sink({});
}

void BM_put_le(benchmark::State& s) {
    run(
        s, [](const vlm_tpen_fichier& c, const std::string& p) { return c.put_le(p, "bench"); },
        ".le");
}
void BM_put_strl5(benchmark::State& s) {
    run(
        s, [](const vlm_tpen_fichier& c, const std::string& p) { return c.put_strl5(p, "bench"); },
        ".strl");
}
void BM_put_xfig(benchmark::State& s) {
    run(
        s, [](const vlm_tpen_fichier& c, const std::string& p) { return c.put_xfig(p, "bench"); },
        ".fig");
}

}  // namespace

// range(0): states; range(1): states per sub-chart; range(2): 1 for a local
// signal per sub-chart. Each shape is its own family so that the complexity
// fit is made per shape.
#define VELMOR_SHAPES(bm)               \
    BENCHMARK(bm)                       \
        ->Args({200, 10, 0})            \
        ->Args({2000, 10, 0})           \
        ->Args({20000, 10, 0})          \
        ->Unit(benchmark::kMillisecond) \
        ->Complexity();                 \
    BENCHMARK(bm)                       \
        ->Args({200, 200, 0})           \
        ->Args({2000, 2000, 0})         \
        ->Args({20000, 20000, 0})       \
        ->Unit(benchmark::kMillisecond) \
        ->Complexity();                 \
    BENCHMARK(bm)                       \
        ->Args({200, 10, 1})            \
        ->Args({2000, 10, 1})           \
        ->Args({20000, 10, 1})          \
        ->Unit(benchmark::kMillisecond) \
        ->Complexity()

VELMOR_SHAPES(BM_put_le);
VELMOR_SHAPES(BM_put_strl5);
VELMOR_SHAPES(BM_put_xfig);
BENCHMARK_MAIN();
