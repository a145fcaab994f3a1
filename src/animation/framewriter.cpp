#include "animation/framewriter.h"

#include "platform/codecs/bmpcodec.h"

namespace inbetween {

bool writeFrame(const QImage& frame, const QString& path)
{
    return platform::writeBmp(frame, path);
}

} // namespace inbetween
