// Whole-page reshaping of a 4000 x 4000 page: each should stay well under a
// tenth of a second. The turn also runs on pages either side of 1448 x 1448,
// where a page first takes more than the allocator keeps in its heap: its
// time per pixel should not jump there.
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
        benchmark::DoNotOptimize(pageops::turnedRight(page()));
}

void BM_Rotate90Small(benchmark::State& state)
{
    const QImage small = benchsupport::colourfulPage(int(state.range(0)), int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(pageops::turnedRight(small));
    state.counters["time_per_pixel"] = benchmark::Counter(double(state.range(0)) * double(state.range(0)),
                                                        benchmark::Counter::kIsIterationInvariantRate
                                                            | benchmark::Counter::kInvert);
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
        cleanUpOffWhite(copy, 8);
        benchmark::DoNotOptimize(copy);
    }
}

} // namespace

BENCHMARK(BM_Flip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mirror)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rotate90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rotate90Small)->Arg(1400)->Arg(1448)->Arg(1500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeToHalf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CleanOffWhite)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
