#include "platform/codecs/gifpicture.h"

#include <QPainter>

namespace platform {

QImage GifPicture::picture() const
{
    if (frames.isEmpty())
        return {};
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, frames.first().image);
    return bitmap;
}

} // namespace platform
