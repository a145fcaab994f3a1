// Whole-page reshaping of a 4000 x 4000 page: each should stay well under a
// tenth of a second.
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "app/pageops/pageops.h"
#include "paint/cleanoffwhite.h"

namespace {

const QImage& page()
{
    static const QImage picture = benchsupport::colourfulPage(4000, 4000);
    return picture;
}

void BM_Flip(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pageops::flipped(page()));
}

void BM_Mirror(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pageops::mirrored(page()));
}

void BM_Rotate90(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pageops::mirrored(pageops::transposed(page())));
}

void BM_ResizeToHalf(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pageops::stretched(page(), {2000, 2000}));
}

void BM_ResizeUp(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pageops::stretched(page(), {5000, 5000}));
}

void BM_CleanOffWhite(benchmark::State& state)
{
    for (auto _ : state) {
        QImage copy = page().copy();
        cleanoffwhite(copy, 8);
        benchmark::DoNotOptimize(copy);
    }
}

} // namespace

BENCHMARK(BM_Flip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mirror)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rotate90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeToHalf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CleanOffWhite)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
