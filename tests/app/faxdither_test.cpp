/*
 * Checks the dithering of pictures to pure black and white on small images whose results can be
 * worked out by hand. Each case builds an image from a flat pixel list, dithers it in place at a
 * given size and style, and compares all pixels. Stopping after a chosen row exposes the error
 * already spread into the rows below, which a full run would turn into black or white.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <vector>

#include "app/faxdither.h"

namespace {

constexpr QRgb W = 0xFFFFFFFF, B = 0xFF000000;

QRgb blue(int b)
{
    return qRgb(0, 0, b);
}

QRgb grey(int v)
{
    return qRgb(v, v, v);
}

// Pixels are listed row by row and the height follows from their number: 21 pixels at width 7 make
// 3 rows.
QImage picture(int w, const std::vector<QRgb>& pixels)
{
    const int h = int(pixels.size()) / w;
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, pixels[y * w + x]);
    return image;
}

// Alpha is forced to opaque so that pixels compare equal to W, B and the qRgb values whatever the
// format of the result.
std::vector<QRgb> pixelsOf(const QImage& image)
{
    std::vector<QRgb> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.push_back(image.pixel(x, y) | 0xFF000000);
    return out;
}

// Stops after the given row (counted from 0); -1 never stops.
faxprep::DitherRows stopAfter(int row)
{
    // Starts at -1, so the start of row 0 brings it to 0 and it then holds the index of the
    // current row. From there on it cannot equal -1, which is why that value never stops. Both
    // callbacks share the count through the pointer, which outlives this function.
    auto done = std::make_shared<int>(-1);
    faxprep::DitherRows rows;
    rows.rowStarts = [done](bool) { ++*done; };
    rows.stopped = [done, row] { return *done == row; };
    return rows;
}

struct Case {
    const char* what;
    int style;
    int width;
    std::vector<QRgb> before;
    QSize shown; // empty: the picture's own size
    int stopRow;
    std::vector<QRgb> after;
};

} // namespace

TEST(FaxDither, DiffusesTheBlueErrorAsTheStyleSays)
{
    // Blue is 200, so a share of the error shows as the amount above 200. Pixels that receive a
    // share come out grey, losing their red and green.
    const QRgb c = qRgb(10, 20, 200);
    // In the cut toward zero case, 254 turns white with an error of -1. Its share of -8/42 becomes
    // 0, so 129 stays above the limit and turns white; rounding down would give 128, which turns
    // black. In the style 1 case, the error of 64 at column 1 adds 64 * 8 / 32 = 16 right below,
    // giving 216, and the share for column -1 falls off the edge.
    const std::vector<Case> cases = {
        {"style 2 passes half the error to the right", 2, 2, {blue(100), blue(200)}, {}, -1, {B, W}},
        {"only blue is read", 2, 2, {qRgb(255, 255, 0), qRgb(0, 0, 200)}, {}, -1, {B, W}},
        {"shares cut toward zero: -8/42 adds nothing", 0, 2, {blue(254), blue(129)}, {}, -1, {W, W}},
        {"style 0's lower rows run from x + 1 to x - 3, as greys",
         0,
         7,
         {W, W, W, blue(100), W, W, W, c, c, c, c, c, c, c, c, c, c, c, c, c, c},
         {},
         0,
         {W, W, W, B, W, W, W,                                       // row 0 done
          grey(204), grey(209), grey(219), grey(209), grey(204), c, c, // 2 4 8 4 2 of 42
          grey(202), grey(204), grey(209), grey(204), grey(202), c, c}}, // 1 2 4 2 1
        {"style 1 below: x + 2 to x - 2",
         1,
         5,
         {W, blue(64), W, W, W, c, c, c, c, c},
         {},
         0,
         {W, B, W, W, W, grey(208), grey(216), grey(208), grey(204), c}}, // 4 8 4 2 of 32
        {"greys are held to 0..255",
         2,
         2,
         {blue(128), blue(129), blue(250), blue(5)},
         {},
         0,
         // (0,0) gives 64 right and 32 down: 282 is held to 255 before (1,0)'s -15 makes 240;
         // (1,0) at 193 gives -15 down to 5, held to 0
         {B, W, grey(240), grey(0)}},
        {"shrinking drops columns", 2, 4, {W, B, W, B}, {2, 1}, -1, {W, W}},
        {"enlarging repeats pixels", 2, 2, {W, B}, {4, 2}, -1, {W, W, B, B, W, W, B, B}},
    };
    for (const Case& t : cases) {
        QImage image = picture(t.width, t.before);
        const QSize shown = t.shown.isEmpty() ? image.size() : t.shown;
        faxprep::dither(image, shown, t.style, stopAfter(t.stopRow));
        EXPECT_EQ(image.size(), shown) << t.what;
        EXPECT_EQ(pixelsOf(image), t.after) << t.what;
    }
}

// Style 0 spreads error two rows down. After a stop at row 2, rows 0 to 2 are black or white, rows
// 3 and 4 may hold partial sums and are left unchecked, and rows 5 to 8 must be unchanged.
TEST(FaxDither, AStopLeavesTheRowsBelowTheDiffusionAsTheyWere)
{
    const QRgb c = qRgb(90, 160, 120);
    QImage image(6, 9, QImage::Format_RGB32);
    image.fill(c);
    const QImage before = image.copy();
    EXPECT_FALSE(faxprep::dither(image, image.size(), 0, stopAfter(2)));
    for (int y = 0; y <= 2; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_TRUE(image.pixel(x, y) == W || image.pixel(x, y) == B) << x << "," << y;
    for (int y = 5; y < 9; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(image.pixel(x, y), before.pixel(x, y)) << x << "," << y;
    QImage whole = before.copy();
    // The return value tells a finished run from a stopped one: true here, false above.
    EXPECT_TRUE(faxprep::dither(whole, whole.size(), 0, stopAfter(-1)));
}
