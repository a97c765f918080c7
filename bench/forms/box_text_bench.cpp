// What a message box shows of a text with one long line, and of a text of
// many lines, from 1 KiB to 5 MiB: only the search for line ends grows with
// the text; the measuring takes what the room holds. The metric stands for
// the toolkit's: 8 pixels a byte.
#include <benchmark/benchmark.h>

#include "box_text.h"

namespace {

void BM_BoxTextOfOneLongLine(benchmark::State& state) {
    const String text =
        "\n" + String(static_cast<size_t>(state.range(0)), 'x') + " NOT WRITTEN!\nthe reason";
    const velmor::LineWidth width = [](std::string_view line) {
        return 8 * static_cast<int>(line.size());
    };
    for (auto _ : state) benchmark::DoNotOptimize(velmor::box_text(text, width, {1182, 54}).size());
}
BENCHMARK(BM_BoxTextOfOneLongLine)->RangeMultiplier(8)->Range(1 << 10, 5 << 20);

// A text of as many empty lines: only the first and the last are kept.
void BM_BoxTextOfManyLines(benchmark::State& state) {
    const String text(static_cast<size_t>(state.range(0)), '\n');
    const velmor::LineWidth width = [](std::string_view line) {
        return 8 * static_cast<int>(line.size());
    };
    for (auto _ : state) benchmark::DoNotOptimize(velmor::box_text(text, width, {1182, 54}).size());
}
BENCHMARK(BM_BoxTextOfManyLines)->RangeMultiplier(8)->Range(1 << 10, 5 << 20);

}  // namespace
