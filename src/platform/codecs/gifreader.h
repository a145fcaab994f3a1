// GIF reading through giflib: every frame, composed as a viewer shows it.
#pragma once

#include "platform/codecs/codecresult.h"
#include "platform/codecs/gifpicture.h"

#include <QByteArray>
#include <QString>

namespace platform {

// A null picture and a Damaged result when the data is not a whole GIF.
GifPicture decodeGif(const QByteArray& data, CodecResult* result = nullptr);
GifPicture readGif(const QString& path, CodecResult* result = nullptr);

} // namespace platform
