// Page-sized canvas work: flood fill and stretched copies of a 4000 x 4000 page.
#include <benchmark/benchmark.h>

#include "platform/raster/bitmap.h"
#include "platform/raster/canvas.h"

using namespace platform;

namespace {

constexpr int kPage = 4000;

// A white page crossed by a thin grid, so the fill has to work around walls.
QImage gridPage()
{
    QImage page = makeBitmap(kPage, kPage);
    Canvas canvas(page);
    // The walls stand at 100, 500 and so on up to 3700, ten each way.
    for (int i = 100; i < kPage; i += 400) {
        canvas.moveTo(i, 0);
        // Upright walls stop 200 short of the bottom and level ones start 200 in from the left, so
        // a fill seeded at (1, 1) can pass below the wall at x = 100.
        canvas.lineTo(i, kPage - 200);
        canvas.moveTo(200, i);
        canvas.lineTo(kPage, i);
    }
    return page;
}

void BM_FloodFillWholePage(benchmark::State& state)
{
    const QImage blank = makeBitmap(kPage, kPage);
    for (auto _ : state) {
        state.PauseTiming();
        // A deep copy, so each run starts from white pixels; refilling one page would find no
        // white left at the seed.
        QImage page = blank.copy();
        state.ResumeTiming();
        Canvas canvas(page);
        canvas.setBrushColor(0x0000FF);
        canvas.floodFill(kPage / 2, kPage / 2, colors::white, FillStyle::Surface);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_FloodFillWholePage)->Unit(benchmark::kMillisecond);

void BM_FloodFillAroundWalls(benchmark::State& state)
{
    const QImage grid = gridPage();
    for (auto _ : state) {
        state.PauseTiming();
        QImage page = grid.copy();
        state.ResumeTiming();
        Canvas canvas(page);
        canvas.setBrushStyle(BrushStyle::DiagonalCross);
        canvas.setBrushColor(0x00FF00);
        canvas.floodFill(1, 1, colors::white, FillStyle::Surface);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_FloodFillAroundWalls)->Unit(benchmark::kMillisecond);

void BM_StretchShrink(benchmark::State& state)
{
    // Benchmark arguments are integers, so the mode is registered as an int and cast back here.
    const auto mode = static_cast<StretchMode>(state.range(0));
    const QImage source = gridPage();
    // One target serves all runs because each copy covers it whole; going from 4000 to 1000 leaves
    // one pixel for each 4 x 4 block of the source.
    QImage target = makeBitmap(1000, 1000);
    for (auto _ : state) {
        Canvas canvas(target);
        canvas.setStretchMode(mode);
        canvas.copyRect(QRect(0, 0, 1000, 1000), source, QRect(0, 0, kPage, kPage));
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_StretchShrink)
    ->Arg(int(StretchMode::ColorOnColor))
    ->Arg(int(StretchMode::BlackOnWhite))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
