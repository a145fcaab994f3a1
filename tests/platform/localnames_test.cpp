/*
 * Checks that file names survive as text even when their bytes are not UTF-8. Names are decoded
 * and encoded again, then files and folders made with plain system calls are found through the
 * platform's lists and opened by the text those lists give. Making them by bytes keeps the set-up
 * independent of the conversion being tested.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/localnames.h"

TEST(LocalNames, EveryNameGoesToTextAndBackUnchanged)
{
    const QByteArray names[] = {
        "plain.bmp", "Gr\xc3\xb6\xc3\x9f" "e \xe6\x97\xa5.jpg", "\xf0\x9f\x98\x80.gif", // UTF-8
        "latin1 \xe9t\xe9.bmp",      // single bytes above 0x7F
        "over\xc0\xaflong.bmp",      // an overlong "/"
        "sur\xed\xa0\x80rogate.bmp", // an encoded surrogate
        "cut\xe2\x82",               // a character cut short
        "\xff\xfe",
    };
    for (const QByteArray& name : names) {
        const QString text = platform::decodeLocalName(name);
        EXPECT_EQ(platform::encodeLocalName(text), name) << name.toHex().toStdString();
        // Invalid bytes become replacement characters in Qt's decoding and so come back as
        // different bytes; equality therefore means valid UTF-8. Other names may not contain that
        // character, since it would no longer tell which byte it stood for.
        if (QString::fromUtf8(name).toUtf8() == name) // valid UTF-8: the usual text
            EXPECT_EQ(text, QFile::decodeName(name));
        else
            EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    }
}

TEST(LocalNames, AFileWhoseNameIsNotUtf8IsListedAndOpens)
{
    QTemporaryDir dir;
    const QByteArray raw = QFile::encodeName(dir.path()) + "/caf\xe9.bmp";
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "abc", 3), 3);
    ::close(fd);

    const QStringList names = platform::localFolderFiles(dir.path());
    ASSERT_EQ(names.size(), 1);
    // The list gives bare names, so the folder is put in front before the file is opened.
    const QString path = dir.path() + "/" + names.first();
    EXPECT_TRUE(platform::isLocalFile(path));
    QFile file;
    QString error;
    ASSERT_TRUE(platform::openLocalFile(file, path, &error)) << error.toStdString();
    EXPECT_EQ(file.readAll(), "abc");
    QFile missing;
    // The earlier successful open is no help here: a failed one must return false and leave a
    // reason.
    EXPECT_FALSE(platform::openLocalFile(missing, dir.path() + "/missing.bmp", &error));
    EXPECT_FALSE(error.isEmpty());
}

// Folder lists show every folder by its bytes, in the lists' order, and leave
// out files and hidden folders; a link to a folder is a folder.
TEST(LocalNames, SubfoldersAreListedByTheirBytesWithoutFilesOrHiddenOnes)
{
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    for (const QByteArray name : {QByteArray("caf\xe9"), QByteArray("Beta"), QByteArray("alpha"), QByteArray(".hidden"),
                                  QByteArray("pic\xff"), QByteArray("beta")})
        ASSERT_EQ(::mkdir((base + '/' + name).constData(), 0755), 0);
    ASSERT_EQ(::symlink("alpha", (base + "/linked").constData()), 0);
    // This link leads nowhere, so it is not a folder and must be missing from the list.
    ASSERT_EQ(::symlink("nowhere", (base + "/broken").constData()), 0);
    const int fd = ::open((base + "/file").constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);

    QList<QByteArray> listed;
    for (const QString& name : platform::localSubfolders(dir.path()))
        listed << platform::encodeLocalName(name);
    // Case is ignored at first, which puts alpha before Beta; Beta and beta then follow with the
    // capital first.
    EXPECT_EQ(listed, (QList<QByteArray>{"alpha", "Beta", "beta", "caf\xe9", "linked", "pic\xff"}));
    EXPECT_TRUE(platform::localSubfolders(dir.path() + "/missing").isEmpty());

    for (const char* name : {"caf\xe9", "pic\xff"})
        ::rmdir((base + '/' + name).constData()); // the temporary folder cannot see them
}
