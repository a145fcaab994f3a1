/*
 * Checks that near-white colours turn white according to the level, and that cleaning in place,
 * cleaning a copy and cleaning a single colour agree.
 */
#include <gtest/gtest.h>

#include "paint/cleanoffwhite.h"

TEST(CleanOffWhite, LevelEightWhitensSumsAbove760)
{
    const struct {
        QRgb in;
        int level;
        QRgb out;
    } cases[] = {
        {qRgb(254, 254, 253), 8, qRgb(255, 255, 255)}, // 761
        {qRgb(253, 253, 254), 8, qRgb(253, 253, 254)}, // 760
        {qRgb(255, 255, 254), 3, qRgb(255, 255, 254)}, // levels up to 3 change nothing
        {qRgb(255, 255, 254), 0, qRgb(255, 255, 254)}, // below 1 counts as 1
        {qRgb(200, 200, 200), 200, qRgb(255, 255, 255)},
        {qRgb(0, 0, 0), 8, qRgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        QImage page(3, 2, QImage::Format_RGB32);
        page.fill(c.in);
        // The copy is made before the page itself is cleaned; afterwards it would start from
        // colours already changed.
        const QImage copy = cleanedCopy(page, c.level);
        cleanUpOffWhite(page, c.level);
        EXPECT_EQ(page.pixel(2, 1), c.out) << c.level << " " << std::hex << c.in;
        EXPECT_EQ(copy, page);
        EXPECT_EQ(cleanedUpColour(platform::fromQRgb(c.in), std::max(1, c.level)), platform::fromQRgb(c.out));
    }
}
