/*
 * Turns playing positions into bar steps and bar steps back into positions. reset fixes step_ from
 * the length, and the other methods count in it. threshold_ is the position that moves the bar
 * next: with steps of 300, position 700 passes 300 and 600, so the bar moves two.
 */
#include "animation/mediaprogress.h"

#include <algorithm>

#include "platform/rounding.h"

void MediaProgress::reset(qint64 length)
{
    step_ = length > 0 ? double(length) / kSteps : 1.0;
    threshold_ = step_;
}

void MediaProgress::raiseToOne()
{
    step_ = std::max(step_, 1.0);
    threshold_ = std::max(threshold_, 1.0);
}

void MediaProgress::advance(qint64 position)
{
    while (double(position) > threshold_) {
        threshold_ += step_;
        bar_ = std::min(bar_ + 1, kSteps);
    }
}

void MediaProgress::seekTo(qint64 position)
{
    threshold_ = double(position);
    // step_ is above zero here, since reset uses 1.0 for a length that is not positive.
    setBar(platform::roundHalfEven(threshold_ / step_));
}

void MediaProgress::restart()
{
    bar_ = 1;
    threshold_ = step_;
}

qint64 MediaProgress::positionAt(double x) const
{
    return platform::roundHalfEven(x * step_);
}

void MediaProgress::setBar(int bar)
{
    bar_ = std::clamp(bar, 0, kSteps);
}

bool seekAllowed(qint64 target, qint64 length)
{
    return target > 0 && target < length;
}

qint64 fastForwardTarget(qint64 position, qint64 length)
{
    return std::min(position + length / 10, length);
}
