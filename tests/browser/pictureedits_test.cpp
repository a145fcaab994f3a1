/*
 * Checks the arithmetic behind selecting, cropping and resizing a picture, and the file mask of
 * the browser's list. The functions are called directly with small values, so no form or file is
 * needed.
 */
#include <gtest/gtest.h>

#include "browser/filemask.h"
#include "browser/pictureedits.h"
#include "browserfixture.h"

TEST(PictureEdits, SelectionsAreNormalisedAndSmallOnesIgnored)
{
    // The area is two pixels smaller each way than the distance between the corners: 16 - 5 - 2 =
    // 9. That 9 x 9 is refused, while 10 x 3 is wanted, so one side of 10 is enough.
    EXPECT_EQ(selectionArea({5, 5}, {16, 16}), QRect(5, 5, 9, 9));
    EXPECT_FALSE(isSelectionWanted(selectionArea({5, 5}, {16, 16})));
    EXPECT_TRUE(isSelectionWanted(selectionArea({5, 5}, {17, 10}))); // 10 x 3
    EXPECT_EQ(selectionArea({40, 30}, {8, 12}), QRect(8, 12, 30, 16)); // dragged up and left
    // Clipping cuts 5 columns on the left and leaves 10 rows, from 90 to 99.
    EXPECT_EQ(areaOnPicture(QRect(-5, 90, 30, 30), QSize(100, 100)), QRect(0, 90, 25, 10));
    EXPECT_TRUE(areaOnPicture(QRect(150, 0, 30, 30), QSize(100, 100)).isEmpty());
}

TEST(PictureEdits, ZoomDoublesTheCropByRepeatingPixels)
{
    const QImage picture = quarteredPicture(100, 80);
    const QImage zoomed = croppedPicture(picture, QRect(25, 20, 50, 40), true);
    ASSERT_EQ(zoomed.size(), QSize(100, 80));
    EXPECT_EQ(zoomed.pixel(0, 0), picture.pixel(25, 20));
    // With doubling, zoomed x = 49 comes from 25 + 49 / 2 = 49 and y = 39 from 20 + 39 / 2 = 39.
    // The crop is centred, so the middle pixels keep their coordinates.
    EXPECT_EQ(zoomed.pixel(49, 39), picture.pixel(49, 39));
    EXPECT_EQ(zoomed.pixel(50, 40), picture.pixel(50, 40));
    EXPECT_EQ(croppedPicture(picture, QRect(0, 0, 10, 3), false), picture.copy(0, 0, 10, 3));
}

TEST(PictureEdits, BestQualityReductionFollowsTheRoundedRatio)
{
    // Rounded ratios of 2, 4 and 8 give index 1, 2 and 3, others 0. For 500 x 300 the ratios are
    // 3.2 and 4, and the expected 2 belongs to the height's ratio.
    const struct {
        QSize wanted;
        int scale;
    } cases[] = {{{400, 300}, 2}, {{500, 300}, 2}, {{700, 500}, 1}, {{800, 600}, 1},
                 {{200, 150}, 3}, {{1600, 1200}, 0}, {{540, 400}, 0}, {{640, 480}, 1} /* 2.5 rounds to even */};
    for (const auto& c : cases)
        EXPECT_EQ(reductionScaleIndex({1600, 1200}, c.wanted), c.scale) << c.wanted.width() << "x" << c.wanted.height();
    // A side below 10 is raised to 10.
    EXPECT_EQ(resizeTarget(3, 500), QSize(10, 500));
    EXPECT_EQ(stretchedPicture(quarteredPicture(40, 30), {500, 300}).size(), QSize(500, 300));
}

TEST(FileMask, MatchesWithoutRegardToCase)
{
    for (const char* name : {"a.jpg", "B.JPG", "c.Jpeg", "d.gif", "e.BMP", "f.wmf", "g.emf", "h.ICO"})
        EXPECT_TRUE(matchesMask(name, standardMask())) << name;
    // The extension must be the last one, complete and preceded by a dot.
    for (const char* name : {"a.png", "jpg", "a.jpg.txt", "a.bmpx"})
        EXPECT_FALSE(matchesMask(name, standardMask())) << name;
    EXPECT_FALSE(matchesMask("d.gif", "*.jpeg;*.jpg;*.bmp;*.wmf;*.emf;*.ico"));
}
