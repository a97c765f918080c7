// The paged message window's outputs on reports of growing length, in the
// shape of a determinism report: a column line with rule flags every 30
// lines, a rule line every 10, text lines of four cells between them.
#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

#include "paged_filters.h"
#include "paged_print.h"

namespace {

std::vector<String> make_report(int lines) {
    std::vector<String> report;
    report.reserve(static_cast<size_t>(lines));
    for (int i = 0; i < lines; ++i) {
        if (i % 30 == 0)
            report.push_back("#C 12T 30T 20T 40T ");
        else if (i % 10 == 0)
            report.push_back("#T");
        else
            report.push_back("state" + std::to_string(i) + "# (cond and not x" + std::to_string(i) +
                             ")# priority 2# \\emit o");
    }
    return report;
}

void BM_PdfReport(benchmark::State& state) {
    const std::vector<String> report = make_report(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::ostringstream out;
        OFD_afficheur_filtre_impression(report.data(), static_cast<int>(report.size()))
            .imprime_pdf(out);
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PdfReport)->Range(1 << 8, 1 << 16);

void BM_PostScriptReport(benchmark::State& state) {
    const std::vector<String> report = make_report(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::ostringstream out;
        OFD_afficheur_filtre_impression(report.data(), static_cast<int>(report.size()))
            .imprime_postscript(out);
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PostScriptReport)->Range(1 << 8, 1 << 16);

// Opening a report and showing its last page, as a user reaching it by
// number does.
void BM_DisplayLastPage(benchmark::State& state) {
    const std::vector<String> report = make_report(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        OFD_afficheur_filtre_affichage display(report.data(), static_cast<int>(report.size()));
        benchmark::DoNotOptimize(display.visu_page(display.nb_pages()).size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DisplayLastPage)->Range(1 << 8, 1 << 16);

}  // namespace

BENCHMARK_MAIN();
