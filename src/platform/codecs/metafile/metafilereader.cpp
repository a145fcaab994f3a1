#include "platform/codecs/metafile/metafilereader.h"

#include "platform/codecs/bytereading.h"
#include "platform/codecs/filebytes.h"
#include "platform/codecs/metafile/emfreader.h"
#include "platform/codecs/metafile/wmfreader.h"

namespace platform {

QImage readMetafile(const QString& path, CodecResult* result, int maxSide)
{
    QByteArray bytes;
    if (!readWholeFile(path, &bytes, result))
        return {};
    const bool enhanced = bytes.size() >= 4 && readLe32(reinterpret_cast<const unsigned char*>(bytes.constData())) == 1;
    return enhanced ? decodeEmf(bytes, result, maxSide) : decodeWmf(bytes, result, maxSide);
}

} // namespace platform
