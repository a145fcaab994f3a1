// Icon files: the largest picture the file holds, on white (pixels the icon
// leaves transparent come out white).
#pragma once

#include "platform/codecs/codecresult.h"
#include "platform/codecs/imagelimits.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// A picture wider or higher than maxSide is refused (OverLimit) from its
// header.
QImage decodeIco(const QByteArray& data, CodecResult* result = nullptr, int maxSide = kMaxImageSide);
QImage readIco(const QString& path, CodecResult* result = nullptr, int maxSide = kMaxImageSide);

} // namespace platform
