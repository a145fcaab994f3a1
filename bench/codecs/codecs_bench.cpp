// Decode and encode times of the picture codecs on photograph-sized work.
// With QUILL_BENCH_OUT set to a folder, the inputs (and the GIF written) are
// left there so compare.sh can run other tools on the same data.
#include "codectestimages.h"
#include "platform/codecs/gifreader.h"
#include "platform/codecs/gifwriter.h"
#include "platform/codecs/jpegcodec.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>

namespace {

using codectest::photoLike;
using codectest::psnr;

void saveForComparison(const char* name, const QByteArray& bytes)
{
    const QString folder = qEnvironmentVariable("QUILL_BENCH_OUT");
    if (folder.isEmpty())
        return;
    QFile file(folder + "/" + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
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

} // namespace

BENCHMARK_MAIN();
