/*
 * Works out where the capture box lies, what it captures and how a run changes it, keeping no
 * state between calls. The origin from insideOrigin is the corner of the rectangle edgesAround
 * frames, in panel coordinates, while snapBox takes page coordinates, kViewOffset less.
 */
#include "animation/zoomcapture.h"

#include "app/numbercheck.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"

namespace zoomcapture {

QPoint insideOrigin(QPoint position, QSize box, QSize page)
{
    return QPoint(box.width() > page.width() ? kViewOffset : position.x() + kViewOffset,
                  box.height() > page.height() ? kViewOffset : position.y() + kViewOffset);
}

Edges edgesAround(const QRect& inside, int sideWidth, int barHeight)
{
    const int x = inside.x(), y = inside.y(), w = inside.width(), h = inside.height();
    const int across = w + 2 * sideWidth;
    return Edges{QRect(x - sideWidth, y, sideWidth, h), QRect(x - sideWidth, y - barHeight, across, barHeight),
                 QRect(x + w, y, sideWidth, h), QRect(x - sideWidth, y + h, across, barHeight)};
}

QImage snapBox(const QImage& page, const QRect& visible, const QRect& boxOnPage)
{
    // A box at (30, 20) puts the page's corner at (-30, -20) on this bitmap.
    QImage box = platform::makeBitmap(boxOnPage.width(), boxOnPage.height());
    // The page-size stretch is placed so that only its part under the box
    // lands on the box bitmap; the copy skips everything else.
    platform::stretchCopy(box, QRect(-boxOnPage.topLeft(), page.size()), page, visible, platform::RasterOp::Copy,
                          platform::StretchMode::BlackOnWhite);
    return box;
}

QList<QPoint> cameraSteps(int direction, int step)
{
    // An index outside the list matches no case and gives no steps, so the box stays put.
    switch (Direction(direction)) {
    case Direction::Right: return {QPoint(step, 0)};
    case Direction::Left: return {QPoint(-step, 0)};
    case Direction::Up: return {QPoint(0, -step)};
    case Direction::Down: return {QPoint(0, step)};
    case Direction::UpLeft: return {QPoint(0, -step), QPoint(-step, 0)};
    case Direction::DownLeft: return {QPoint(0, step), QPoint(-step, 0)};
    case Direction::UpRight: return {QPoint(0, -step), QPoint(step, 0)};
    case Direction::DownRight: return {QPoint(0, step), QPoint(step, 0)};
    }
    return {};
}

int zoomedValue(int zoom, bool zoomIn, int step)
{
    if (zoomIn)
        return zoom + step;
    // Stepping out by 4 takes 104 to 100, but 103 stays 103 instead of stopping at 100.
    return zoom - step < 100 ? zoom : zoom - step;
}

int runNumber(const QString& text)
{
    // 0 and 1000 are accepted; 1001 gives 1, not 1000.
    const int value = checkNumberText(text).value;
    return value >= 0 && value <= 1000 ? value : 1;
}

} // namespace zoomcapture
