// Block copies between pictures, 1:1 or stretched, combined with the picture
// under them by a raster operation.
#pragma once

#include "platform/raster/drawstyles.h"

#include <QImage>
#include <QRect>

namespace platform {

// Copies sourceRect of source onto targetRect of target (both given by corner,
// width and height). When the sizes differ, each target pixel takes the source
// pixels that fall on it: the first of them in colour-on-colour mode, all of
// them ANDed (black-on-white) or ORed (white-on-black) when shrinking; enlarging
// repeats pixels in every mode. Source pixels off the source read as white;
// target pixels off the target are left out; an empty rectangle copies nothing.
// target must be Format_RGB32; source may be any format and even be target.
void stretchCopy(QImage& target, const QRect& targetRect, const QImage& source, const QRect& sourceRect,
                 RasterOp op, StretchMode mode);

} // namespace platform
