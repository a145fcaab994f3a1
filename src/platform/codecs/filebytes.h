// Whole-file reads for the decoders and safe whole-file writes for the
// encoders: a write goes to a temporary file in the target's folder and is
// renamed over the target only when complete, so a failed save keeps the old file.
#pragma once

#include "platform/codecs/codecresult.h"

#include <QByteArray>
#include <QString>

namespace platform {

bool readWholeFile(const QString& path, QByteArray* bytes, CodecResult* result);
bool writeFileSafely(const QString& path, const QByteArray& bytes, CodecResult* result);

} // namespace platform
