// Pictures and measures shared by the codec tests.
#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace codectest {

// Smooth gradients with texture: many thousands of colours, like a photograph.
inline QImage photoLike(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int((seed >> 24) & 7) - 4;
            const double fx = double(x) / width, fy = double(y) / height;
            const int r = int(128 + 110 * std::sin(fx * 6.0 + fy * 2.0)) + noise;
            const int g = int(128 + 100 * std::cos(fy * 5.0 - fx * 3.0)) + noise;
            const int b = int(90 + 80 * std::sin((fx + fy) * 9.0)) + noise;
            row[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return image;
}

// Peak signal-to-noise ratio over the three channels, in dB; infinity when equal.
inline double psnr(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int dr = qRed(p[col]) - qRed(q[col]), dg = qGreen(p[col]) - qGreen(q[col]),
                      db = qBlue(p[col]) - qBlue(q[col]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    const double mse = sum / (3.0 * x.width() * x.height());
    return mse == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mse);
}

// The same pixels, ignoring the unused top byte of RGB32.
inline bool sameRgb(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && psnr(a, b) == INFINITY;
}

} // namespace codectest
