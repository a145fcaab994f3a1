/*
 * Stretches a pasted picture to a size and draws it onto another picture, cut to that picture's
 * edges. stampSized returns a new image and leaves the paste alone, while stampOnto changes the
 * picture in place. The transparent colour is read from the image given to stampOnto, so after
 * stretching it is the stretched image's corner that counts.
 */
#include "browser/pastestamp.h"

#include <QRect>
#include <algorithm>

#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"

namespace pastestamp {

QImage stampSized(const QImage& paste, QSize size)
{
    if (size.width() < 1 || size.height() < 1 || paste.isNull())
        return QImage();
    // One shrinking direction decides for both: 100 x 100 brought to 200 x 50 uses BlackOnWhite
    // throughout.
    const bool shrinking = size.width() < paste.width() || size.height() < paste.height();
    QImage sized = platform::newBitmap(size.width(), size.height());
    platform::stretchCopy(sized, QRect(QPoint(0, 0), size), paste, paste.rect(), platform::RasterOp::Copy,
                          shrinking ? platform::StretchMode::BlackOnWhite : platform::StretchMode::ColorOnColor);
    return sized;
}

// The picture's rows are written as 32-bit pixels without conversion, so the caller must pass it
// in such a format; only the paste is converted.
void stampOnto(QImage& picture, QPoint at, const QImage& paste, bool transparent)
{
    if (picture.isNull() || paste.isNull())
        return;
    const QImage source = platform::toPageBitmap(paste);
    const QRect onPicture = QRect(at, source.size()).intersected(picture.rect());
    if (onPicture.isEmpty())
        return;
    // Read before clipping counts, so the corner pixel sets the colour even when it lies off the
    // picture.
    const QRgb key = reinterpret_cast<const QRgb*>(source.constScanLine(source.height() - 1))[0];
    // Columns of the paste cut off at the left: with at.x() = -10 the visible part begins at 0, so
    // x0 is 10.
    const int x0 = onPicture.left() - at.x();
    for (int y = onPicture.top(); y <= onPicture.bottom(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y - at.y())) + x0;
        QRgb* to = reinterpret_cast<QRgb*>(picture.scanLine(y)) + onPicture.left();
        if (!transparent) {
            std::copy(from, from + onPicture.width(), to);
            continue;
        }
        for (int i = 0; i < onPicture.width(); ++i)
            if (from[i] != key)
                to[i] = from[i];
    }
}

} // namespace pastestamp
