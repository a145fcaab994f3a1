// The size window's arithmetic on a width and height: doubling, halving and
// keeping the aspect of a reference size.
#pragma once

namespace resizearithmetic {

// The largest side the size boxes accept.
constexpr int maxSide = 10000;

int doubled(int side);
// Halves a side above 0; 0 (or less) stays as it is.
int halved(int side);
// A reference side of 0 or less counts as 1, so an empty reference never
// divides by zero.
int heightFromWidth(int width, int referenceWidth, int referenceHeight);
int widthFromHeight(int height, int referenceWidth, int referenceHeight);

} // namespace resizearithmetic
