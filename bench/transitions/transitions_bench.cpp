// Every transition kind in-process: 100 frames of 640 x 480 from two BMP files,
// each written as a BMP file into a temporary folder.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "codectestimages.h"
#include "transitionframes.h"

namespace {

void makeHundredFrames(benchmark::State& state)
{
    QTemporaryDir dir;
    const QImage from = codectest::photoLike(640, 480);
    platform::writeBmp(from, dir.filePath("from.bmp"));
    platform::writeBmp(from.mirrored(true, true), dir.filePath("into.bmp"));
    const int kind = int(state.range(0));
    for (auto _ : state)
        if (!transitionbench::makeFrames(dir.filePath("from.bmp"), dir.filePath("into.bmp"), kind, 100, dir.path()))
            state.SkipWithError("frames not written");
}
BENCHMARK(makeHundredFrames)->DenseRange(1, 18)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
