// The bench's frames: a 640 x 480 window panning across a large photo-like
// picture, with a bright disc moving over it, so every frame differs from the
// last in most pixels, as a camera pan does.
#pragma once

#include "codectestimages.h"

#include <QImage>
#include <QPainter>

namespace gifbench {

constexpr int kFrames = 100;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

inline const QImage& scenery()
{
    static const QImage picture = codectest::photoLike(kWidth + 2 * kFrames * 4, kHeight + kFrames * 3);
    return picture;
}

inline QImage movingFrame(int i)
{
    QImage frame = scenery().copy(i * 8, i * 3, kWidth, kHeight).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QRadialGradient light(QPointF(100 + i * 4.5, 240 + 120 * std::sin(i / 8.0)), 70);
    light.setColorAt(0, QColor(255, 240, 200));
    light.setColorAt(1, QColor(200, 60, 40));
    painter.setBrush(light);
    painter.drawEllipse(light.center(), 70, 70);
    return frame;
}

} // namespace gifbench
