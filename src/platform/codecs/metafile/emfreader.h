// Enhanced metafiles, played onto a white bitmap the size of the picture's
// frame on its reference device.
#pragma once

#include "platform/codecs/codecresult.h"
#include "platform/codecs/imagelimits.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// A null image and a Damaged result when the header is bad or the picture
// too large; a record that is cut short ends the play with what was drawn.
// A picture wider or higher than maxSide is refused (OverLimit) before it is made.
QImage decodeEmf(const QByteArray& data, CodecResult* result = nullptr, int maxSide = kMaxImageSide);
QImage readEmf(const QString& path, CodecResult* result = nullptr);

} // namespace platform
