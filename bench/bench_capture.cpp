// The capture boxes and the paste positioner at the sizes a user meets: a
// 2000 x 2000 box captured off a 4000 x 4000 picture (half of it past the
// edge, so the white fill is paid too), and a 4000 x 4000 paste shrunk to
// 2000 x 2000 and stamped with its key colour left out. Beside each, what Qt
// itself takes for the nearest like work in the same process: QImage::copy
// for the capture and a fast (nearest) QImage::scaled for the shrink.
#include <benchmark/benchmark.h>

#include <QImage>

#include "benchsupport.h"
#include "browser/pastestamp.h"
#include "paint/capturebox.h"

namespace {

const QImage& picture()
{
    static const QImage p = benchsupport::colourfulPage(4000, 4000);
    return p;
}

void BM_CaptureBoxPastTheEdge(benchmark::State& state)
{
    const QRect area(3000, 1000, 2000, 2000);
    for (auto _ : state)
        benchmark::DoNotOptimize(capturebox::capturedArea(picture(), area));
}
BENCHMARK(BM_CaptureBoxPastTheEdge)->Unit(benchmark::kMillisecond);

void BM_QtCopyPastTheEdge(benchmark::State& state)
{
    const QRect area(3000, 1000, 2000, 2000);
    for (auto _ : state)
        benchmark::DoNotOptimize(picture().copy(area));
}
BENCHMARK(BM_QtCopyPastTheEdge)->Unit(benchmark::kMillisecond);

void BM_StampShrink(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pastestamp::stampSized(picture(), QSize(2000, 2000)));
}
BENCHMARK(BM_StampShrink)->Unit(benchmark::kMillisecond);

void BM_QtScaledNearest(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(picture().scaled(2000, 2000, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}
BENCHMARK(BM_QtScaledNearest)->Unit(benchmark::kMillisecond);

void BM_StampKeyed(benchmark::State& state)
{
    const QImage paste = benchsupport::colourfulPage(2000, 2000);
    QImage target = picture().copy();
    for (auto _ : state) {
        pastestamp::stampOnto(target, QPoint(1000, 1000), paste, true);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StampKeyed)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
