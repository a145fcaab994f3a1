/*
 * Picks a decoder by the file name's suffix alone, without looking at the contents, and returns
 * the picture together with that decoder's result.
 */
#include "platform/codecs/picturereader.h"

#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/gifreader.h"
#include "platform/codecs/icoreader.h"
#include "platform/codecs/metafile/metafilereader.h"

#include <QFileInfo>

namespace platform {

PictureFile readPicture(const QString& path, const JpegDecodeOptions& jpegOptions, int maxSide)
{
    const QString suffix = QFileInfo(path).suffix();
    // Only the part after the last dot counts: "a.b.jpg" gives ".JPG". A name without a suffix
    // leaves ext empty, matches no branch and ends as Unsupported.
    const QString ext = suffix.isEmpty() ? QString() : "." + suffix.toUpper();
    PictureFile file;
    if (ext == ".GIF") {
        // Set before the read, so it stays true when the GIF fails to decode; ok() tells whether
        // gif is usable.
        file.isGif = true;
        file.gif = readGif(path, &file.result, maxSide);
    } else if (ext == ".JPG" || ext == ".JPEG") {
        file.bitmap = readJpeg(path, jpegOptions, &file.result, maxSide);
    } else if (ext == ".BMP") {
        file.bitmap = readBmp(path, &file.result, maxSide);
    } else if (ext == ".ICO") {
        file.bitmap = readIco(path, &file.result, maxSide);
    } else if (ext == ".EMF" || ext == ".WMF") {
        file.bitmap = readMetafile(path, &file.result, maxSide);
    } else {
        file.result = CodecResult::failure(CodecStatus::Unsupported,
                                           QStringLiteral("This kind of picture cannot be read."));
    }
    return file;
}

} // namespace platform
