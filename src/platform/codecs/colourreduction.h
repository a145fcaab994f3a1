// Reduction of a picture to at most 256 colours for GIF writing. A picture
// with few enough colours keeps them exactly; others get a median-cut palette
// refined by k-means, without dithering.
#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;          // at most 256 entries
    std::vector<std::uint8_t> indexes;  // width * height, row by row
    int transparentIndex = -1;          // the entry given to the keyed colour, if any
};

// Pixels of keyColour (compared without alpha) all get one palette entry of
// their own, which transparentIndex names; the other colours share the rest.
IndexedImage reduceTo256Colours(const QImage& image, std::optional<QRgb> keyColour = {});

} // namespace platform
