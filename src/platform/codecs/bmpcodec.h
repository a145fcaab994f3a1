// BMP files: reading every common variant of the stored bitmap, writing
// 24-bit bottom-up files.
#pragma once

#include "platform/codecs/codecresult.h"
#include "platform/codecs/imagelimits.h"
#include "platform/codecs/filebytes.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

QImage decodeBmp(const QByteArray& data, CodecResult* result = nullptr, int maxSide = kMaxImageSide);
QImage readBmp(const QString& path, CodecResult* result = nullptr, int maxSide = kMaxImageSide);

QByteArray encodeBmp(const QImage& image);
// encodeBmp into bytes, reusing the memory it holds; false with the reason
// when the picture cannot be stored.
bool encodeBmp(const QImage& image, QByteArray* bytes, CodecResult* result);
bool writeBmp(const QImage& image, const QString& path, CodecResult* result = nullptr,
              WriteDurability durability = WriteDurability::Synced);

} // namespace platform
