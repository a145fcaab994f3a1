/*
 * Checks that moving a file never overwrites another and never loses the source. Rows of a table
 * run in turn on the same source path, each writing its files afresh, moving, and then looking at
 * both places for the right bytes and for stray temporary files. Rows for a second file system
 * join in where one is available.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "filecontents.h"
#include "platform/movefile.h"

using platform::MoveResult;

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Hidden files must be asked for, because the temporary names looked for begin with a dot.
QStringList leftovers(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(MoveFile, EveryFileStaysWholeAtExactlyOnePlace)
{
    QTemporaryDir here;
    // Another file system for the copy-and-remove path, where the machine has one.
    QTemporaryDir shm(QStringLiteral("/dev/shm/movefile-XXXXXX"));
    const QString a = here.path() + "/a.bmp";
    struct Row {
        const char* name;
        QString targetFolder;
        bool targetTaken;
        bool targetIsSource;
        MoveResult result;
    };
    std::vector<Row> rows = {
        {"same folder tree", here.path() + "/sub", false, false, MoveResult::Moved},
        {"target exists", here.path() + "/sub", true, false, MoveResult::TargetExists},
        {"target is the source", here.path(), false, true, MoveResult::Moved},
        {"missing folder", here.path() + "/nowhere", false, false, MoveResult::Failed},
    };
    if (shm.isValid()) {
        rows.push_back({"other file system", shm.path(), false, false, MoveResult::Moved});
        rows.push_back({"other file system, target exists", shm.path(), true, false, MoveResult::TargetExists});
    }
    ASSERT_TRUE(QDir(here.path()).mkpath("sub"));
    for (const Row& row : rows) {
        // The row's name is part of the bytes, so a file left from an earlier row cannot pass for
        // this one.
        const QByteArray mine = QByteArray("picture bytes of ") + row.name;
        const QByteArray theirs = "another file";
        write(a, mine);
        const QString target = row.targetIsSource ? a : row.targetFolder + "/b.bmp";
        // Where the target is the source, an empty name is passed so that the file just written is
        // not removed.
        QFile::remove(row.targetIsSource ? QString() : target);
        if (row.targetTaken)
            write(target, theirs);

        EXPECT_EQ(platform::moveFileNoReplace(a, target), row.result) << row.name;

        // Moving a file onto itself reports Moved, yet the source has to stay; the remaining
        // checks treat it as not moved.
        const bool moved = row.result == MoveResult::Moved && !row.targetIsSource;
        EXPECT_EQ(QFileInfo::exists(a), !moved) << row.name;
        EXPECT_EQ(bytesAt(moved ? target : a), mine) << row.name;
        if (row.targetTaken) {
            EXPECT_EQ(bytesAt(target), theirs) << row.name;
        }
        // The row with the missing folder has nothing to list.
        if (QFileInfo(row.targetFolder).isDir()) {
            const QStringList files = leftovers(row.targetFolder);
            for (const QString& file : files)
                EXPECT_FALSE(file.startsWith(".moving-")) << row.name << " left " << file.toStdString();
        }
        QFile::remove(a);
        if (!row.targetIsSource)
            QFile::remove(target);
    }
}
