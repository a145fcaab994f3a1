/*
 * Works out new sides in floating point and rounds the final product once, while halving uses
 * whole-number division, so 5 gives 2.
 */
#include "app/resizearithmetic.h"

#include <algorithm>

#include "platform/rounding.h"

namespace resizearithmetic {

int doubled(int side)
{
    return platform::roundHalfEven(side * 2.0);
}

int halved(int side)
{
    return side > 0 ? side / 2 : side;
}

int heightFromWidth(int width, int referenceWidth, int referenceHeight)
{
    // With a reference of 200 x 100, a width of 50 gives 50 / 200 * 100 = 25.
    return platform::roundHalfEven(double(std::max(width, 1)) / std::max(referenceWidth, 1)
                                   * std::max(referenceHeight, 1));
}

int widthFromHeight(int height, int referenceWidth, int referenceHeight)
{
    return platform::roundHalfEven(double(std::max(height, 1)) / std::max(referenceHeight, 1)
                                   * referenceWidth);
}

} // namespace resizearithmetic
