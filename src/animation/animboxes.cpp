/*
 * Turns typed numbers into values held within bounds and paces two progress bars. Both progress
 * classes keep a threshold that moves on by at most one step per call, so before() is meant to be
 * called once for each index, in rising order.
 */
#include "animation/animboxes.h"

#include <algorithm>
#include "platform/rounding.h"

#include "app/numbercheck.h"

int clampedDelayBox(const QString& text)
{
    return std::clamp(checkNumberText(text).value, 2, 10000);
}

int gifRepeatCount(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    int value = 0;
    // Holding the value at each digit also keeps the int from overflowing: 65535 * 10 + 9 still
    // fits.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min(value * 10 + (text[i].unicode() - u'0'), 0xFFFF);
    return value;
}

TenthsProgress::TenthsProgress(int entries) : step_(entries / 10), threshold_(step_) {}

int TenthsProgress::before(int i)
{
    if (i <= threshold_)
        return 0;
    threshold_ += step_;
    return 10;
}

ResizeProgress::ResizeProgress(int entries)
{
    if (entries > 100) {
        step_ = entries / 100.0;
        amount_ = 1;
    } else {
        step_ = entries > 0 ? 100.0 / entries : 0;
        amount_ = platform::roundHalfEven(step_);
    }
    threshold_ = step_;
}

int ResizeProgress::before(int i)
{
    if (i <= threshold_)
        return 0;
    threshold_ += step_;
    return amount_;
}
