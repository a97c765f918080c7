// The canvas's two costs that grow with the chart: the full redraw, and the
// hit tests of one pointer movement (highlight on, then off), both through
// the recording drawing target.
#include <benchmark/benchmark.h>

#include <cmath>
#include <list>

#include "OFL_clipping_drawing.h"
#include "visusynccharts.h"

namespace {

// n states on a grid, labelled, with one action each; each state but the
// last of a row has a transition to its right neighbour with a condition,
// and every tenth a self-loop; rows of 50 make one sub-chart each.
void build(visusynccharts& v, int n) {
    v.select_modele(velmor::model_basic_automaton);  // no sub-chart recomputation while building
    v.add_fin_action("emit o");
    const int row = 50;
    std::list<vlm_tpen_etat> states;
    for (int i = 0; i < n; ++i) {
        const String label = "s" + std::to_string(i);
        const std::list<int> actions = {0};
        states.emplace_back(1 + (i % 7 == 0), &label, 2.0 * (i % row) + 1, 2.0 * (i / row) + 1,
                            vlm_run_instance(), &actions);
    }
    v.parse_etats(&states);
    std::list<vlm_tpen_transition> transitions;
    const String cond = "a and not b";
    for (int i = 0; i < n; ++i) {
        const double x = 2.0 * (i % row) + 1, y = 2.0 * (i / row) + 1;
        if (i % row != row - 1 && i + 1 < n)
            transitions.emplace_back(i, i + 1, i % 4, x + 1, y + 0.3, 0, cond, std::list<int>{0});
        if (i % 10 == 0) {
            vlm_tpen_transition loop(i, i, 1, {x + 1, y + 1, x + 1, y - 1}, x + 1, y);
            transitions.push_back(loop);
        }
    }
    v.parse_transitions(&transitions);
    v.raj_pre_post_transitions();
    v.select_modele(velmor::model_synccharts);  // sub-charts once, and the SyncCharts figures
}

// Through the recording target, or through the clipping target over it as
// the toolkit's target is.
void full_redraw(benchmark::State& st, bool clipped) {
    OFL_recording_drawing rec;
    OFL_clipping_drawing clip(rec);
    visusynccharts v;
    v.draw_offscreen(clipped ? static_cast<OFL_drawing&>(clip) : rec, 10, 60, 950, 500);
    build(v, static_cast<int>(st.range(0)));
    for (auto _ : st) {
        rec.calls.clear();
        v.xforms_draw();
        benchmark::DoNotOptimize(rec.calls.data());
    }
    st.counters["calls"] = static_cast<double>(rec.calls.size());
    st.SetComplexityN(st.range(0));
}

// Counts the calls without keeping them: the view's own share of the redraw,
// without the recorder's memory traffic (680,000 records at 20,000 states).
struct Counting : OFL_drawing {
    long n = 0;
    void push_clip(int, int, int, int) override { ++n; }
    void pop_clip() override { ++n; }
    void color(unsigned) override { ++n; }
    void line_style(int, int) override { ++n; }
    void line(int, int, int, int) override { ++n; }
    void rect(int, int, int, int) override { ++n; }
    void rectf(int, int, int, int) override { ++n; }
    void arc(int, int, int, int, double, double) override { ++n; }
    void pie(int, int, int, int, double, double) override { ++n; }
    void font(int, int) override { ++n; }
    void text(const char*, int, int, int, int, unsigned) override { ++n; }
};

void BM_FullRedrawCounted(benchmark::State& st) {
    Counting out;
    visusynccharts v;
    v.draw_offscreen(out, 10, 60, 950, 500);
    build(v, static_cast<int>(st.range(0)));
    for (auto _ : st) {
        out.n = 0;
        v.xforms_draw();
        benchmark::DoNotOptimize(out.n);
    }
    st.counters["calls"] = static_cast<double>(out.n);
    st.SetComplexityN(st.range(0));
}

void BM_FullRedraw(benchmark::State& st) { full_redraw(st, false); }
void BM_FullRedrawClipped(benchmark::State& st) { full_redraw(st, true); }

void pointer_motion(benchmark::State& st, bool clipped) {
    OFL_recording_drawing rec;
    OFL_clipping_drawing clip(rec);
    visusynccharts v;
    v.draw_offscreen(clipped ? static_cast<OFL_drawing&>(clip) : rec, 10, 60, 950, 500);
    build(v, static_cast<int>(st.range(0)));
    // Alternately over a state (highlight) and over empty canvas (removal).
    const int on_state = static_cast<int>(v.model_to_pixel_x(1)), empty = 5000;
    int turn = 0;
    for (auto _ : st) {
        rec.calls.clear();
        const int x = (turn++ % 2) ? empty : on_state;
        v.motion(x, static_cast<int>(v.model_to_pixel_y(1)));
        benchmark::DoNotOptimize(v.highlight_kind);
    }
    st.SetComplexityN(st.range(0));
}

void BM_PointerMotion(benchmark::State& st) { pointer_motion(st, false); }
void BM_PointerMotionClipped(benchmark::State& st) { pointer_motion(st, true); }

// One label of 5 MB starting far left of the canvas, its tail on it: the
// clipping target measures what lies left of the canvas a chunk at a time.
void BM_FarLabel(benchmark::State& st) {
    OFL_recording_drawing rec;
    OFL_clipping_drawing clip(rec);
    const String label(5 << 20, 'a');
    clip.push_clip(10, 60, 950, 500);
    for (auto _ : st) {
        rec.calls.clear();
        clip.text(label.c_str(), static_cast<int>(st.range(0)), 100, 300, 30, 4);
        benchmark::DoNotOptimize(rec.calls.data());
    }
}

// Charts of 2,000 and 20,000 states, the cost growing with the chart.
void chart_sizes(benchmark::internal::Benchmark* b) {
    b->Arg(2000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
}

}  // namespace

// A chart of 20 states too, for the cost of the clipping target on a
// normal chart.
BENCHMARK(BM_FullRedraw)->Arg(20)->Apply(chart_sizes);
BENCHMARK(BM_FullRedrawCounted)->Apply(chart_sizes);
BENCHMARK(BM_FullRedrawClipped)->Arg(20)->Apply(chart_sizes);
BENCHMARK(BM_PointerMotion)->Apply(chart_sizes);
BENCHMARK(BM_PointerMotionClipped)->Apply(chart_sizes);
// Where the label starts: 100,000 and 40,000,000 pixels left of the canvas.
BENCHMARK(BM_FarLabel)->Arg(-100000)->Arg(-40000000)->Unit(benchmark::kMillisecond);
