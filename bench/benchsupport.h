// Set-up shared by the benchmark programs in this folder.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QWidget>
#include <cmath>

#include "platform/raster/bitmap.h"

namespace benchsupport {

// A colourful page: every pixel differs from its neighbours.
inline QImage colourfulPage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    return image;
}

// Shapes on white, as a pasted drawing or lettering is: rings of colour with
// white between them, so about half the clip is transparent.
inline QImage clipOf(int w, int h)
{
    QImage image = platform::makeBitmap(w, h);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int dx = x % 80 - 40, dy = y % 80 - 40;
            const int r2 = dx * dx + dy * dy;
            if (r2 > 200 && r2 < 1200)
                row[x] = qRgb((x / 3) & 255, 40, (y / 3) & 255);
        }
    }
    return image;
}

// Smooth shading with fine texture and a few sharp edges, as a photograph
// has, so the filters find edges everywhere and white nowhere.
inline QImage photoOf(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    unsigned noise = 12345u + seed;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int n = int(noise >> 28);
            const int band = ((x / 97 + y / 131 + seed) & 1) * 40;
            row[x] = qRgb((x * 200 / w + n + band) & 255, (y * 180 / h + n + 30) & 255,
                          (120 + int(60 * std::sin((x + y + seed * 50) / 150.0)) + n) & 255);
        }
    }
    return image;
}

// With QUILL_BENCH_OUT set to a folder, leaves the picture there as a PPM file
// so the comparison scripts can give other tools the very same pixels.
inline void saveForComparison(const char* name, const QImage& image)
{
    const QString folder = qEnvironmentVariable("QUILL_BENCH_OUT");
    if (folder.isEmpty())
        return;
    QFile file(folder + "/" + name);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QByteArray("P6\n") + QByteArray::number(image.width()) + " " + QByteArray::number(image.height())
               + "\n255\n");
    QByteArray row(image.width() * 3, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            row[3 * x] = char(qRed(in[x]));
            row[3 * x + 1] = char(qGreen(in[x]));
            row[3 * x + 2] = char(qBlue(in[x]));
        }
        file.write(row);
    }
}

// Copies a folder with everything under it, so a benchmark can give the
// program a home of its own away from the build folder.
inline void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}

// A window's control, found as the tests find it: by its name. A bench whose
// control is gone stops at once rather than timing nothing.
template <class Control = QWidget>
Control* control(const QObject* window, const char* name)
{
    Control* found = window ? window->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

// Runs the windows and the web engine without a display; call before the
// application object is made.
inline void useHeadlessPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace benchsupport
