/*
 * Checks how a picture's file name is split at its extension and which kinds get a .bmp name once
 * loaded. Both kinds of path separator are covered, whatever platform the test runs on.
 */
#include <gtest/gtest.h>

#include "browser/picturefilenames.h"

TEST(LoadedPictureName, ConvertedKindsTakeBmpInPlaceOfTheirExtension)
{
    // Only .jpeg is renamed, .jpg is not. In holiday.2024.jpeg just the part after the last dot is
    // replaced.
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"a.jpeg", "a.bmp"},
        {"a.jpg", "a.jpg"},
        {"C:\\pics\\A.BMP", "C:\\pics\\A.BMP"},
        {"C:\\my.pics\\cat.emf", "C:\\my.pics\\cat.bmp"},
        {"/home/u/my.pics/cat.WMF", "/home/u/my.pics/cat.bmp"},
        {"/tmp/icons/app.ico", "/tmp/icons/app.bmp"},
        {"/tmp/holiday.2024.jpeg", "/tmp/holiday.2024.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loadedPictureName(c.file), c.name) << c.file;
}

TEST(UpperExtension, LooksOnlyAtTheFileNamePart)
{
    EXPECT_EQ(upperExtension("a.jpeg"), ".JPEG");
    // The only dot belongs to the folder, so the file has no extension.
    EXPECT_EQ(upperExtension("C:\\my.pics\\cat"), "");
    EXPECT_EQ(upperExtension("/my.pics/cat"), "");
    EXPECT_TRUE(isConvertedPictureKind(".ICO"));
    EXPECT_FALSE(isConvertedPictureKind(".GIF"));
    EXPECT_FALSE(isConvertedPictureKind(".PNG"));
}
