// The page tools on a 4000 x 4000 page: a flood fill as the tool does it and
// a run of spray dabs, plain and mixing.
#include <benchmark/benchmark.h>

#include "paint/tools/spray.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/canvas.h"

namespace {

constexpr int kPage = 4000;

void BM_FloodFillToolWholePage(benchmark::State& state)
{
    const QImage blank = platform::makeBitmap(kPage, kPage);
    for (auto _ : state) {
        state.PauseTiming();
        QImage page = blank.copy();
        platform::Canvas canvas(page);
        canvas.setBrushColor(0x0000FF);
        canvas.setBrushStyle(platform::BrushStyle::Solid);
        state.ResumeTiming();
        canvas.floodFill(2000, 2000, canvas.pixel(2000, 2000), platform::FillStyle::Surface);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_FloodFillToolWholePage)->Unit(benchmark::kMillisecond);

// A thousand dabs along a diagonal stroke at the default spray size (width 10, S = 50).
void BM_ThousandSprayDabs(benchmark::State& state)
{
    const bool mixing = state.range(0) != 0;
    QImage page = platform::makeBitmap(kPage, kPage);
    unsigned seed = 1;
    const spray::RandomBelow random = [&seed](int bound) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % unsigned(bound));
    };
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const int p = (i * 3) % (kPage - 60);
            spray::blend(page, p, p, 50, platform::colors::black);
            if (mixing)
                spray::mix(page, p, p, 50, platform::colors::black, random);
        }
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_ThousandSprayDabs)->Arg(0)->Arg(1)->ArgNames({"mixing"})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
