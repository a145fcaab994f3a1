// The program's picture buffer as a service the windows share: a picture file
// read as a bitmap at the JPEG decode scale the caller asks for. Reading hands
// the picture to the caller and leaves every window as it was, so no window
// borrows another's view, its name or its decode scale to read a file.
#pragma once

#include <QImage>
#include <QString>

#include "platform/codecs/codecresult.h"
#include "platform/codecs/imagelimits.h"

class PictureBuffer {
public:
    // The decode scales by index, as the browser lists them: 1:1, 1:2, 1:4, 1:8.
    static constexpr int kFullScale = 0;
    static constexpr int kScaleCount = 4;
    // 1, 2, 4 or 8; an index outside the list counts as full scale.
    static int scaleDivisor(int scaleIndex);

    struct Picture {
        QImage bitmap; // Format_RGB32; null when nothing was read
        platform::CodecResult result;
        bool ok() const { return result.ok() && !bitmap.isNull(); }
        // A file that cannot be opened or claims too much memory is worth
        // telling the user about; a damaged picture just gives none.
        bool failureToTell() const
        {
            return result.status == platform::CodecStatus::CannotOpen ||
                   result.status == platform::CodecStatus::TooLarge;
        }
    };
    // The file as a bitmap: a JPEG decoded at 1/scaleDivisor(scaleIndex) of
    // its size, a GIF as its first frame, every other kind the program opens
    // whole. A picture that would come out wider or higher than maxSide is
    // refused from its header, before anything is decoded.
    static Picture read(const QString& file, int scaleIndex, int maxSide = platform::kMaxImageSide);
};
