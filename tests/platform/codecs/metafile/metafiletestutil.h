// Pixel checks shared by the metafile reader tests.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

namespace mftest {

constexpr QRgb kRed = 0xFF0000, kBlack = 0x000000, kWhite = 0xFFFFFF, kBlue = 0x0000FF;

inline QRgb rgbAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// True when some pixel of the 3 x 3 square around (x, y) has the colour.
inline bool nearHas(const QImage& image, int x, int y, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && rgbAt(image, x + dx, y + dy) == colour)
                return true;
    return false;
}

// The smallest rectangle holding every pixel of the colour.
inline QRect colourBounds(const QImage& image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (rgbAt(image, x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace mftest
