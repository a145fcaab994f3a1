// The soft focus filters, the colour tint, the off-white clean-up and the
// colour count of a whole-page capture on a 4000 x 4000 photo-like page. Each
// run does to the pixels what the command does, on a copy as the command
// does, without the window around it. With QUILL_BENCH_OUT set to a folder,
// the page is left there as a PPM file so compare_filters.sh can give
// ImageMagick the same one.
#include <benchmark/benchmark.h>

#include <QImage>

#include "paint/cleanoffwhite.h"
#include "paint/colormap.h"
#include "paint/colortint.h"
#include "paint/softfocus.h"
#include "platform/raster/bitmap.h"

#include "benchsupport.h"

namespace {

const QImage& page()
{
    static const QImage picture = [] {
        QImage p = benchsupport::photoOf(4000, 4000, 0);
        benchsupport::saveForComparison("photo4000.ppm", p);
        return p;
    }();
    return picture;
}

void BM_HeavySoftFocus4000(benchmark::State& state)
{
    for (auto _ : state) {
        QImage scratch = page().copy();
        heavySoftFocus(scratch);
        benchmark::DoNotOptimize(scratch.constBits());
    }
}

void BM_SoftenLight4000(benchmark::State& state)
{
    for (auto _ : state) {
        QImage scratch = page().copy();
        lightSoftFocus(scratch);
        benchmark::DoNotOptimize(scratch.constBits());
    }
}

void BM_Tint4000(benchmark::State& state)
{
    for (auto _ : state) {
        const QImage tinted = tintedCopy(page(), TintSettings{10, 20, 30, 0});
        benchmark::DoNotOptimize(tinted.constBits());
    }
}

void BM_CleanOffWhite4000(benchmark::State& state)
{
    for (auto _ : state) {
        const QImage cleaned = cleanedCopy(page(), 8);
        benchmark::DoNotOptimize(cleaned.constBits());
    }
}

void BM_ColorCount4000(benchmark::State& state)
{
    for (auto _ : state) {
        QImage map = platform::makeBitmap(1024, 768);
        plotColorMap(map, page());
        benchmark::DoNotOptimize(countColorPoints(map));
    }
}

} // namespace

BENCHMARK(BM_HeavySoftFocus4000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SoftenLight4000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Tint4000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CleanOffWhite4000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColorCount4000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
