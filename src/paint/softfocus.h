// The whole-page soft focus filters: every pixel blended with a neighbour,
// in scan order, each step reading what earlier steps wrote.
#pragma once

#include <QImage>
#include <functional>

using RowHook = std::function<void(int row)>;

// Two diagonal passes, each the midpoint of two colours: first every pixel
// with its upper-left neighbour, then every lower-right neighbour with its
// pixel. A page one pixel wide or high is left as it is. The hooks, when
// given, are called at the start of each row of their pass.
void heavySoftFocus(QImage& page, const RowHook& firstPass = {}, const RowHook& secondPass = {});

// One pass over the inner pixels: each moves 3/10 of the way towards its left
// neighbour, then the left neighbour becomes the colour 3/10 of the way from
// the pixel's upper to its lower neighbour. A page narrower or lower than 3
// pixels is left as it is.
void lightSoftFocus(QImage& page, const RowHook& atRow = {});
