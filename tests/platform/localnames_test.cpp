#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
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
    const QString path = dir.path() + "/" + names.first();
    EXPECT_TRUE(platform::isLocalFile(path));
    QFile file;
    QString error;
    ASSERT_TRUE(platform::openLocalFile(file, path, &error)) << error.toStdString();
    EXPECT_EQ(file.readAll(), "abc");
    QFile missing;
    EXPECT_FALSE(platform::openLocalFile(missing, dir.path() + "/missing.bmp", &error));
    EXPECT_FALSE(error.isEmpty());
}
