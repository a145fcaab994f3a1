// The frame counter of the Add ons tab's help clips: the buttons step through
// a clip one frame at a time and show which frame is up.
#pragma once

#include <QString>

// The frame after `counter` in a clip of `frameCount` frames, back to the
// first after the last; `counter` unchanged when the clip has no frame.
inline int steppedFrame(int counter, int frameCount)
{
    if (frameCount < 1)
        return counter;
    return counter >= frameCount || counter < 1 ? 1 : counter + 1;
}

inline QString frameLabel(int counter)
{
    return QStringLiteral("Frame: %1").arg(counter);
}
