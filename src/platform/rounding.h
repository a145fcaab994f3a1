// Rounding of real values for the whole program: to the nearest integer, halves
// to the even neighbour, so that 0.5 and 1.5 do not both round upwards and
// repeated scaling does not drift in one direction.
#pragma once

#include <climits>
#include <cmath>

namespace platform {

// Results beyond the int range saturate and NaN gives 0, so a caller that feeds
// a degenerate ratio never converts an out-of-range double (undefined behaviour).
inline int roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    double rounded = std::round(value); // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5)
        rounded = 2.0 * std::round(value / 2.0);
    if (rounded >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(rounded);
}

} // namespace platform
