// Whole-file writes on a disk that fails: whatever step fails, the old file
// stays whole, no temporary file is left and the caller learns why.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cerrno>
#include <cstring>
#include <functional>
#include <unistd.h>

#include "filecontents.h"
#include "fulldisk.h"
#include "testpictures.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/gifwriter.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/richtext.h"
#include "platform/richtext/documentfile.h"
#include "platform/safewrite.h"
#include "platform/textfile.h"

namespace {

const QByteArray kOld = "the old file\r\n";

// Includes hidden files, so a leftover temporary with a leading dot is seen, and sorts by name so
// that lists compare directly.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Accepts no bytes and sets no errno, so the writer must itself recognise the lack of progress,
// instead of retrying for ever, and supply ENOSPC as the reason.
ssize_t writeNothing(int, const void*, size_t)
{
    return 0;
}
// Really writes half of what it is given. A caller that offers the rest each time goes from 100000
// to 50000 to 25000 and so on, until one byte is left and the call fails. Treating a short write
// as success would leave a truncated file.
ssize_t writeHalf(int fd, const void* data, size_t size)
{
    return size > 1 ? ::write(fd, data, size / 2) : (errno = ENOSPC, -1);
}
int syncFull(int)
{
    errno = ENOSPC;
    return -1;
}
// The last flush of a network or quota-bound file system: the bytes seemed
// written, the close says they were not.
int closeFull(int fd)
{
    ::close(fd);
    // Set after the real close, which could change errno itself. Closing for real also keeps the
    // test from leaking the descriptor.
    errno = EDQUOT;
    return -1;
}

} // namespace

TEST(SafeWrite, AFailureAtAnyStepKeepsTheOldFileAndSaysWhy)
{
    // Each row below takes the real calls and swaps in one failing one, so the steps before it do
    // their work on the disk.
    const auto& system = platform::systemFileWriteCalls();
    const struct {
        const char* step;
        platform::FileWriteCalls calls;
        int error;
    } cases[] = {
        {"a write that takes nothing", {&writeNothing, system.fsync, system.close}, ENOSPC},
        {"writes that stop half-way", {&writeHalf, system.fsync, system.close}, ENOSPC},
        {"the flush to the disk", {system.write, &syncFull, system.close}, ENOSPC},
        {"the last flush at close", {system.write, system.fsync, &closeFull}, EDQUOT},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.bmp");
        ASSERT_TRUE(FullDisk::put(path, kOld));
        QString reason;
        EXPECT_FALSE(platform::writeFileAtomically(path, QByteArray(100000, 'n'), &reason,
                                                   platform::WriteDurability::Synced, c.calls))
            << c.step;
        EXPECT_EQ(bytesAt(path), kOld) << c.step;
        // The reason is the system's own message for the error, so it must be captured before any
        // cleanup overwrites errno.
        EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(c.error))) << c.step;
        // Nothing but the target may remain, which shows that the temporary file was removed after
        // the failure.
        EXPECT_EQ(filesIn(dir.path()), QStringList{"page.bmp"}) << c.step;
    }
}

TEST(SafeWrite, ReplacesTheFileALinkPointsToAndKeepsItsPermissions)
{
    QTemporaryDir dir;
    const QString real = dir.filePath("real.lst");
    ASSERT_TRUE(FullDisk::put(real, kOld));
    // Owner-only access, so a replacement that took on wider default permissions would show.
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(QFile::link(real, dir.filePath("link.lst")));

    ASSERT_TRUE(platform::writeFileAtomically(dir.filePath("link.lst"), "new"));
    EXPECT_EQ(bytesAt(real), "new");
    // Renaming the new file over the link's own path would have turned the link into a plain file
    // and left the real one old.
    EXPECT_TRUE(QFileInfo(dir.filePath("link.lst")).isSymLink());
    // QFile::permissions also reports flags for the current user, which would spoil an exact
    // comparison, so just the owner, group and other bits are kept.
    const auto readWrite = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                           | QFile::ReadOther | QFile::WriteOther;
    EXPECT_EQ(QFile::permissions(real) & readWrite, QFile::ReadOwner | QFile::WriteOwner);
}

// Every kind of small file the program writes, over an old file on a real
// file system that is full: each writer fails, names the reason, and the old
// file is whole.
TEST(SafeWrite, EveryWriterKeepsTheOldFileOnAFullDisk)
{
    FullDisk disk;
    REQUIRE_FULL_DISK(disk);
    QTextDocument text;
    text.setPlainText(QString(200000, u'x'));
    const QImage picture = colourful(400, 300);
    const struct {
        const char* kind;
        // Gives all the writers one shape. The picture codecs report through a CodecResult, so
        // their wrappers copy its message into the reason string.
        std::function<bool(const QString&, QString*)> write;
    } writers[] = {
        {"lines", [](const QString& p, QString* why) { return platform::writeLines(p, QStringList(20000, "line"), why); }},
        {"rich text", [&](const QString& p, QString* why) { return platform::saveRtfFile(p, &text, why); }},
        {"plain text", [&](const QString& p, QString* why) { return platform::saveDocumentFile(p, &text, true, why); }},
        {"bitmap",
         [&](const QString& p, QString* why) {
             platform::CodecResult result;
             const bool ok = platform::writeBmp(picture, p, &result);
             *why = result.message;
             return ok;
         }},
        {"jpeg",
         [&](const QString& p, QString* why) {
             platform::CodecResult result;
             const bool ok = platform::writeJpeg(picture, p, 100, true, &result);
             *why = result.message;
             return ok;
         }},
        {"gif",
         [&](const QString& p, QString* why) {
             platform::CodecResult result;
             const bool ok = platform::writeGif(picture, p, &result);
             *why = result.message;
             return ok;
         }},
    };
    int n = 0;
    // The old files have to be in place before the disk is filled, since there would be no room
    // for them afterwards. Restarting n below gives each writer the same file name again.
    for (const auto& w : writers)
        ASSERT_TRUE(FullDisk::put(disk.file(QString::number(n++)), kOld));
    disk.fill();
    n = 0;
    for (const auto& w : writers) {
        const QString path = disk.file(QString::number(n++));
        QString reason;
        EXPECT_FALSE(w.write(path, &reason)) << w.kind;
        // Each writer has to pass the system's reason through unchanged, not replace it with a
        // message of its own.
        EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(ENOSPC))) << w.kind;
        EXPECT_EQ(bytesAt(path), kOld) << w.kind;
    }
    // The six writers' files and one more are expected, seven in all; a leftover temporary would
    // raise the count.
    EXPECT_EQ(filesIn(disk.file(QString())).size(), std::size(writers) + 1); // no temporary file left
}
