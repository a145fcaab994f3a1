// The Zoom tab's capture step: a 352 x 288 box of the view as shown, taken off
// a 4000 x 4000 page at zoom 100 (the view is the page) and at zoom 400 (a
// 1000 x 1000 part of the page enlarged to page size), with and without
// writing the frame file. Beside it, what Qt itself takes in the same process
// for the like pixel work: QImage::copy of the box at 100, and a copy of the
// box's source part enlarged with a fast (nearest) QImage::scaled at 400.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include "benchsupport.h"
#include "animation/zoomcapture.h"
#include "platform/codecs/bmpcodec.h"

namespace {

const QImage& page()
{
    static const QImage p = benchsupport::colourfulPage(4000, 4000);
    return p;
}

QRect visibleAt(int zoom)
{
    const int side = 4000 * 100 / zoom;
    return QRect((4000 - side) / 2, (4000 - side) / 2, side, side);
}

const QRect kBox(1200, 1700, 352, 288);

void BM_SnapBox(benchmark::State& state)
{
    const QRect visible = visibleAt(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(zoomcapture::snapBox(page(), visible, kBox));
}
BENCHMARK(BM_SnapBox)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_SnapitWithFrameFile(benchmark::State& state)
{
    const QRect visible = visibleAt(int(state.range(0)));
    QTemporaryDir dir;
    const QString name = dir.filePath("clip001.bmp");
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::writeBmp(zoomcapture::snapBox(page(), visible, kBox), name));
}
BENCHMARK(BM_SnapitWithFrameFile)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_QtBoxOfTheView(benchmark::State& state)
{
    const int zoom = int(state.range(0));
    const QRect visible = visibleAt(zoom);
    const QRect source(visible.x() + kBox.x() * 100 / zoom, visible.y() + kBox.y() * 100 / zoom,
                       kBox.width() * 100 / zoom, kBox.height() * 100 / zoom);
    for (auto _ : state) {
        if (zoom == 100)
            benchmark::DoNotOptimize(page().copy(kBox));
        else
            benchmark::DoNotOptimize(page().copy(source).scaled(kBox.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}
BENCHMARK(BM_QtBoxOfTheView)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
