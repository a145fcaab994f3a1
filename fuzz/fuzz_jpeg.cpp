#include "platform/codecs/jpegcodec.h"

#include <cstddef>
#include <cstdint>

// The decode choices follow the input's length, so every path of the decoder
// is reached without changing the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::JpegDecodeOptions options;
    options.scale = 1 << (size % 4);
    options.grayscale = (size / 4) % 2;
    options.colors256 = (size / 8) % 2;
    options.fastDct = (size / 16) % 2;
    platform::isProgressiveJpeg(bytes);
    platform::decodeJpeg(bytes, options);
    return 0;
}
