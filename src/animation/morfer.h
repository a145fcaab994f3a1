// Mapping a picture into a shape row by row: the non-white pixels of each
// source row are spread or squeezed over the non-white run of the same row of
// the shape. White (0xFFFFFF) is empty in both.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace morfer {

using RowHook = std::function<void(int row)>;

// Fills output (and filled) over the shape row's length: a position of the
// shape's run that receives a source pixel takes it and is marked filled;
// every other position is black and unmarked. source and shape have the same
// length as output and filled, or source may be shorter.
void MorphRow(std::span<const QRgb> source, std::span<const QRgb> shape, std::span<QRgb> output,
              std::span<std::uint8_t> filled);

struct Morphed {
    QImage picture;                   // the shape's size; empty positions black
    std::vector<std::uint8_t> filled; // one flag a pixel, rows top to bottom
};

// source stretched (colour-on-colour) to the shape's size, then each row
// mapped into the shape's row by MorphRow. atRow is called before each row.
Morphed MorphShapes(const QImage& source, const QImage& shape, const RowHook& atRow = {});

} // namespace morfer
