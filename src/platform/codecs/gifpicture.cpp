/*
 * Adds up the memory a decoded GIF's frames take, and draws its first frame by handing a copy of
 * the picture to a composer that lives only for that call.
 */
#include "platform/codecs/gifpicture.h"

#include "platform/codecs/gifcomposer.h"

#include <QSet>

namespace platform {

std::int64_t gifFrameStoredBytes(const GifFrame& frame, bool ownTable)
{
    std::int64_t bytes = std::int64_t(sizeof(GifFrame)) + frame.pixels.capacity();
    if (ownTable)
        bytes += std::int64_t(frame.colours.size()) * std::int64_t(sizeof(QRgb));
    return bytes;
}

std::int64_t GifPicture::storedBytes() const
{
    std::int64_t bytes = 0;
    QSet<const QRgb*> tables;
    for (const GifFrame& frame : frames) {
        // Lists that share their data have one address, so three frames on one 256-colour table
        // add its 1024 bytes once.
        const bool newTable = !tables.contains(frame.colours.constData());
        tables.insert(frame.colours.constData());
        bytes += gifFrameStoredBytes(frame, newTable);
    }
    return bytes;
}

QImage GifPicture::picture() const
{
    if (frames.isEmpty())
        return {};
    GifComposer composer(*this, qRgb(255, 255, 255));
    return composer.frame(0);
}

} // namespace platform
