/*
 * Lists the multiples of 20 between the current height and an end height, then the end height
 * itself, which need not be a multiple.
 */
#include "app/rollheight.h"

namespace {

constexpr int rolledUpHeight = 84;
constexpr int step = 20;

} // namespace

QList<int> rollUpHeights(int height)
{
    QList<int> heights;
    if (height <= rolledUpHeight)
        return heights;
    // From 130 the list is 120, 100, 84.
    for (int h = height - height % step; h > rolledUpHeight; h -= step)
        heights.append(h);
    heights.append(rolledUpHeight);
    return heights;
}

QList<int> rollDownHeights(int height, int top, int screenHeight)
{
    const int target = screenHeight - 40 - top;
    QList<int> heights;
    if (height > target)
        return heights;
    // Rounds up, so 130 starts at 140 and 140 at itself.
    for (int h = (height + step - 1) / step * step; h < target; h += step)
        heights.append(h);
    heights.append(target);
    return heights;
}
