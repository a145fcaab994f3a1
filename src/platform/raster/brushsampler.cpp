/*
 * Prepares a brush for colourAt: the colour is made opaque and a pattern becomes RGB32, because
 * its scan lines are read as QRgb.
 */
#include "platform/raster/brushsampler.h"

#include "platform/raster/pixelops.h"

namespace platform {

BrushSampler::BrushSampler(BrushStyle style, QRgb colour, const QImage& pattern)
    : style_(style), colour_(colour | kOpaque)
{
    if (!pattern.isNull())
        pattern_ = pattern.convertToFormat(QImage::Format_RGB32);
}

} // namespace platform
