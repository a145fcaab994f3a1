// Where the ruler over the rich-text pane puts its three markers for a
// paragraph's indents, and the indents a marker gives where it is released.
// An indent of n points sits Trunc(n * 4/3) pixels past a 6-pixel gutter; the
// markers are 9 pixels wide and centred there.
#pragma once

#include "platform/richtext/paragraphindents.h"

namespace ruler {

inline constexpr int kMarkerWidth = 9;
inline constexpr int kMarkerCentre = kMarkerWidth / 2;
inline constexpr int kGutter = 6;

int firstMarkerLeft(const platform::ParagraphIndents& p);
int leftMarkerLeft(const platform::ParagraphIndents& p);
int rightMarkerLeft(int rulerWidth, const platform::ParagraphIndents& p);

// The indents once a marker was released with its centre at centre. A marker
// released where the indents put it leaves them as they are; anywhere else
// it gives the whole points that are placed there (rounded up where placing
// truncated). The first-line marker moves the first line alone.
platform::ParagraphIndents releaseFirst(int firstCentre, int leftCentre, const platform::ParagraphIndents& p);
platform::ParagraphIndents releaseLeft(int leftCentre, const platform::ParagraphIndents& p);
platform::ParagraphIndents releaseRight(int rulerWidth, int rightCentre, const platform::ParagraphIndents& p);

} // namespace ruler
