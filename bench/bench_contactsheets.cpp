// Contact sheets of a folder of 500 photo-sized JPEGs, from the list of
// files to the last sheet written as a progressive JPEG, without dialogs.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>

#include "browser/contactsheets.h"
#include "platform/codecs/jpegcodec.h"

namespace {

constexpr int kFiles = 500;

// Smooth shapes with a little grain, so the files compress about as photos do
// (some 200 KB at 1600 x 1200).
QImage photoLike(int seed)
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    const double fx = 0.004 + seed % 7 * 0.001, fy = 0.003 + seed % 5 * 0.001;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(random.bounded(9)) - 4;
            const int r = 128 + int(90 * std::sin(x * fx + seed)) + grain;
            const int g = 120 + int(80 * std::cos(y * fy + x * 0.001)) + grain;
            const int b = 110 + int(70 * std::sin((x + y) * 0.002 + seed * 0.3)) + grain;
            row[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return image;
}

// The pictures' folder: QUILL_BENCH_OUT/pictures when set (the comparison
// script times other tools on the same files), else a temporary folder.
QString pictureFolder()
{
    static QTemporaryDir temporary;
    const QString out = qEnvironmentVariable("QUILL_BENCH_OUT");
    const QString folder = (out.isEmpty() ? temporary.path() : out) + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    return folder;
}

QStringList makePictures()
{
    const QString folder = pictureFolder();
    constexpr int kDistinct = 20;
    QList<QByteArray> files;
    for (int i = 0; i < kDistinct; ++i)
        files << platform::encodeJpeg(photoLike(i), 88, false);
    QStringList paths;
    for (int i = 0; i < kFiles; ++i) {
        const QString path = folder + QStringLiteral("/photo%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        QFile file(path);
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.write(files[i % kDistinct]);
        paths << path;
    }
    return paths;
}

void BM_ContactSheets500(benchmark::State& state)
{
    static const QStringList paths = makePictures();
    QTemporaryDir sheets;
    for (auto _ : state) {
        int n = 0;
        fillContactSheets(paths, [] { return true; }, [&](const QImage& sheet) {
            return platform::writeJpeg(sheet, sheets.filePath(QStringLiteral("sheet%1.jpg").arg(++n)), 75, true);
        });
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ContactSheets500)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The names are drawn with the system's fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
