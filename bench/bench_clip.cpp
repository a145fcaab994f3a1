// The floating clip's pixel work at the sizes a user meets: a drop shadow and
// 3D text on an 800 x 600 clip, the turn of a 1000 x 1000 clip, and a paste
// (and one drag step) of a 2000 x 2000 clip on a 4000 x 4000 page. Each run
// does what the command does to the pixels, without the window around it.
// With QUILL_BENCH_OUT set to a folder, the pictures are left there as PPM
// files so clip/compare.sh can give ImageMagick the same ones.
#include <benchmark/benchmark.h>

#include <QImage>

#include "paint/clip/clipcompose.h"
#include "paint/clip/clipeffects.h"
#include "paint/clip/cliprotation.h"
#include "paint/colorfilters.h"
#include "platform/raster/bitmap.h"

#include "benchsupport.h"

namespace {

using benchsupport::clipOf;
using benchsupport::saveForComparison;

struct EffectScene {
    QImage snapshot = benchsupport::colourfulPage(1000, 800);
    QImage clip = clipOf(800, 600);
    QPoint at{60, 70};
    EffectScene()
    {
        saveForComparison("clip800.ppm", clip);
    }
};

const EffectScene& effectScene()
{
    static const EffectScene scene;
    return scene;
}

// What a click on an effect button does first: the clip laid at its shown
// size, the page back to the snapshot, the clip baked and its mask rebuilt.
QImage preparedClip(QImage& page, const EffectScene& s)
{
    clip::restore(page, s.snapshot);
    clip::compose(page, s.at, s.clip, clip::makeMask(s.clip), s.clip.size());
    clip::restore(page, s.snapshot);
    return clip::bakedSize(s.clip, s.clip.size(), s.clip.size());
}

void BM_DropShadow800x600(benchmark::State& state)
{
    const EffectScene& s = effectScene();
    QImage page = s.snapshot.copy();
    for (auto _ : state) {
        const QImage baked = preparedClip(page, s);
        const QImage mask = clip::makeMask(baked);
        clip::dropShadowPasses(page, s.at, baked);
        clip::compose(page, s.at, baked, mask, baked.size());
        benchmark::DoNotOptimize(page.constBits());
    }
}

void BM_Text3D800x600(benchmark::State& state)
{
    const EffectScene& s = effectScene();
    const bool neighbours = state.range(0) != 0;
    QImage page = s.snapshot.copy();
    for (auto _ : state) {
        const QImage baked = preparedClip(page, s);
        const QImage mask = clip::makeMask(baked);
        const QPoint left = clip::text3DPasses(page, s.at, baked, neighbours);
        backshadow(page, left + QPoint(-1, -3), baked, platform::colors::white, platform::colors::black);
        benchmark::DoNotOptimize(mask.constBits());
        benchmark::DoNotOptimize(page.constBits());
    }
}

void BM_RotateClip1000(benchmark::State& state)
{
    static const QImage picture = [] {
        QImage image = benchsupport::colourfulPage(1000, 1000);
        saveForComparison("clip1000.ppm", image);
        return image;
    }();
    for (auto _ : state)
        benchmark::DoNotOptimize(clip::rotateclip(picture, 30).constBits());
}

struct PasteScene {
    QImage page = benchsupport::colourfulPage(4000, 4000);
    QImage clip = clipOf(2000, 2000);
    PasteScene()
    {
        saveForComparison("page4000.ppm", page);
        saveForComparison("clip2000.ppm", clip);
    }
};

const PasteScene& pasteScene()
{
    static const PasteScene scene;
    return scene;
}

// A paste as the window does it: the snapshot takes the page, the mask is
// built, the page is restored from the snapshot and the clip laid at its
// offset. Right after a tool choice the snapshot shares the page's memory, so
// that paste must allocate a page-sized copy (argument 1); later pastes copy
// into the memory the snapshot already has (argument 0).
void BM_Paste2000On4000(benchmark::State& state)
{
    const PasteScene& s = pasteScene();
    const bool afterToolChoice = state.range(0) != 0;
    QImage page = s.page.copy();
    QImage snapshot = page.copy();
    for (auto _ : state) {
        if (afterToolChoice)
            snapshot = page;
        clip::restore(snapshot, page);
        const QImage mask = clip::makeMask(s.clip);
        clip::restore(page, snapshot);
        clip::compose(page, QPoint(1, 3), s.clip, mask, s.clip.size());
        benchmark::DoNotOptimize(page.constBits());
    }
}

// One mouse move of a drag: the page from the snapshot, the clip laid anew.
void BM_DragStep2000On4000(benchmark::State& state)
{
    const PasteScene& s = pasteScene();
    const QImage mask = clip::makeMask(s.clip);
    QImage page = s.page.copy();
    int dx = 0;
    for (auto _ : state) {
        clip::restore(page, s.page);
        clip::compose(page, QPoint(1 + (dx++ & 63), 3), s.clip, mask, s.clip.size());
        benchmark::DoNotOptimize(page.constBits());
    }
}

} // namespace

BENCHMARK(BM_DropShadow800x600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Text3D800x600)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RotateClip1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Paste2000On4000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DragStep2000On4000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
