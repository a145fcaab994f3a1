// Icon files: the largest picture the file holds, on white (pixels the icon
// leaves transparent come out white).
#pragma once

#include "platform/codecs/codecresult.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

QImage decodeIco(const QByteArray& data, CodecResult* result = nullptr);
QImage readIco(const QString& path, CodecResult* result = nullptr);

} // namespace platform
