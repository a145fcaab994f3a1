// The Zoom tab's capture box: where its frame lies over the view, what it
// captures, and how a camera run moves and zooms between frames.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace zoomcapture {

// The view sits 10 pixels into its panel, so the box's inside is laid out in
// panel coordinates at the position boxes' values plus this.
constexpr int kViewOffset = 10;

// The inside's top-left in the panel: (x + 10, y + 10) from the position
// boxes, but 10 on an axis where the box is larger than the page.
QPoint insideOrigin(QPoint position, QSize box, QSize page);

// The four edge controls framing the inside, in panel coordinates: the left
// and right ones sideWidth wide and as high as the inside, the top and bottom
// ones barHeight high and as wide as inside and both sides.
struct Edges {
    QRect left, top, right, bottom;
};
Edges edgesAround(const QRect& inside, int sideWidth, int barHeight);

// The view as shown (the page's visible rectangle stretched over the page's
// size, merged pixels ANDed) under the box, whose inside starts at boxOnPage
// in page coordinates; parts of the box beyond the page are white. Only the
// box's pixels are computed.
QImage snapBox(const QImage& page, const QRect& visible, const QRect& boxOnPage);

// The camera directions, as the direction list orders them.
enum class Direction { Right, Left, Up, Down, UpLeft, DownLeft, UpRight, DownRight };

// One frame's box move as one or two steps of (dx, dy); a diagonal moves
// vertically first.
QList<QPoint> cameraSteps(int direction, int step);

// The zoom after one frame: in raises it by step; out lowers it unless that
// would go below 100.
int zoomedValue(int zoom, bool zoomIn, int step);

// A run's step or frame count as typed: a number within 0..1000, else 1.
int runNumber(const QString& text);

} // namespace zoomcapture
