#include <gtest/gtest.h>

#include <set>

#include "platform/codecs/imagelimits.h"

// Pictures large enough for huge pages give their blocks back for the next
// pictures of about their size, so a run of operations of one size (a
// scramble's passes, where one picture is made from another and the first let
// go) does not fault fresh memory in every time. Sizes below and above the
// heap's mapping threshold alike.
TEST(ImageBlocks, AnOperationRepeatedReusesTheBlocksOfTheFirst)
{
    for (const auto& [width, height] : {std::pair{1000, 1000}, {2000, 2000}, {3000, 3000}}) {
        SCOPED_TRACE(width);
        std::set<const uchar*> blocks;
        for (int round = 0; round < 3; ++round) {
            QImage result;
            {
                const QImage pass = platform::allocateImage(width, height);
                result = platform::allocateImage(width + 255, height + 256);
                ASSERT_FALSE(pass.isNull() || result.isNull());
                blocks.insert(pass.constBits());
                blocks.insert(result.constBits());
            }
        }
        EXPECT_EQ(blocks.size(), 2u);
    }
}
