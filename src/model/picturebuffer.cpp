/*
 * Turns a scale index into decode options, has the codec layer read the file, and reduces its
 * answer to one bitmap and a result.
 */
#include "model/picturebuffer.h"

#include "platform/codecs/picturereader.h"

int PictureBuffer::scaleDivisor(int scaleIndex)
{
    // Index 3 gives 1 << 3 = 8; 4 or -1 gives 1.
    return scaleIndex > 0 && scaleIndex < kScaleCount ? 1 << scaleIndex : 1;
}

PictureBuffer::Picture PictureBuffer::read(const QString& file, int scaleIndex, int maxSide)
{
    platform::JpegDecodeOptions options;
    options.scale = scaleDivisor(scaleIndex);
    const platform::PictureFile read = platform::readPicture(file, options, maxSide);
    Picture picture;
    picture.result = read.result;
    if (read.ok())
        picture.bitmap = read.isGif ? read.gif.picture() : read.bitmap;
    return picture;
}
