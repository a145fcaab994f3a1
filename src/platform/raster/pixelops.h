// Per-pixel combinations on RGB32 scan lines (0xFFRRGGBB); every result keeps
// the pixel opaque so the page stays a plain RGB picture.
#pragma once

#include "platform/raster/drawstyles.h"

#include <QRgb>

namespace platform {

constexpr QRgb kOpaque = 0xFF000000u;
constexpr QRgb kRgbBits = 0x00FFFFFFu;

inline QRgb combinePen(PenMode mode, QRgb dest, QRgb colour)
{
    switch (mode) {
    case PenMode::Copy:
        return colour | kOpaque;
    case PenMode::Mask:
        return (dest & colour) | kOpaque;
    case PenMode::Xor:
        return ((dest ^ colour) & kRgbBits) | kOpaque;
    case PenMode::NotXor:
        return (~(dest ^ colour) & kRgbBits) | kOpaque;
    }
    return dest;
}

inline QRgb combineRaster(RasterOp op, QRgb dest, QRgb source)
{
    switch (op) {
    case RasterOp::Copy:
        return source | kOpaque;
    case RasterOp::And:
        return (dest & source) | kOpaque;
    case RasterOp::OrNot:
        return (dest | (~source & kRgbBits)) | kOpaque;
    }
    return dest;
}

} // namespace platform
