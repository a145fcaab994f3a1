// Small pictures the pixel and window tests build their cases from.
#pragma once

#include <QImage>

// A w x h page-format picture of one colour.
inline QImage filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
