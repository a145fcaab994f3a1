// Finding what a control drew: the pixels of a grabbed image that match a test.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>

namespace ink {

using Test = std::function<bool(QRgb)>;

inline QRect bounds(const QImage& image, const Test& isInk)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

inline int count(const QImage& image, const QRect& area, const Test& isInk)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += isInk(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Strongly one primary colour, so antialiased edges mixed with others don't count.
inline Test near(QColor c)
{
    return [c](QRgb p) {
        return std::abs(qRed(p) - c.red()) < 60 && std::abs(qGreen(p) - c.green()) < 60 &&
               std::abs(qBlue(p) - c.blue()) < 60;
    };
}

} // namespace ink
