// The three exports of generated charts: a ring of states per sub-chart of
// ten, each state with an action, so every writer sees sub-charts, actions,
// conditions and control points in the proportions of a drawn chart.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "message_sink.h"
#include "vlm_norm.h"

namespace {

std::unique_ptr<vlm_tpen_fichier> make_chart(int states) {
    auto c = std::make_unique<vlm_tpen_fichier>();
    c->def_nom_module("bench");
    c->select_modele(3);
    c->add_fin_input(vlm_declaration_variables(String("pure"), String("go")));
    c->add_fin_output(vlm_declaration_variables(String("pure"), String("o")));
    c->add_fin_action("o");
    std::list<int> actions{0};
    for (int s = 0; s < states; ++s) {
        String label = "S" + std::to_string(s);
        c->add_fin_etat(vlm_tpen_etat(s % 10 == 9 ? 2 : 1, &label, (s % 10) * 3.0, (s / 10) * 3.0,
                                      vlm_run_instance(), &actions));
    }
    // Transitions are added as whole tables: appending them one by one would
    // recompute the sub-charts each time, which is not what is measured here.
    std::list<vlm_tpen_transition> ts;
    for (int s = 0; s < states; ++s) {
        String cond = s % 3 ? "go" : "go and not o";
        std::list<double> points{(s % 10) * 3.0 + 1.5, (s / 10) * 3.0 + 1.0};
        double lx = (s % 10) * 3.0 + 1.5, ly = (s / 10) * 3.0 + 0.5;
        if (s % 10 == 0) ts.emplace_back(-1, s, 1, &points, &lx, &ly, 0, &cond, &actions);
        if (s % 10 != 9) ts.emplace_back(s, s + 1, s % 4 == 0 ? 0 : 1, &points, &lx, &ly, s % 12 - 1, &cond, &actions);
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
    auto chart = make_chart(static_cast<int>(state.range(0)));
    const std::string path = out_path(ext);
    for (auto _ : state) benchmark::DoNotOptimize(write(*chart, path));
    state.SetComplexityN(state.range(0));
    std::remove(path.c_str());
    velmor::set_message_sink({});
}

void BM_put_le(benchmark::State& s) {
    run(s, [](const vlm_tpen_fichier& c, const std::string& p) { return c.put_le(p, "bench"); }, ".le");
}
void BM_put_strl5(benchmark::State& s) {
    run(s, [](const vlm_tpen_fichier& c, const std::string& p) { return c.put_strl5(p, "bench"); }, ".strl");
}
void BM_put_xfig(benchmark::State& s) {
    run(s, [](const vlm_tpen_fichier& c, const std::string& p) { return c.put_xfig(p, "bench"); }, ".fig");
}

}  // namespace

BENCHMARK(BM_put_le)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_put_strl5)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_put_xfig)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
