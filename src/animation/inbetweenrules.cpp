/*
 * Builds frame file paths, looks for existing frames, steps the series letter and counts blending
 * passes, keeping no state between calls.
 */
#include "animation/inbetweenrules.h"

#include <QFileInfo>
#include <algorithm>

#include "animation/framename.h"
#include "platform/localfiles.h"

namespace inbetween {

QString framePath(const QString& folder, const QString& series, int counter)
{
    return folder + QLatin1Char('/') + series + frameFileName(counter);
}

bool anyFrameExists(const QString& folder, const QString& series, int first, int last)
{
    // A range whose last number is below its first holds no frames, so the answer is false.
    for (int c = first; c <= last; ++c)
        if (platform::localPathExists(framePath(folder, series, c)))
            return true;
    return false;
}

QString stepSeriesLetter(const QString& text, bool up)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const int at = text.isEmpty() ? -1 : letters.indexOf(text);
    if (at < 0)
        return QStringLiteral("a");
    // From b, up gives c; from z, 25 + 1 is held at 25 and z stays.
    return letters.at(std::clamp(at + (up ? 1 : -1), 0, int(letters.size()) - 1));
}

int movingPasses(int movingCount, int singleCount)
{
    // Five and five pictures give 4 passes, 3 moving against 10 single give 3, and an empty single
    // list gives 0 instead of -1.
    return std::max(0, std::min(movingCount, singleCount - 1));
}

} // namespace inbetween
