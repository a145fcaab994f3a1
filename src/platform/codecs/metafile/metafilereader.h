// Enhanced and Windows metafile files through one call: the file's first
// bytes tell which of the two it holds, whatever its extension says.
#pragma once

#include "platform/codecs/codecresult.h"
#include "platform/codecs/imagelimits.h"

#include <QImage>
#include <QString>

namespace platform {

// A picture wider or higher than maxSide is refused (OverLimit) before it is made.
QImage readMetafile(const QString& path, CodecResult* result = nullptr, int maxSide = kMaxImageSide);

} // namespace platform
