// The page filters and fades on a 4000 x 4000 photo-like page: the edge
// soften, the darken, the fade into a second picture, the faded paste and the
// lightening of a 2000 x 2000 captured area. Each run does to the pixels what
// the command does, on a copy as the command does, without the window around it.
// Each runs on the cores free at the time for the soften (whose rows each
// read the row above, so they run in a staggered front), every core for the
// others (argument 0), and on one thread (argument 1); the soften also on a
// fixed 4 and 8.
// With QUILL_BENCH_OUT set to a folder, the pictures are left there as PPM
// files so compare_filters.sh can give ImageMagick the same ones.
#include <benchmark/benchmark.h>

#include <QImage>

#include "paint/areaops.h"
#include "paint/fadedpaste.h"
#include "paint/fader.h"
#include "paint/pagefilters.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/rowbands.h"

#include "benchsupport.h"

namespace {

using benchsupport::photoOf;
using benchsupport::saveForComparison;

struct Scene {
    QImage page = photoOf(4000, 4000, 0);
    QImage second = photoOf(4000, 4000, 1);
    QImage clip = photoOf(2000, 2000, 2);
    Scene()
    {
        saveForComparison("page4000.ppm", page);
        saveForComparison("second4000.ppm", second);
        saveForComparison("clip2000.ppm", clip);
    }
};

const Scene& scene()
{
    static const Scene s;
    return s;
}

// The thread count for one benchmark: 0 every core, 1 one thread.
struct Threads {
    explicit Threads(const benchmark::State& state) { platform::setWorkerThreads(int(state.range(0))); }
    ~Threads() { platform::setWorkerThreads(0); }
};

// The copy of the page that the soften, the darken and the fade start from:
// the floor under their times.
void BM_CopyPage4000(benchmark::State& state)
{
    const Scene& s = scene();
    for (auto _ : state) {
        QImage page = platform::copiedBitmap(s.page);
        benchmark::DoNotOptimize(page.constBits());
    }
}

void BM_SoftenEdges4000(benchmark::State& state)
{
    const Scene& s = scene();
    const Threads threads(state);
    for (auto _ : state) {
        QImage page = platform::copiedBitmap(s.page);
        softenEdges(page, 32, nullptr, QSize());
        benchmark::DoNotOptimize(page.constBits());
    }
}

void BM_Darklight4000(benchmark::State& state)
{
    const Scene& s = scene();
    const Threads threads(state);
    for (auto _ : state) {
        QImage page = platform::copiedBitmap(s.page);
        lightenOrDarken(page, false);
        benchmark::DoNotOptimize(page.constBits());
    }
}

void BM_Fade4000(benchmark::State& state)
{
    const Scene& s = scene();
    const Threads threads(state);
    for (auto _ : state) {
        QImage target = platform::copiedBitmap(s.second);
        fadeInto(target, s.page, FadeSettings{});
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_FadedPaste2000On4000(benchmark::State& state)
{
    const Scene& s = scene();
    const Threads threads(state);
    for (auto _ : state) {
        QImage page = platform::copiedBitmap(s.page);
        fadeClipIntoPage(page, QPoint(1, 3), s.clip, 120);
        benchmark::DoNotOptimize(page.constBits());
    }
}

void BM_Lighten2000On4000(benchmark::State& state)
{
    const Scene& s = scene();
    const Threads threads(state);
    for (auto _ : state) {
        QImage page = platform::copiedBitmap(s.page);
        shadeArea(page, s.clip, QPoint(1, 3), true, 8);
        benchmark::DoNotOptimize(page.constBits());
    }
}

} // namespace

BENCHMARK(BM_CopyPage4000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SoftenEdges4000)->Arg(0)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Darklight4000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Fade4000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FadedPaste2000On4000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Lighten2000On4000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
