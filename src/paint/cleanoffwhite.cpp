/*
 * Turns pixels whose channel sum is close to that of white into exact white. The in-place and the
 * copying clean-up share one row loop, which may read and write the same image because each result
 * depends on its own pixel alone.
 */
#include "paint/cleanoffwhite.h"

#include <algorithm>

#include "platform/raster/bitmap.h"
#include "platform/raster/rowbands.h"

namespace {

int channelSum(QRgb c)
{
    return qRed(c) + qGreen(c) + qBlue(c);
}

// Cleans the rows of from into to (which may be from itself).
void cleanRows(const QImage& from, QImage& to, int level, const std::function<void(int row)>& atRow)
{
    // Pure white sums to 765, so levels up to 3 change nothing; level 18 gives 750, and a sum of
    // 751 becomes white.
    const int threshold = 768 - std::max(1, level);
    const QRgb white = qRgb(255, 255, 255);
    // The sizes are read once: a call per pixel would cost more than the test.
    const int w = from.width();
    const uchar* inBits = from.constBits();
    // bits() detaches a shared image, so the pointer is taken once, before the bands run.
    uchar* outBits = to.bits();
    const qsizetype inStride = from.bytesPerLine(), outStride = to.bytesPerLine();
    platform::forRowBands(from.height(), [=](int first, int end) {
        for (int y = first; y < end; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(inBits + y * inStride);
            auto* out = reinterpret_cast<QRgb*>(outBits + y * outStride);
            for (int x = 0; x < w; ++x)
                out[x] = channelSum(in[x]) > threshold ? white : in[x];
        }
    }, atRow);
}

} // namespace

platform::TColor cleanedUpColour(platform::TColor c, int level)
{
    const int sum = platform::redOf(c) + platform::greenOf(c) + platform::blueOf(c);
    return sum > 768 - level ? platform::colors::white : c;
}

void cleanUpOffWhite(QImage& page, int level, const std::function<void(int row)>& atRow)
{
    // No conversion happens here: page must already hold 32-bit pixels.
    cleanRows(page, page, level, atRow);
}

QImage cleanedCopy(const QImage& page, int level, const std::function<void(int row)>& atRow)
{
    if (page.isNull())
        return QImage();
    // The row loop reads pixels as QRgb, so other formats are converted first.
    const QImage from = page.format() == QImage::Format_RGB32 ? page : page.convertToFormat(QImage::Format_RGB32);
    QImage to = platform::newBitmap(from.width(), from.height());
    if (!to.isNull())
        cleanRows(from, to, level, atRow);
    return to;
}
