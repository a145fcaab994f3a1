// The gradient and zoom spot tools on a 4000 x 4000 page: a horizontal area
// fill of the whole (white) page, a globe of diameter 4000, and the "Apply" of
// a x 2 zoom spot. Each run does the command's pixel work without the window.
// With QUILL_BENCH_OUT set to a folder, the white page is left there as a PPM
// file so compare_gradient.sh can give ImageMagick the same one.
#include <benchmark/benchmark.h>

#include <QImage>

#include "paint/tools/gradient.h"
#include "paint/tools/zoomspot.h"
#include "platform/raster/bitmap.h"

namespace {

constexpr int kSide = 4000;

// The default gradient list: black to white at length 120.
QList<platform::TColor> defaultList()
{
    QImage picture = platform::makeBitmap(gradient::kStretchWidth, gradient::kStretchHeight);
    gradient::stretchcolor(picture, platform::colors::black, platform::colors::white, 120);
    return gradient::stretchList(picture, platform::colors::black, 72, 456);
}

void BM_AreaFillWholePage(benchmark::State& state)
{
    const QImage white = platform::makeBitmap(kSide, kSide);
    if (const QByteArray out = qgetenv("QUILL_BENCH_OUT"); !out.isEmpty())
        white.save(QString::fromLocal8Bit(out) + QStringLiteral("/page4000.ppm"));
    const QList<platform::TColor> colours = defaultList();
    for (auto _ : state) {
        state.PauseTiming();
        QImage page = white.copy();
        state.ResumeTiming();
        gradient::areaFill(page, colours, true, 10, 10);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_AreaFillWholePage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Globe4000(benchmark::State& state)
{
    QImage page = platform::makeBitmap(kSide, kSide);
    const QList<platform::TColor> colours = defaultList();
    for (auto _ : state) {
        gradient::globe(page, colours, 0, 0, kSide, kSide);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_Globe4000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZoomSpotApplyTimes2(benchmark::State& state)
{
    QImage page = platform::makeBitmap(kSide, kSide);
    const auto m = zoomspot::magnificationOf(202);
    const QPoint origin = zoomspot::spotOrigin({2000, 2000}, m);
    const QImage saved = zoomspot::openSpot(page, origin, m);
    for (auto _ : state) {
        zoomspot::applySpot(page, saved, origin, m);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_ZoomSpotApplyTimes2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
