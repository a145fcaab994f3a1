/*
 * Checks, pixel by pixel, what Canvas::copyRect leaves in a picture when it combines, stretches,
 * clips or copies within one picture. Small cases are written as rows of letters, with "#" for
 * black and "." for white, and go through copied(), which builds the target, copies onto it and
 * turns the result back into rows. Larger cases compare the copy with the same one on a bigger
 * picture, or with a result worked out separately for each pixel. The stretch mode is set on the
 * canvas before the copy, while the raster operation is passed with each call.
 */
#include <gtest/gtest.h>

#include "platform/raster/canvas.h"
#include "raster_pictures.h"

using namespace platform;
using namespace rastertest;

namespace {

// The target is built anew for each call, so no case sees another's pixels. The canvas draws
// straight into the bitmap, which is therefore read while the canvas still exists.
Rows copied(const Rows& target, const Rows& source, QRect targetRect, QRect sourceRect, RasterOp op,
            StretchMode mode = StretchMode::BlackOnWhite)
{
    QImage bitmap = pictureOf(target);
    Canvas canvas(bitmap);
    canvas.setStretchMode(mode);
    canvas.copyRect(targetRect, pictureOf(source), sourceRect, op);
    return rowsOf(bitmap);
}

} // namespace

TEST(CanvasCopy, RasterOperationsCombineSourceAndPicture)
{
    const QRect all(0, 0, 4, 1);
    // AND keeps the bits that both pixels have: white leaves the other colour as it is, black wins
    // over everything, and "y" with "r" gives "r".
    EXPECT_EQ(copied({".#rg"}, {"rgb#"}, all, all, RasterOp::Copy), Rows{"rgb#"});
    EXPECT_EQ(copied({".yr#"}, {"rr.y"}, all, all, RasterOp::And), Rows{"rrr#"});
    // picture OR NOT source: a black source pixel whitens, a white one changes nothing.
    EXPECT_EQ(copied({"#.#r"}, {"..##"}, all, all, RasterOp::OrNot), Rows{"#..."});
    // Only the two pixels of the target rectangle change; those on either side stay.
    EXPECT_EQ(copied({"...."}, {"gb"}, QRect(1, 0, 2, 1), QRect(0, 0, 2, 1), RasterOp::Copy), Rows{".gb."});
}

// Each target pixel stands for a group of source pixels. Shrinking ".#.." to two gives the groups
// ".#" and "..": taking the first of each yields "..", while keeping the dark one yields "#.".
TEST(CanvasCopy, StretchModesDecideWhichPixelsSurviveShrinking)
{
    struct Case {
        const char* name;
        StretchMode mode;
        Rows source;
        Rows expected;
    };
    const Case cases[] = {
        {"colour on colour drops", StretchMode::ColorOnColor, {".#.."}, {".."}},
        {"black on white keeps dark", StretchMode::BlackOnWhite, {".#.."}, {"#."}},
        {"white on black keeps light", StretchMode::WhiteOnBlack, {"#.##"}, {".#"}},
        {"colour on colour takes the first", StretchMode::ColorOnColor, {"#.##"}, {"##"}},
        {"black on white in both directions", StretchMode::BlackOnWhite, {"....", ".#..", "....", "...."},
         {"#.", ".."}},
        {"colour on colour in both directions", StretchMode::ColorOnColor, {"....", ".#..", "....", "...."},
         {"..", ".."}},
    };
    for (const Case& c : cases) {
        const int sw = int(c.source[0].size()), sh = int(c.source.size());
        const int tw = int(c.expected[0].size()), th = int(c.expected.size());
        // The target is filled with "o", which no expected row contains, so a pixel the copy
        // failed to write would show.
        EXPECT_EQ(copied(Rows(th, std::string(tw, 'o')), c.source, QRect(0, 0, tw, th), QRect(0, 0, sw, sh),
                         RasterOp::Copy, c.mode),
                  c.expected)
            << c.name;
    }
}

TEST(CanvasCopy, EnlargingRepeatsPixelsInEveryMode)
{
    for (StretchMode mode : {StretchMode::BlackOnWhite, StretchMode::WhiteOnBlack, StretchMode::ColorOnColor}) {
        EXPECT_EQ(copied({"....", "...."}, {"#r"}, QRect(0, 0, 4, 2), QRect(0, 0, 2, 1), RasterOp::Copy, mode),
                  (Rows{"##rr", "##rr"}));
        // Target x reads source x * 3 / 5 rounded down, so columns 0 to 4 read 0, 0, 1, 1 and 2.
        EXPECT_EQ(copied({"....."}, {"rgb"}, QRect(0, 0, 5, 1), QRect(0, 0, 3, 1), RasterOp::Copy, mode),
                  Rows{"rrggb"});
    }
    // Stretching and combining go together, as a sized clip is pasted.
    EXPECT_EQ(copied({"yyyy"}, {".#"}, QRect(0, 0, 4, 1), QRect(0, 0, 2, 1), RasterOp::And), Rows{"yy##"});
}

TEST(CanvasCopy, ClippingIsExactOnBothSides)
{
    // Reading past the source gives white; a target partly off the picture
    // shows the same pixels as the same copy on a larger picture.
    EXPECT_EQ(copied({"oo"}, {"##"}, QRect(0, 0, 2, 1), QRect(1, 0, 2, 1), RasterOp::Copy), Rows{"#."});

    const QImage source = busyPicture(5, 7);
    for (StretchMode mode : {StretchMode::BlackOnWhite, StretchMode::ColorOnColor}) {
        QImage small(6, 6, QImage::Format_RGB32), big(30, 30, QImage::Format_RGB32);
        small.fill(Qt::white);
        big.fill(Qt::white);
        Canvas smallCanvas(small), bigCanvas(big);
        smallCanvas.setStretchMode(mode);
        bigCanvas.setStretchMode(mode);
        // The target runs off the left, top and right edges, and the picture is widened from 5 to
        // 11 and flattened from 7 to 3 in the same copy.
        smallCanvas.copyRect(QRect(-3, -2, 11, 3), source, QRect(0, 0, 5, 7));
        bigCanvas.copyRect(QRect(7, 8, 11, 3), source, QRect(0, 0, 5, 7));
        // The big copy lies 10 further right and down, so the part cut out at (10, 10) must match
        // the small picture. Clipping may not shift which source pixel is read.
        EXPECT_EQ(small, big.copy(10, 10, 6, 6));
    }

    QImage bitmap = pictureOf({"...", "..."});
    Canvas canvas(bitmap);
    // The target is 2000000000 wide, close to the limit of a 32-bit int, yet the few pixels on the
    // picture must still come out right.
    canvas.copyRect(QRect(-1000000000, -5, 2000000000, 20), pictureOf({"#"}), QRect(0, 0, 1, 1));
    EXPECT_EQ(rowsOf(bitmap), (Rows{"###", "###"}));
    // A source of no width has nothing to copy; the next target starts at x 5, beyond a picture 3
    // wide.
    canvas.copyRect(QRect(0, 0, 3, 2), pictureOf({"r"}), QRect(0, 0, 0, 1));
    canvas.copyRect(QRect(5, 0, 3, 2), pictureOf({"r"}), QRect(0, 0, 1, 1));
    EXPECT_EQ(rowsOf(bitmap), (Rows{"###", "###"})) << "empty or off-picture copies change nothing";
}

TEST(CanvasCopy, CopyWithinOnePictureReadsTheOriginalPixels)
{
    QImage bitmap = pictureOf({"#rgb."});
    Canvas canvas(bitmap);
    // Source and target overlap by three pixels. Copying in place from left to right would read
    // pixels already overwritten and smear the first one into "#####".
    canvas.copyRect(QRect(1, 0, 4, 1), bitmap, QRect(0, 0, 4, 1));
    EXPECT_EQ(rowsOf(bitmap), Rows{"##rgb"});
}

// Works out each pixel anew from the definition of the operation, for every mix of three
// operations, three target places and three source places, and compares the whole picture,
// including what lies outside the target.
TEST(CanvasCopy, SameSizeCopyPartlyOffBothPicturesReadsWhiteOffTheSource)
{
    const QImage source = busyPicture(5, 7);
    const QImage under = busyPicture(9, 8).mirrored(true, false);
    for (RasterOp op : {RasterOp::Copy, RasterOp::And, RasterOp::OrNot})
        for (QPoint at : {QPoint(-2, -3), QPoint(4, 2), QPoint(0, 0)})
            for (QPoint from : {QPoint(-1, 2), QPoint(3, -2), QPoint(0, 0)}) {
                // A deep copy, so that "under" keeps the old pixels from which the expected values
                // are computed.
                QImage bitmap = under.copy();
                Canvas canvas(bitmap);
                canvas.copyRect(QRect(at, QSize(6, 6)), source, QRect(from, QSize(6, 6)), op);
                for (int y = 0; y < bitmap.height(); ++y)
                    for (int x = 0; x < bitmap.width(); ++x) {
                        const QPoint p = QPoint(x, y) - at;
                        QRgb expected = under.pixel(x, y);
                        if (QRect(0, 0, 6, 6).contains(p)) {
                            // With the target at (-2, -3) and the source from (-1, 2), picture
                            // pixel (0, 0) is (2, 3) within the copy and reads source pixel (1,
                            // 5).
                            const QPoint s = p + from;
                            // White off the source is a visible pixel for Copy alone: AND with all
                            // bits set and OR with none set both leave the picture as it was.
                            const QRgb pixel = source.rect().contains(s) ? source.pixel(s) : 0xFFFFFFFFu;
                            expected = op == RasterOp::Copy ? pixel
                                       : op == RasterOp::And ? (expected & pixel)
                                                             : (expected | (~pixel & 0xFFFFFFu));
                        }
                        // The operations are defined on the colour bits, so the expected pixel is
                        // made opaque before it is compared.
                        ASSERT_EQ(bitmap.pixel(x, y), expected | 0xFF000000u) << x << "," << y;
                    }
            }
}
