// The rules of the capture boxes: how their spin edits move and size the box,
// the step of those edits, and the capture of exactly the area a box frames.
#pragma once

#include <QImage>
#include <QRect>

namespace capturebox {

// The page's Capture Box: its outline is one pixel wide, so the box is the
// inner area grown by 1 on each side. Values the box cannot take are ignored:
// a corner left of or above -1, a width below 1, a height outside 6..1999.
void setLeft(QRect& outer, int value);
void setTop(QRect& outer, int value);
void setWidth(QRect& outer, int value);
void setHeight(QRect& outer, int value);
inline QRect innerArea(const QRect& outer) { return outer.adjusted(1, 1, -1, -1); }

// The browser's boxes step by 10 while "X 10" is ticked, else by 2 while
// "X 2" is, else by 1.
inline int browserStep(bool x2, bool x10) { return x10 ? 10 : x2 ? 2 : 1; }

// A bitmap of area's size holding the picture's pixels under it, copied one
// to one; what lies beyond the picture is white. Null for an empty area.
QImage capturedArea(const QImage& picture, const QRect& area);

} // namespace capturebox
