// Small pictures the pixel and window tests build their cases from.
#pragma once

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QImage>
#include <string>

// A w x h page-format picture of one colour.
inline QImage filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A w x h picture whose neighbouring pixels all differ, so it compresses badly.
inline QImage colourful(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = qRgb(x * 7, y * 13, (x ^ y) * 3);
    }
    return image;
}

// One-pixel black and white squares: a plain stretch keeps black and white,
// the JPEG decoder's shrinking averages them to grey.
inline QImage checkerboard(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return image;
}

// The picture's pixels row by row, without the padding at a row's end: pins
// the exact bytes a pixel routine gives, so a faster one can be shown equal.
inline std::string digestOfPixels(const QImage& image)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
    return hash.result().toHex().toStdString();
}
