// File names as the system stores them: every writer and every call that
// hands a path to the system uses a name that is not UTF-8 as the bytes it
// stands for; long names and long paths save; a save through links writes
// the end of the chain; and a killed save's temporary file does not stay.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/filebytes.h"
#include "platform/codecs/gifwriter.h"
#include "platform/imagecontrol.h"
#include "platform/localfiles.h"
#include "platform/localnames.h"
#include "platform/movefile.h"
#include "platform/safewrite.h"
#include "platform/textfile.h"

namespace {

// Reads the folder with the system's own calls, so names come back as stored bytes that no text
// conversion has touched. "." and ".." are left out, and the list is sorted by bytes because
// readdir promises no order and the tests compare whole lists. A folder that cannot be opened
// gives an empty list.
QList<QByteArray> rawNames(const QByteArray& folder)
{
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Creates the file or empties an existing one. True means the full length was written and the
// close succeeded; a short write counts as failure.
bool putRaw(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // The close stands first in the condition, so the descriptor is released after a failed write
    // too.
    return ::close(fd) == 0 && ok;
}

// A file that cannot be opened gives the same empty array as an empty file, so callers that must
// tell these apart have to check the folder's names as well.
QByteArray rawBytes(const QByteArray& path)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

// lstat looks at the link itself where stat would follow it, so a link whose target is missing or
// that runs in a loop still counts as a link.
bool isLink(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Removes what a test made under names the temporary folder cannot list.
void removeRaw(const QByteArray& path)
{
    // With lstat, a link to a folder is removed as a link and the folder behind it is not entered.
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return;
    if (S_ISDIR(info.st_mode)) {
        // The contents go first, since rmdir takes away nothing but an empty folder.
        for (const QByteArray& name : rawNames(path))
            removeRaw(path + '/' + name);
        ::rmdir(path.constData());
    } else {
        ::unlink(path.constData());
    }
}

// Built on first use and shared afterwards. Its single colour fits a GIF's palette, so the GIF
// case below can compare pictures for equality.
const QImage& smallPicture()
{
    static const QImage picture = [] {
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(qRgb(10, 120, 230));
        return image;
    }();
    return picture;
}

} // namespace

// Runs each call on each name in its own folder. The call gets the name as text, but the outcome
// is checked through the raw helpers above, so a mistake in converting names cannot hide itself by
// being made on both sides.
TEST(LocalFiles, EveryWriterAndFileCallUsesTheNameItWasGiven)
{
    // Neither name is valid UTF-8: 0xE9 opens a three-byte character but a "." follows it, and
    // 0xFF occurs nowhere in UTF-8.
    const QByteArray names[] = {"caf\xe9.bmp", "pic\xff.bmp"};
    struct Call {
        const char* what;
        bool existing;                                        // the file is there before, holding "old"
        std::function<bool(const QString& path)> act;         // path: folder + "/" + the name, as text
        std::function<QList<QByteArray>(const QByteArray&)> after; // the folder's names afterwards
        QByteArray content;                                   // what the named file holds after, if it is there
    };
    // The folder holds just the named entry afterwards, which also shows that no temporary file
    // was left beside it.
    const auto same = [](const QByteArray& n) { return QList<QByteArray>{n}; };
    // Empty content means the bytes are not compared in the common check; the bitmap gets its own
    // check by reading the picture back.
    const Call calls[] = {
        {"safe write over a file", true, [](const QString& p) { return platform::writeFileAtomically(p, "new"); }, same, "new"},
        {"unsynced staged write over a file", true,
         [](const QString& p) { return platform::writeFileSafely(p, "new", nullptr, platform::WriteDurability::Unsynced); },
         same, "new"},
        {"lines", false, [](const QString& p) { return platform::writeLines(p, {"new"}); }, same, "new\r\n"},
        {"bitmap", true, [](const QString& p) { return platform::writeBmp(smallPicture(), p); }, same, {}},
        {"move", true, [](const QString& p) { return platform::moveFileNoReplace(p, p + "2") == platform::MoveResult::Moved; },
         [](const QByteArray& n) { return QList<QByteArray>{n + "2"}; }, {}},
        {"copy", true, [](const QString& p) { return platform::copyFileNoReplace(p, p + "2") == platform::MoveResult::Moved; },
         [](const QByteArray& n) { return QList<QByteArray>{n, n + "2"}; }, "old"},
        {"remove", true, [](const QString& p) { return platform::removeLocalFile(p); },
         [](const QByteArray&) { return QList<QByteArray>{}; }, {}},
        {"make a folder", false, [](const QString& p) { return platform::makeLocalFolder(p) && platform::isLocalFolder(p); },
         same, {}},
        {"make a path", false, [](const QString& p) { return platform::makeLocalPath(p + "/" + p.section('/', -1)); },
         same, {}},
        {"exists, is a file, may be read", true,
         [](const QString& p) {
             return platform::localPathExists(p) && platform::isLocalFile(p) && platform::isLocalReadable(p)
                 && !platform::isLocalFolder(p);
         },
         same, "old"},
        {"temporary file beside a file in the folder", false,
         [](const QString& p) {
             // Here the name under test is the folder's. x.bmp is never created; it just tells
             // where the temporary file belongs. That file stays inside the folder, so the outer
             // listing still shows one name.
             QString temporary;
             const int fd = platform::makeLocalFolder(p) ? platform::createTemporaryBeside(p + "/x.bmp", &temporary) : -1;
             const QByteArray made = platform::encodeLocalName(temporary);
             return fd >= 0 && ::close(fd) == 0 && made.startsWith(platform::encodeLocalName(p) + "/.quill-")
                 && ::access(made.constData(), F_OK) == 0;
         },
         same, {}},
        {"current folder", false,
         [](const QString& p) {
             // The current folder belongs to the whole process, so it is put back before the
             // result is judged. Restoring stands first in the condition, so a failed step before
             // it cannot skip it and leave later cases in a folder that is about to be removed.
             const QString before = platform::currentLocalFolder();
             const bool made = platform::makeLocalFolder(p) && platform::setCurrentLocalFolder(p);
             const QString current = platform::currentLocalFolder();
             return platform::setCurrentLocalFolder(before) && made && current == p;
         },
         same, {}},
        {"file address", true,
         [](const QString& p) {
             // The address must carry the stored bytes as percent escapes: caf%E9.bmp decodes to
             // the byte 0xE9, whereas a name first turned into UTF-8 would carry %C3%A9.
             const QUrl url = platform::localFileUrl(p);
             return url.isLocalFile() && QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())
                                             == platform::encodeLocalName(p);
         },
         same, "old"},
        {"animated picture shown", false,
         [](const QString& p) {
             platform::ImageControl view;
             return platform::writeGif(smallPicture(), p) && view.loadGif(p) && view.bitmap() == smallPicture();
         },
         same, {}},
    };
    for (const QByteArray& name : names) {
        for (const Call& call : calls) {
            // A new folder for each pair of name and call keeps one call's files out of the next
            // one's listing.
            QTemporaryDir dir;
            const QByteArray folder = QFile::encodeName(dir.path());
            const QByteArray raw = folder + '/' + name;
            if (call.existing)
                ASSERT_TRUE(putRaw(raw, "old"));
            EXPECT_TRUE(call.act(platform::decodeLocalName(raw))) << call.what << " " << name.toStdString();
            EXPECT_EQ(rawNames(folder), call.after(name)) << call.what << " " << name.toStdString();
            if (!call.content.isEmpty())
                EXPECT_EQ(rawBytes(raw), call.content) << call.what;
            // what is a plain character pointer, so one side is made a std::string to compare the
            // text and not the addresses.
            if (call.what == std::string("bitmap"))
                EXPECT_EQ(platform::readBmp(platform::decodeLocalName(raw)), smallPicture());
            // This has to happen while dir still exists: its own clean-up cannot remove a folder
            // that holds names it does not see.
            for (const QByteArray& left : rawNames(folder))
                removeRaw(folder + '/' + left);
        }
    }
}

// The system allows names of 255 bytes and paths of 4095; the temporary file
// of a save fits wherever its target does.
TEST(LocalFiles, LongNamesAndLongPathsSave)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    // Temporary names such as .quill-0123456789ab.tmp take 23 bytes. Added to the target's name
    // they would pass the limit at both lengths (240 + 23 = 263), so they have to replace it.
    for (const int length : {240, 255}) {
        // The four characters of ".bmp" count towards the length.
        const QString path = folder + "/" + QString(length - 4, u'n') + ".bmp";
        EXPECT_TRUE(platform::writeFileAtomically(path, "synced")) << length;
        EXPECT_EQ(rawBytes(QFile::encodeName(path)), "synced") << length;
        EXPECT_TRUE(platform::writeFileSafely(path, "staged", nullptr, platform::WriteDurability::Unsynced)) << length;
        EXPECT_EQ(rawBytes(QFile::encodeName(path)), "staged") << length;
        EXPECT_TRUE(platform::writeBmp(smallPicture(), path)) << length;
        EXPECT_EQ(platform::readBmp(path), smallPicture()) << length;
    }

    // Folders of 200 bytes down to a path of 4095 bytes with a short name.
    QString deep = folder;
    const QString name = QStringLiteral("a.bmp");
    // 201 is a slash and a 200-byte name; 17 is a slash, 10 bytes, a slash and the 5 bytes of
    // a.bmp. A start of 20 bytes takes 20 rounds and ends at 20 + 20 * 201 = 4040.
    while (deep.size() + 201 + 17 <= 4095) { // leaves room for a last folder of 10 bytes or more
        deep += "/" + QString(200, u'd');
        ASSERT_TRUE(platform::makeLocalFolder(deep));
    }
    // The 2 stands for the two slashes still to come. From 4040 the last folder gets 4095 - 4040 -
    // 2 - 5 = 48 bytes; it stays between 10 and 210, within the limit for one name.
    deep += "/" + QString(4095 - deep.size() - 2 - name.size(), u'e');
    ASSERT_TRUE(platform::makeLocalFolder(deep));
    const QString longPath = deep + "/" + name;
    ASSERT_EQ(longPath.size(), 4095);
    // A 23-byte temporary name in this folder would make a path of 4095 - 5 + 23 = 4113 bytes, so
    // the save cannot succeed by handing the system that full path.
    EXPECT_TRUE(platform::writeFileAtomically(longPath, "deep"));
    EXPECT_EQ(rawBytes(QFile::encodeName(longPath)), "deep");
    // The outermost 200-byte folder holds the whole chain, so removing it clears the deep tree.
    removeRaw(QFile::encodeName(folder + "/" + QString(200, u'd')));
}

// l1 -> l2 -> real, with relative and absolute links: every writer writes
// real, and both links stay links. A chain that loops writes nothing.
TEST(LocalFiles, ASaveThroughAChainOfLinksWritesTheEndOfTheChain)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_EQ(::mkdir((folder + "/sub").constData(), 0755), 0);
    const QByteArray real = folder + "/sub/real.bmp", l2 = folder + "/sub/l2", l1 = folder + "/l1";
    ASSERT_EQ(::symlink("real.bmp", l2.constData()), 0);   // relative, read from sub/
    ASSERT_EQ(::symlink(l2.constData(), l1.constData()), 0); // absolute
    const QString path = platform::decodeLocalName(l1);
    // Following just one link would give sub/l2, and reading the second link from the folder of l1
    // would give real.bmp outside sub; both differ from the expected path.
    EXPECT_EQ(platform::savedFilePath(path), platform::decodeLocalName(real));

    const struct {
        const char* what;
        std::function<bool()> write;
        QByteArray expected; // empty: the picture
    } writers[] = {
        {"safe write", [&] { return platform::writeFileAtomically(path, "one"); }, "one"},
        {"unsynced staged write, twice",
         [&] {
             // The second save meets what the first one left, so a first save that replaced a link
             // would show here.
             return platform::writeFileSafely(path, "two", nullptr, platform::WriteDurability::Unsynced)
                 && platform::writeFileSafely(path, "three", nullptr, platform::WriteDurability::Unsynced);
         },
         "three"},
        {"bitmap", [&] { return platform::writeBmp(smallPicture(), path); }, {}},
    };
    for (const auto& w : writers) {
        EXPECT_TRUE(w.write()) << w.what;
        if (w.expected.isEmpty())
            EXPECT_EQ(platform::readBmp(platform::decodeLocalName(real)), smallPicture()) << w.what;
        else
            EXPECT_EQ(rawBytes(real), w.expected) << w.what;
        // Renaming a finished temporary file onto the given path would turn l1 into a plain file;
        // the rename has to go to the resolved end.
        EXPECT_TRUE(isLink(l1) && isLink(l2)) << w.what;
        // The exact listing also shows that no temporary file stays beside the real one.
        EXPECT_EQ(rawNames(folder + "/sub"), (QList<QByteArray>{"l2", "real.bmp"})) << w.what;
    }

    // Each link names the other, so there is no end to write to. The caller gets the system's own
    // text for ELOOP, and both links must survive the failed save.
    const QByteArray loopA = folder + "/loopA", loopB = folder + "/loopB";
    ASSERT_EQ(::symlink("loopB", loopA.constData()), 0);
    ASSERT_EQ(::symlink("loopA", loopB.constData()), 0);
    QString reason;
    EXPECT_FALSE(platform::writeFileAtomically(platform::decodeLocalName(loopA), "x", &reason));
    EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(ELOOP)));
    EXPECT_TRUE(isLink(loopA) && isLink(loopB));
}

// A save killed half-way leaves its temporary file; the next save into that
// folder removes the program's own ones once they are a day old, and nothing
// else.
TEST(LocalFiles, StaleOwnTemporaryFilesGoWithTheNextSaveBesideThem)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // Makes a file last changed the given number of hours ago. The time is set after the bytes are
    // written, because writing would set it to now again.
    const auto aged = [&](const QByteArray& name, int hours) {
        const QByteArray path = folder + '/' + name;
        ASSERT_TRUE(putRaw(path, QByteArray(1000, 'x')));
        const timespec when[2] = {{std::time(nullptr) - hours * 3600, 0}, {std::time(nullptr) - hours * 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), when, 0), 0);
    };
    // The 25 and 23 hour files lie an hour to either side of the one-day limit, so a slow run does
    // not tip either over it.
    aged(".quill-0123456789ab.tmp", 25);  // killed yesterday: goes
    aged(".quill-00000000cafe.tmp", 23);  // perhaps still being written: stays
    aged(".quill-0123456789AB.tmp", 48);  // not a name the program makes
    aged(".quill-0123456789ab.old", 48);  // an old file put aside, not a temporary one
    aged("holiday.0123456789ab.tmp", 48); // the user's own
    aged("picture.bmp", 48);

    QString temporary;
    // This step stops before the temporary file replaces its target, so the new file is still
    // there and belongs in the expected list.
    ASSERT_TRUE(platform::writeTemporaryFile(dir.filePath("picture.bmp"), "new", platform::WriteDurability::Unsynced,
                                             &temporary, nullptr));
    // Drops the folder and the slash after it, leaving the bare name.
    const QByteArray made = QFile::encodeName(temporary).mid(folder.size() + 1);
    EXPECT_TRUE(platform::isOwnTemporaryName(made)) << made.toStdString();
    QList<QByteArray> kept{".quill-00000000cafe.tmp", ".quill-0123456789AB.tmp", ".quill-0123456789ab.old",
                           made, "holiday.0123456789ab.tmp", "picture.bmp"};
    // The new file's name is not known beforehand, so the expected list is sorted the same way as
    // rawNames sorts its own.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(rawNames(folder), kept);
}
