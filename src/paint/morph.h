// Morphing a stored area into a shape, row by row: each row's picture pixels
// are spread over (or gathered into) the shape's pixels of the same row.
#pragma once

#include <QImage>
#include <functional>
#include <vector>

namespace morph {

// Marks an output position no row step has written; pixels are opaque, so no
// pixel is ever equal to it.
constexpr QRgb kEmpty = 0x00000000u;
// Rows wider than this are not morphed.
constexpr int kMaxRow = 2000;

// out (as long as shape) gets the source row's non-white pixels spread over
// the shape row's non-white run: stretched when the source has fewer, picked
// at even steps when it has more. White shape pixels inside the run and every
// position outside it are white. A row without source or shape pixels stays
// all kEmpty.
void morphRowIntoShape(const std::vector<QRgb>& source, const std::vector<QRgb>& shape, std::vector<QRgb>& out);

// The source, stretched to the shape's size, morphed into the shape row by
// row; rows left empty become white, like the sides of the other rows, so
// that the result has no frame the white fill would have to find. Pictures
// wider than kMaxRow leave the shape as it is.
void morphIntoShape(const QImage& source, QImage& shape, const std::function<void(int row)>& atRow = {});

} // namespace morph
