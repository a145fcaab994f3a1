// The in-between frame maker's run, without its window: two BMP files in,
// n frames of one transition kind out as BMP files in a folder, each frame
// stretched to the target size in the kind's stretch mode and saved as the
// frame loop does.
#pragma once

#include <QString>

#include "animation/transitionkind.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"

namespace transitionbench {

inline bool makeFrames(const QString& fromFile, const QString& intoFile, int kindCode, int n, const QString& folder)
{
    const QImage from = platform::readBmp(fromFile), into = platform::readBmp(intoFile);
    if (from.isNull() || into.isNull() || from.size() != into.size())
        return false;
    auto kind = transition::makeKind(kindCode, transition::Pictures{from, into, n, {}, {}});
    if (!kind)
        return false;
    QImage target = platform::newBitmap(from.width(), from.height());
    for (int k = 1; k <= n; ++k) {
        kind->frame(k);
        platform::stretchCopy(target, target.rect(), kind->work(), kind->work().rect(), platform::RasterOp::Copy,
                              kind->stretchMode());
        const QString path = QStringLiteral("%1/frame%2.bmp").arg(folder).arg(k - 1, 3, 10, QLatin1Char('0'));
        if (!platform::writeBmp(target, path))
            return false;
    }
    return true;
}

} // namespace transitionbench
