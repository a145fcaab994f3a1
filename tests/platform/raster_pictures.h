// Tiny pictures written as text, one character a pixel, so a test shows the
// expected picture itself: '.' white, '#' black, 'r' red, 'g' green, 'b' blue,
// 'y' yellow, 'o' grey 0x808080; any other colour reads back as '?'.
#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace rastertest {

using Rows = std::vector<std::string>;

inline QRgb colourOf(char c)
{
    switch (c) {
    case '#': return qRgb(0, 0, 0);
    case 'r': return qRgb(255, 0, 0);
    case 'g': return qRgb(0, 255, 0);
    case 'b': return qRgb(0, 0, 255);
    case 'y': return qRgb(255, 255, 0);
    case 'o': return qRgb(128, 128, 128);
    default: return qRgb(255, 255, 255);
    }
}

inline QImage pictureOf(const Rows& rows)
{
    QImage image(int(rows.at(0).size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = colourOf(rows[y][x]);
    }
    return image;
}

inline Rows rowsOf(const QImage& image)
{
    static const char known[] = ".#rgbyo";
    Rows rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            char c = '?';
            for (const char* k = known; *k; ++k)
                if ((image.pixel(x, y) & 0xFFFFFF) == (colourOf(*k) & 0xFFFFFF))
                    c = *k;
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

// A picture in which neighbouring pixels all differ, so that any pixel changed
// or restored wrongly shows.
inline QImage busyPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 37 + y * 11) & 0xFF, (x * 5 + y * 53) & 0xFF, (x * y * 7 + 19) & 0xFF);
    }
    return image;
}

} // namespace rastertest
