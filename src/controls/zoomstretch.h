// Stretching part of a bitmap over a view the way a zoom view shows it. When
// the picture is shrunk, the source pixels falling on one view pixel are merged
// so thin lines survive: ANDed keeps black on white (dark lines win), ORed keeps
// white on black (light lines win). When enlarged, pixels are repeated.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

enum class StretchMerge { And, Or };

// `from` is clipped to `src`; the result is Format_RGB32 of size `to` (null
// when either is empty).
QImage stretchMerged(const QImage& src, const QRect& from, QSize to, StretchMerge merge);
