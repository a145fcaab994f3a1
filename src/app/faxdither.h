// Fax preparation: the preview picture turned into black and white dots by
// error diffusion in one of three styles. Plain pixel work; the window gives
// it a row callback for its gauge, for letting the interface run and for its
// stop box.
#pragma once

#include <QImage>
#include <QSize>
#include <functional>

namespace faxprep {

struct DitherRows {
    // Before each row; gaugeSteps is true each time another hundredth of the
    // rows is reached.
    std::function<void(bool gaugeSteps)> rowStarts;
    // After each row: true ends the preparation there.
    std::function<bool()> stopped;
};

// First resamples picture to shown when the sizes differ (shrinking drops
// rows and columns, enlarging repeats them), then diffuses row by row with
// style 0, 1 or 2. Only the blue component is read. A stopped run leaves the
// rows done black and white, the next two rows possibly grey, the rest as it
// was. True when every row was done.
bool dither(QImage& picture, QSize shown, int style, const DitherRows& rows);

} // namespace faxprep
