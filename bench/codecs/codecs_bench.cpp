// Decode and encode times of the picture codecs on photograph-sized work,
// and the load of a long screen-sized GIF animation. With QUILL_BENCH_OUT set
// to a folder, the inputs (and the GIF written) are left there so compare.sh
// can run other tools on the same data.
#include "codectestimages.h"
#include "gifbuilder.h"
#include "platform/codecs/gifcomposer.h"
#include "platform/codecs/gifreader.h"
#include "platform/codecs/gifwriter.h"
#include "platform/codecs/jpegcodec.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <chrono>

#include <sys/resource.h>
#ifdef QUILL_HAVE_TURBOJPEG
#include <turbojpeg.h>
#endif

namespace {

using codectest::photoLike;
using codectest::psnr;

// Where the file was left, or an empty name when QUILL_BENCH_OUT is not set.
QString saveForComparison(const char* name, const QByteArray& bytes)
{
    const QString folder = qEnvironmentVariable("QUILL_BENCH_OUT");
    if (folder.isEmpty())
        return {};
    QFile file(folder + "/" + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

double peakResidentMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

QByteArray ppm(const QImage& image)
{
    QByteArray out = QByteArray("P6\n") + QByteArray::number(image.width()) + " "
                     + QByteArray::number(image.height()) + "\n255\n";
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out.append(char(qRed(row[x]))).append(char(qGreen(row[x]))).append(char(qBlue(row[x])));
    }
    return out;
}

struct Inputs {
    QImage photo = photoLike(4000, 3000);
    QByteArray jpeg = platform::encodeJpeg(photo, 90, false);
    QImage small = photoLike(1024, 768);
    Inputs()
    {
        saveForComparison("photo.ppm", ppm(photo));
        saveForComparison("photo.jpg", jpeg);
        saveForComparison("small.ppm", ppm(small));
    }
};

const Inputs& inputs()
{
    static const Inputs in;
    return in;
}

void decodeJpegAt(benchmark::State& state)
{
    platform::JpegDecodeOptions options;
    options.scale = int(state.range(0));
    const QByteArray& jpeg = inputs().jpeg;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::decodeJpeg(jpeg, options));
}
BENCHMARK(decodeJpegAt)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void encodeProgressiveJpeg100(benchmark::State& state)
{
    const QImage& photo = inputs().photo;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::encodeJpeg(photo, 100, true));
}
BENCHMARK(encodeProgressiveJpeg100)->Unit(benchmark::kMillisecond)->UseRealTime();

// The everyday save: sequential at quality 90. Beside it, when the build
// found it, libjpeg-turbo's own compression call on the very same pixels
// (4:2:0, accurate DCT, the defaults of both), timed in the same iterations;
// "x_turbo" is our time over its, and "same_bytes" says whether the two
// files are identical.
void encodeJpeg90(benchmark::State& state)
{
    const QImage& photo = inputs().photo;
#ifdef QUILL_HAVE_TURBOJPEG
    tjhandle turbo = tjInitCompress();
    unsigned char* turboBuffer = tjAlloc(int(tjBufSize(photo.width(), photo.height(), TJSAMP_420)));
    unsigned long turboSize = 0;
    double ours = 0, theirs = 0;
#endif
    QByteArray jpeg;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(jpeg = platform::encodeJpeg(photo, 90, false));
        const auto middle = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
#ifdef QUILL_HAVE_TURBOJPEG
        ours += std::chrono::duration<double>(middle - start).count();
        tjCompress2(turbo, photo.constBits(), photo.width(), int(photo.bytesPerLine()), photo.height(), TJPF_BGRX,
                    &turboBuffer, &turboSize, TJSAMP_420, 90, TJFLAG_NOREALLOC);
        theirs += std::chrono::duration<double>(std::chrono::steady_clock::now() - middle).count();
#endif
    }
#ifdef QUILL_HAVE_TURBOJPEG
    state.counters["turbo_ms"] = theirs * 1000 / double(state.iterations());
    state.counters["x_turbo"] = ours / theirs;
    state.counters["same_bytes"] =
        jpeg == QByteArray::fromRawData(reinterpret_cast<const char*>(turboBuffer), qsizetype(turboSize));
    tjFree(turboBuffer);
    tjDestroy(turbo);
#endif
}
BENCHMARK(encodeJpeg90)->Unit(benchmark::kMillisecond)->UseManualTime();

void writeGif256(benchmark::State& state)
{
    QByteArray gif;
    const QImage& small = inputs().small;
    for (auto _ : state)
        benchmark::DoNotOptimize(gif = platform::encodeGif(small));
    saveForComparison("ours.gif", gif);
    state.counters["psnr_dB"] = psnr(inputs().small, platform::decodeGif(gif).picture());
}
BENCHMARK(writeGif256)->Unit(benchmark::kMillisecond)->UseRealTime();

// 300 whole-screen frames of 1280 x 720, read from a file as the program
// reads a GIF. Run alone, the process's peak resident size is the load's.
const QString& animationFile()
{
    static const QString path = [] {
        const QByteArray gif = codectest::screenAnimation(1280, 720, 300);
        QString saved = saveForComparison("animation.gif", gif);
        if (saved.isEmpty()) {
            saved = QDir::temp().filePath("quill-bench-animation.gif");
            QFile file(saved);
            if (file.open(QIODevice::WriteOnly))
                file.write(gif);
        }
        return saved;
    }();
    return path;
}

void loadAnimatedGif(benchmark::State& state)
{
    const QString& path = animationFile();
    std::int64_t stored = 0;
    qsizetype frames = 0;
    for (auto _ : state) {
        const platform::GifPicture picture = platform::readGif(path);
        stored = picture.storedBytes();
        frames = picture.frames.size();
        benchmark::DoNotOptimize(frames);
    }
    state.counters["frames"] = double(frames);
    state.counters["stored_MB"] = double(stored) / (1 << 20);
    state.counters["peak_RSS_MB"] = peakResidentMB();
}
BENCHMARK(loadAnimatedGif)->Unit(benchmark::kMillisecond)->UseRealTime();

// Showing the animation once through: every frame composed on white.
void showAnimatedGif(benchmark::State& state)
{
    const platform::GifPicture picture = platform::readGif(animationFile());
    for (auto _ : state) {
        platform::GifComposer composer(picture, qRgb(255, 255, 255));
        for (int i = 0; i < composer.frameCount(); ++i)
            benchmark::DoNotOptimize(composer.frame(i).constBits());
    }
    state.counters["frames"] = double(picture.frames.size());
}
BENCHMARK(showAnimatedGif)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
