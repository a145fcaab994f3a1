// Small pictures for the scrambler tests: every pixel different from its
// neighbours, so a row at a wrong offset or a wrong turn shows.
#pragma once

#include <QImage>
#include <QRgb>

inline QImage noisePicture(int width, int height, unsigned seed = 1)
{
    QImage image(width, height, QImage::Format_RGB32);
    unsigned state = seed * 2654435761u + 12345u;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = 0xFF000000u | (state >> 8);
        }
    }
    return image;
}

inline QImage solidPicture(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
