// The colour tint: each channel changed by its own percentage, then all three
// lifted or lowered by a common offset.
#pragma once

#include <QImage>
#include <functional>

struct TintSettings {
    int red = 0, green = 0, blue = 0; // percentages, -100..100
    int offset = 0;                   // added to every channel after its percentage
};

// c + round(c * percent / 100) (a channel at 0 stays 0), then + offset,
// kept within 0..255.
int tintChannel(int c, int percent, int offset);

// Every pixel but exact white tinted in all three channels. atRow, when
// given, is called at the start of each row.
void tintImage(QImage& image, const TintSettings& tint, const std::function<void(int row)>& atRow = {});

// tintImage on a copy of source, made in the same pass.
QImage tintedCopy(const QImage& source, const TintSettings& tint, const std::function<void(int row)>& atRow = {});

// The 110 x 90 preview: source stretched over it as a new bitmap stretches
// (shrinking ANDs the merged pixels), then tinted.
QImage tintPreview(const QImage& source, const TintSettings& tint, const std::function<void(int row)>& atRow = {});
