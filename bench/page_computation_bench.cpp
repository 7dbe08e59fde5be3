// One full page computation, entry texts to result texts, as every keystroke runs it.
#include <benchmark/benchmark.h>

#include "calc/page_mapping.h"

namespace {

void BM_MainsPage(benchmark::State& state) {
    calc::MainsEntryTexts entries;
    entries.supply = "220";
    for (int i = 0; i < calc::kWindingRows; ++i) {
        entries.rows[i] = {std::to_string(6 + 2 * i), "1." + std::to_string(i)};
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::ComputeMainsPage(entries));
    }
}
BENCHMARK(BM_MainsPage);

void BM_PulsePage(benchmark::State& state) {
    calc::PulseEntryTexts entries;
    entries.supply = "310";
    entries.frequency = "50000";
    entries.induction = "0.2";
    entries.outer = "40";
    entries.inner = "25";
    entries.height = "11";
    for (int i = 0; i < calc::kWindingRows; ++i) {
        entries.rows[i] = {std::to_string(5 + i), "0." + std::to_string(i + 1)};
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::ComputePulsePage(entries));
    }
}
BENCHMARK(BM_PulsePage);

}  // namespace

BENCHMARK_MAIN();
