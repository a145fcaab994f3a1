// The clean-up of off-white pixels: colours so close to white that the eye
// sees white (as the JPEG round trip of a resize leaves them) become exactly
// white, which the clip and mask compositions treat as transparent.
#pragma once

#include <QImage>
#include <functional>

#include "platform/raster/tcolor.h"

// White when the channel sum exceeds 768 - level, else c.
platform::TColor cleanedUpColour(platform::TColor c, int level);

// Every pixel of page that cleanedUpColour turns white becomes white; a level below
// 1 counts as 1. atRow, when given, is called at the start of each row.
void cleanUpOffWhite(QImage& page, int level, const std::function<void(int row)>& atRow = {});

// cleanUpOffWhite on a copy of page, made in the same pass.
QImage cleanedCopy(const QImage& page, int level, const std::function<void(int row)>& atRow = {});
