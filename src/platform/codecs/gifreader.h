// GIF reading: every frame kept as the file holds it (see gifpicture.h).
#pragma once

#include "platform/codecs/codecresult.h"
#include "platform/codecs/gifpicture.h"
#include "platform/codecs/imagelimits.h"

#include <QByteArray>
#include <QString>

namespace platform {

// A file cut short or damaged part-way opens with what was read before the
// damage: the frames before it and the whole rows of the frame it falls in.
// A null picture and a Damaged result only when not one row of the first
// frame could be read, or when the frames would pass the memory cap. A
// TooLarge result when the screen is far larger than its frames' data could
// fill, an OverLimit one when it is wider or higher than maxSide.
GifPicture decodeGif(const QByteArray& data, CodecResult* result = nullptr, int maxSide = kMaxImageSide);
GifPicture readGif(const QString& path, CodecResult* result = nullptr, int maxSide = kMaxImageSide);

} // namespace platform
