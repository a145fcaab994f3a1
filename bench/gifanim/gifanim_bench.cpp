// In-process time of the animated GIF of a 100-frame play list of 640 x 480
// photo-like frames (a panning view with a moving disc), on all cores and on
// one, from BMP files on disk as the Animation Manager reads them.
#include "animation/gifmaker.h"
#include "movingframes.h"
#include "platform/codecs/bmpcodec.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

const QStringList& frameList()
{
    static QTemporaryDir dir;
    static const QStringList list = [] {
        QStringList paths;
        for (int i = 0; i < gifbench::kFrames; ++i) {
            const QString path = QStringLiteral("%1/frame%2.bmp").arg(dir.path()).arg(i, 3, 10, QLatin1Char('0'));
            platform::writeBmp(gifbench::movingFrame(i), path);
            paths << path;
        }
        return paths;
    }();
    return list;
}

void animatedGifOf100Frames(benchmark::State& state)
{
    const QStringList& list = frameList();
    qint64 bytes = 0;
    for (auto _ : state) {
        const AnimatedGif gif = makeAnimatedGif(list, 100, 0, {}, int(state.range(0)));
        bytes = gif.bytes.size();
        benchmark::DoNotOptimize(gif.bytes.data());
    }
    state.counters["gif_bytes"] = double(bytes);
}
BENCHMARK(animatedGifOf100Frames)->Arg(0)->Arg(1)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
