/*
 * Copies a small square of the page, enlarged, over the page's top-left corner and later shrinks
 * it back. openSpot returns the corner's former pixels, which the caller must keep and hand to
 * applySpot, with the same origin and magnification, or to cancelSpot. Scan lines are read as
 * QRgb, so the page must hold 32-bit pixels.
 */
#include "paint/tools/zoomspot.h"

#include <QRect>

#include "platform/raster/canvas.h"

namespace zoomspot {

Magnification magnificationOf(int code)
{
    // The square times the scale is 256 in each case, which fills kCorner exactly; any code other
    // than 200 or 201 gets the twofold zoom.
    switch (code) {
    case 200: return {32, 8, 34};
    case 201: return {64, 4, 66};
    default: return {128, 2, 130};
    }
}

QPoint spotOrigin(QPoint release, const Magnification& m)
{
    // The frame is shown over the pixels the square takes, ten pixels of the
    // scroll box's margin inside the mouse's offset.
    return {release.x() - 10 - m.offset, release.y() - 10 - m.offset};
}

QImage openSpot(QImage& page, QPoint origin, const Magnification& m)
{
    QImage saved(kSaved, kSaved, QImage::Format_RGB32);
    saved.fill(Qt::white);
    const QRect corner = QRect(0, 0, kSaved, kSaved).intersected(page.rect());
    for (int y = 0; y < corner.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(page.constScanLine(y)), corner.width(),
                    reinterpret_cast<QRgb*>(saved.scanLine(y)));

    // Off the page a pixel reads white, as the canvas reads it.
    platform::Canvas canvas(page);
    QImage square(kCorner, kCorner, QImage::Format_RGB32);
    for (int j = 0; j < m.square; ++j) {
        auto* line0 = reinterpret_cast<QRgb*>(square.scanLine(j * m.scale));
        for (int i = 0; i < m.square; ++i) {
            // The whole square is gathered before the corner is drawn, so a square lying inside
            // the corner is still read unmagnified.
            const QRgb c = platform::toQRgb(canvas.pixel(origin.x() + 1 + i, origin.y() + 1 + j));
            std::fill_n(line0 + i * m.scale, m.scale, c);
        }
        for (int r = 1; r < m.scale; ++r)
            std::copy_n(line0, kCorner, reinterpret_cast<QRgb*>(square.scanLine(j * m.scale + r)));
    }
    canvas.copyRect(QRect(0, 0, kCorner, kCorner), square, square.rect());
    canvas.setPenMode(platform::PenMode::Copy);
    canvas.setPenStyle(platform::PenStyle::InsideFrame);
    canvas.setPenWidth(2);
    canvas.setPenColor(0x000002);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    // The left and top sides fall off the page; the right and bottom ones take the two extra
    // pixels saved beyond kCorner.
    canvas.rectangle(-2, -2, kSaved, kSaved);
    return saved;
}

void cancelSpot(QImage& page, const QImage& savedCorner)
{
    const QRect corner = savedCorner.rect().intersected(page.rect());
    for (int y = 0; y < corner.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(savedCorner.constScanLine(y)), corner.width(),
                    reinterpret_cast<QRgb*>(page.scanLine(y)));
}

void applySpot(QImage& page, const QImage& savedCorner, QPoint origin, const Magnification& m)
{
    const int w = std::min(kCorner, page.width()), h = std::min(kCorner, page.height());
    // Taken first, because restoring the corner overwrites the edit; the square goes in last,
    // because it may itself overlap the corner.
    const QImage edited = page.copy(0, 0, w, h);
    cancelSpot(page, savedCorner);
    platform::Canvas canvas(page);
    canvas.setStretchMode(platform::StretchMode::ColorOnColor);
    canvas.copyRect(QRect(origin.x() + 1, origin.y() + 1, m.square, m.square), edited, edited.rect());
}

} // namespace zoomspot
