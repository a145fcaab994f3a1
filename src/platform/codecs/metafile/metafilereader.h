// Enhanced and Windows metafile files through one call: the file's first
// bytes tell which of the two it holds, whatever its extension says.
#pragma once

#include "platform/codecs/codecresult.h"

#include <QImage>
#include <QString>

namespace platform {

QImage readMetafile(const QString& path, CodecResult* result = nullptr);

} // namespace platform
