/*
 * Checks that a list of file names survives being written and read back, and that unsuitable files
 * are refused. writePlayList() ends each line with CR LF, while parsePlayList() accepts several
 * line ends and gives no value when there are too many lines. readPlayList() works on a path and
 * reports failure through ok() and an error text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "animation/playlist.h"
#include "nonregularfiles.h"

TEST(PlayList, SavedAndLoadedAgainKeepsEveryEntryAndEmptyLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("walk.lst");
    // The entries include an empty one, a duplicate and a non-ASCII name, so dropping, merging or
    // wrongly encoding an entry would show.
    const QStringList entries = {"/frames/walk000.bmp", "", "/frames/wälk 001.bmp", "/frames/walk000.bmp"};
    ASSERT_TRUE(writePlayList(path, entries));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("walk000.bmp\r\n")); // the last line ends with CR LF too

    const PlayListRead read = readPlayList(path);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.entries, entries);
}

TEST(PlayList, SplitsAtCrLfOrCrLfAndKeepsEmptyLines)
{
    const struct {
        const char* bytes;
        QStringList entries;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\n\n", {"", ""}},
        {"a\n\rb", {"a", "", "b"}}, // LF then CR are two line ends
    };
    // A line end closes an entry and does not open a new one: "a" and "a\r\n" both give one entry,
    // and two bare LFs give two empty ones.
    for (const auto& c : cases) {
        const std::optional<QStringList> entries = parsePlayList(QByteArray(c.bytes));
        ASSERT_TRUE(entries) << c.bytes;
        EXPECT_EQ(*entries, c.entries) << c.bytes;
    }
}

TEST(PlayList, RefusesAFileOfMoreLinesThanAListHolds)
{
    EXPECT_TRUE(parsePlayList(QByteArray(kMaxPlayListLines, '\n')));
    // The limit itself is allowed. One more character starts another line, which counts even
    // without a line end.
    EXPECT_FALSE(parsePlayList(QByteArray(kMaxPlayListLines, '\n') + "x"));

    QTemporaryDir dir;
    QFile file(dir.filePath("huge.lst"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(kMaxPlayListLines + 1, '\n'));
    // Closing flushes the buffered bytes, so that readPlayList() sees the full file.
    file.close();
    const PlayListRead read = readPlayList(file.fileName());
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(read.entries.isEmpty());
    EXPECT_FALSE(readPlayList(dir.filePath("missing.lst")).ok());
}

TEST(PlayList, PassesOverPipesDevicesFoldersAndGiantFilesWithTheReason)
{
    QTemporaryDir dir;
    for (const testenv::SpecialFile special : testenv::kSpecialFiles) {
        const QString path = dir.filePath(QString("list%1.lst").arg(int(special)));
        ASSERT_TRUE(testenv::makeSpecialFile(special, path));
        const PlayListRead read = readPlayList(path);
        EXPECT_FALSE(read.ok()) << testenv::specialFileName(special);
        // The oversized file is refused for its size, the other kinds for not being a list at all.
        EXPECT_TRUE(read.error.contains(special == testenv::SpecialFile::TwoGigabytes ? "too large"
                                                                                     : "not a list of files"))
            << read.error.toStdString();
    }
}
