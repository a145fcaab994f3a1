#include "platform/codecs/gifcomposer.h"
#include "platform/codecs/gifreader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    // Composing every frame runs the disposals and placements on what was read.
    platform::GifComposer composer(platform::decodeGif(bytes));
    for (int i = 0; i < composer.frameCount(); ++i)
        composer.frame(i);
    return 0;
}
