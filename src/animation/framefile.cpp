/*
 * Reads a picture file through platform::readPicture and turns each failure it finds into a null
 * bitmap with an error text, so callers need only test ok().
 */
#include "animation/framefile.h"

#include "platform/codecs/picturereader.h"

LoadedFrame loadFrame(const QString& path)
{
    if (path.isEmpty())
        return {{}, QStringLiteral("No file name.")};
    platform::PictureFile file = platform::readPicture(path);
    if (!file.ok())
        return {{}, file.result.message};
    QImage bitmap = file.isGif ? file.gif.picture() : std::move(file.bitmap);
    if (bitmap.isNull())
        return {{}, QStringLiteral("The file holds no picture.")};
    return {std::move(bitmap), {}};
}
