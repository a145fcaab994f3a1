// The in-between frame maker's run, without its window: two BMP files in,
// n frames of one transition kind out as BMP files in a folder, each frame
// stretched to the target size in the kind's stretch mode and saved as the
// frame loop does (the frames written on other cores while the next ones are
// computed).
#pragma once

#include <QString>
#include <optional>

#include "animation/framewriter.h"
#include "animation/transitionkind.h"
#include "platform/codecs/bmpcodec.h"

namespace transitionbench {

// threads 0 uses every core (frames written while the next are computed),
// 1 computes and writes each frame in turn on the calling thread.
inline bool makeFrames(const QString& fromFile, const QString& intoFile, int kindCode, int n, const QString& folder,
                       int threads = 0)
{
    const QImage from = platform::readBmp(fromFile), into = platform::readBmp(intoFile);
    if (from.isNull() || into.isNull() || from.size() != into.size())
        return false;
    auto kind = transition::makeKind(kindCode, transition::Pictures{from, into, n, {}, {}});
    if (!kind)
        return false;
    std::optional<FrameWriter> writer;
    if (threads != 1)
        writer.emplace(threads > 1 ? threads - 1 : 0);
    for (int k = 1; k <= n; ++k) {
        kind->frame(k);
        const QImage target =
            inbetween::targetFrame(kind->work(), from.size(), kind->stretchMode(), writer ? &*writer : nullptr);
        const QString path = QStringLiteral("%1/frame%2.bmp").arg(folder).arg(k - 1, 3, 10, QLatin1Char('0'));
        if (!writer) {
            if (!platform::writeBmp(target, path, nullptr, platform::WriteDurability::Unsynced))
                return false;
        } else if (!writer->write(target, path)) {
            break;
        }
    }
    return !writer || writer->finish();
}

} // namespace transitionbench
