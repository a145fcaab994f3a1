/*
 * Checks the rules that place pictures in the database: how a record's bytes are read, which
 * folder a root and a file name lead to, and which names a letter's masks accept. Tests call plain
 * functions and share no state. Those with tables name the failing row in the failure message.
 */
#include <gtest/gtest.h>

#include "browser/databaserecord.h"
#include "browser/filemask.h"
#include "browser/imagedatabase.h"

TEST(ImageDatabase, RecordIsTwoAbsolutePathsOrNothing)
{
    // A record counts only with exactly two lines, each starting with a slash. CRLF and LF both
    // end a line, and the last line may lack its ending. The explicit length 7 keeps the NUL and
    // the bytes after it in the array.
    const struct {
        QByteArray bytes;
        bool configured;
    } cases[] = {
        {"/p/Data/Sub Data\r\n/p\r\n", true},
        {"/p/Data/Sub Data\n/p", true},
        {"", false},
        {"/p/Data/Sub Data\r\n", false},
        {"/p/Data/Sub Data\r\n/p\r\n/q\r\n", false},
        {"\r\n/p\r\n", false},
        {"C:\\Pics\\Data\\Sub Data\r\nC:\\Pics\r\n", false},
        {"p/Data/Sub Data\r\n/p\r\n", false},
        {QByteArray("/p\0x\n/p", 7), false},
        {"/" + QByteArray(70000, 'a') + "\n/p", false},
    };
    for (const auto& c : cases) {
        const std::optional<DatabaseRecord> record = parseDatabaseRecord(c.bytes);
        // Only the first 40 bytes are printed, which keeps the 70,004-byte row readable.
        EXPECT_EQ(record.has_value(), c.configured) << c.bytes.left(40).toStdString();
    }
    const std::optional<DatabaseRecord> record = parseDatabaseRecord("/p/Data/Sub Data\r\n/p\r\n");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->dbfolder, "/p/Data/Sub Data");
    EXPECT_EQ(record->root, "/p");
}

TEST(ImageDatabase, DatabaseFolderLiesUnderTheRoot)
{
    EXPECT_EQ(databaseFolderOf("/home/me/Pics"), "/home/me/Pics/Data/Sub Data");
    // A root of "/" must not give a doubled slash.
    EXPECT_EQ(databaseFolderOf("/"), "/Data/Sub Data");
}

TEST(ImageDatabase, FilesGoToTheFolderOfTheirNewNamesFirstCharacter)
{
    // The set name replaces the base name before the folder is chosen, so beach.JPG as Holiday005
    // goes under H and keeps its extension's case. A name starting with an underscore gets no
    // letter folder.
    const struct {
        const char* source;
        std::optional<QString> setName;
        const char* subFolder;
        const char* target;
    } cases[] = {
        {"/in/apple.jpg", std::nullopt, "", "/db/A/apple.jpg"},
        {"/in/7up.bmp", std::nullopt, "", "/db/7/7up.bmp"},
        {"/in/_x.bmp", std::nullopt, "", "/db/_x.bmp"},
        {"/in/beach.jpg", QString("Holiday005"), "", "/db/H/Holiday005.jpg"},
        {"/in/beach.JPG", QString("Holiday005"), "trip", "/db/H/trip/Holiday005.JPG"},
        {"/in/noext", QString("zed000"), "", "/db/Z/zed000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(databaseTarget("/db", c.source, c.setName, c.subFolder), c.target) << c.source;
}

TEST(ImageDatabase, GridAndMasks)
{
    // Cells run row by row through 1-9, 0, A-Z: column 0 of row 1 is index 12, 'C', and column 11
    // of row 2 is index 35, 'Z'.
    EXPECT_EQ(gridCharacter(0, 1), 'C');
    EXPECT_EQ(gridCharacter(11, 2), 'Z');
    QString row0;
    for (int col = 0; col < kGridColumns; ++col)
        row0 += gridCharacter(col, 0);
    EXPECT_EQ(row0, "1234567890AB");

    const struct {
        const char* name;
        bool inLetterFolderList;
        bool inFilter;
    } names[] = {
        {"apple.jpg", true, true}, {"Apple.JPEG", true, true}, {"apple.gif", false, true},
        {"banana.jpg", false, false}, {"a", false, false},
    };
    for (const auto& n : names) {
        EXPECT_EQ(matchesMask(n.name, letterMask('A')), n.inLetterFolderList) << n.name;
        EXPECT_EQ(matchesMask(n.name, firstCharacterMask('A')), n.inFilter) << n.name;
    }
}
