// Windows metafiles, plain or behind the placeable header, played onto a
// white bitmap: a placeable picture's box at 96 pixels an inch, a plain one at
// its window extent in pixels (640 x 480 when it sets none).
#pragma once

#include "platform/codecs/codecresult.h"
#include "platform/codecs/imagelimits.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// A null image and a Damaged result when a header is bad or the picture too
// large; a record that is cut short ends the play with what was drawn.
// A picture wider or higher than maxSide is refused (OverLimit) before it is made.
QImage decodeWmf(const QByteArray& data, CodecResult* result = nullptr, int maxSide = kMaxImageSide);
QImage readWmf(const QString& path, CodecResult* result = nullptr);

} // namespace platform
