// One entry for reading a picture file of any kind the program opens; the
// reader is chosen by the file's upper-cased extension.
#pragma once

#include "platform/codecs/codecresult.h"
#include "platform/codecs/gifpicture.h"
#include "platform/codecs/imagelimits.h"
#include "platform/codecs/jpegcodec.h"

#include <QImage>
#include <QString>

namespace platform {

struct PictureFile {
    CodecResult result;
    bool isGif = false;
    QImage bitmap;    // every kind but GIF, as Format_RGB32
    GifPicture gif;   // a GIF stays a GIF until converted

    bool ok() const { return result.ok(); }
};

// ".BMP", ".JPG", ".JPEG", ".GIF", ".ICO", ".EMF" and ".WMF" are read (the
// metafiles played onto a white bitmap); any other extension gives an
// Unsupported result. A picture wider or higher than maxSide (as it would
// come out) is refused from its header with an OverLimit result.
PictureFile readPicture(const QString& path, const JpegDecodeOptions& jpegOptions = {},
                        int maxSide = kMaxImageSide);

} // namespace platform
