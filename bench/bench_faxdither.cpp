// The print previewer's fax preparation, style 0, on a Letter sheet's picture
// (850 x 1100) and on a 4000 x 4000 page, both photo-like. Each run dithers a
// fresh copy (the copy is not timed), with the row callback doing nothing.
// With QUILL_BENCH_OUT set to a folder, the pictures are left there as PPM
// files so compare_faxdither.sh can give ImageMagick the same ones.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>

#include "app/faxdither.h"
#include "platform/raster/bitmap.h"

#include "benchsupport.h"

namespace {

QImage photoOf(int w, int h)
{
    QImage image = platform::makeBitmap(w, h);
    unsigned noise = 4321u;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int n = int(noise >> 28);
            const int band = ((x / 97 + y / 131) & 1) * 40;
            row[x] = qRgb((x * 200 / w + n + band) & 255, (y * 180 / h + n + 30) & 255,
                          (120 + int(60 * std::sin((x + y) / 150.0)) + n + band) & 255);
        }
    }
    return image;
}

struct Scene {
    QImage sheet = photoOf(850, 1100);
    QImage page = photoOf(4000, 4000);
    Scene()
    {
        benchsupport::saveForComparison("fax850.ppm", sheet);
        benchsupport::saveForComparison("fax4000.ppm", page);
    }
};

const Scene& scene()
{
    static const Scene s;
    return s;
}

void ditherEach(benchmark::State& state, const QImage& source)
{
    const faxprep::DitherRows rows{[](bool) {}, [] { return false; }};
    for (auto _ : state) {
        state.PauseTiming();
        QImage picture = source.copy();
        state.ResumeTiming();
        faxprep::dither(picture, picture.size(), 0, rows);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void BM_FaxDither850x1100(benchmark::State& state)
{
    ditherEach(state, scene().sheet);
}

void BM_FaxDither4000(benchmark::State& state)
{
    ditherEach(state, scene().page);
}

} // namespace

BENCHMARK(BM_FaxDither850x1100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FaxDither4000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
