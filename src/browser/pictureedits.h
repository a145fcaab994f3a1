// What the picture view does to its picture: the area a drag selects, the
// crop (and the doubling of "Zoom"), and the sizes of a resize.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

// The area of a drag from start to end: it spans the two points in whichever
// direction the mouse went, less the 2 pixels the frame keeps clear of the
// cursor.
QRect selectionArea(QPoint start, QPoint end);

// A selection narrower than 10 and lower than 10 pixels is a slip, not a crop.
bool isSelectionWanted(const QRect& area);

// The part of area that lies on a picture of the given size; it may be empty.
QRect areaOnPicture(const QRect& area, QSize picture);

// area of picture (already on it) as a picture of its own; doubled makes it
// twice as wide and high by repeating every pixel.
QImage croppedPicture(const QImage& picture, const QRect& area, bool doubled);

// The decoder's scale index (1 for 1:2, 2 for 1:4, 3 for 1:8) that reduces
// picture towards wanted: the larger of the two ratios rounded to a whole
// number must be 2, 4 or 8; 0 when it is not.
int reductionScaleIndex(QSize picture, QSize wanted);

// The size a resize asks for: each side at least 10.
QSize resizeTarget(int width, int height);

// picture stretched to exactly size, dropping or repeating rows and columns.
QImage stretchedPicture(const QImage& picture, QSize size);
