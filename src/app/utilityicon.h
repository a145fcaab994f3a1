// The 32 x 32 button picture made from any picture the user picks for a user
// utility.
#pragma once

#include <QImage>

constexpr int utilityIconSide = 32;

// Large pictures drop rows and columns; small ones AND the merged pixels, so
// the thin dark lines of a small drawing survive the shrinking.
QImage utilityIcon(const QImage& picture);
