// The full scramble and unscramble of a 2500 x 2500 picture with a 640 x 480
// key, beside a plain copy of the same picture: the copy reads and writes
// every pixel once, the least any whole-picture operation can cost. Goal: each
// under 100 ms and within 4 times the copy. Compare the medians.
#include <benchmark/benchmark.h>

#include "scrambler/scramble.h"

namespace {

QImage patterned(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x * seed) & 255, (y * 7 + seed) & 255, ((x ^ y) + seed) & 255);
    }
    return image;
}

const QImage& picture()
{
    static const QImage image = patterned(2500, 2500, 3);
    return image;
}

const QImage& key()
{
    static const QImage image = patterned(640, 480, 11);
    return image;
}

const QImage& scrambled()
{
    static const QImage image = scrambler::Tessaloomdoitbaby(picture(), key());
    return image;
}

void BM_CopyPicture(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(picture().copy());
}

void BM_FullScramble(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(scrambler::Tessaloomdoitbaby(picture(), key()));
}

void BM_FullUnscramble(benchmark::State& state)
{
    scrambled();
    for (auto _ : state)
        benchmark::DoNotOptimize(scrambler::tessaloombaby(scrambled(), key()));
}

} // namespace

BENCHMARK(BM_CopyPicture)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_FullScramble)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_FullUnscramble)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
