// The text settings files: line ends, missing files, value parsing and the
// promise that a failed write leaves the old file as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

#include "platform/linelistbox.h"
#include "platform/localnames.h"
#include "platform/textfile.h"

namespace {

// Opens without the Text flag, so CRLF pairs arrive as they stand on disk. A file that cannot be
// opened reads as empty.
QByteArray slurp(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// WriteOnly truncates, so a loop can reuse one path for case after case. The function returns void
// because ASSERT_TRUE needs that, and a failed assert leaves only this function, not the calling
// test.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(TextFile, ReadsEveryLineEndWithoutAPhantomLastLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    // A line end closes a line and does not open another: "a\n\n" gives "a" and "", while an
    // unended "b" still counts. No bytes give no lines, but a lone CRLF gives one empty line. In
    // the last two cases C3 A9 is read as UTF-8, and the byte E9, which is not valid UTF-8 there,
    // as Latin-1.
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
        {"a\rb\r", {"a", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"caf\xc3\xa9\r\n", {QString::fromUtf8("caf\xc3\xa9")}},
        {"caf\xe9\r\n", {QString::fromLatin1("caf\xe9")}},
    };
    for (const auto& c : cases) {
        put(path, c.bytes);
        const auto lines = platform::readLines(path);
        // Must hold before the dereference below. The empty file has to pass here too, as a list
        // of no lines.
        ASSERT_TRUE(lines.has_value()) << c.bytes.toStdString();
        EXPECT_EQ(*lines, c.lines) << c.bytes.toStdString();
    }
}

TEST(TextFile, MissingFileOrFolderIsNotAList)
{
    QTemporaryDir dir;
    // No value, rather than an empty list, lets a caller tell a file that could not be read from
    // an empty one.
    EXPECT_FALSE(platform::readLines(dir.filePath("nothing.fle")).has_value());
    EXPECT_FALSE(platform::readLines(dir.path()).has_value());
}

TEST(TextFile, WritesCrlfAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pal.clrs");
    const QStringList lines = {"255", "", "true", QString::fromUtf8("caf\xc3\xa9")};
    ASSERT_TRUE(platform::writeLines(path, lines));
    EXPECT_EQ(slurp(path), QByteArray("255\r\n\r\ntrue\r\ncaf\xc3\xa9\r\n"));
    EXPECT_EQ(platform::readLines(path), lines);

    // An empty list must give zero bytes. A lone CRLF would read back as one empty line.
    ASSERT_TRUE(platform::writeLines(path, {}));
    EXPECT_EQ(slurp(path), QByteArray());
    // Hidden files are listed too, so a leftover whose name starts with a dot would also show.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden) == QStringList{"pal.clrs"})
        << "no temporary file is left behind";
}

// Lists of names (play lists, folder and file memory, address history,
// favourites, links, the database record) keep every name as its bytes stand
// on disk, through the plain reader and the shared line buffer alike; a name
// with a line break is not written at all, so it never comes back as two.
TEST(TextFile, NameListsKeepEveryNameAndRefuseALineBreak)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("names.lst");
    // The first and third names differ on disk, yet both would become the same text if E9 were
    // read as Latin-1, as plain settings text is. Names mode has to keep them apart.
    const QByteArray raw[] = {"/p/caf\xe9.bmp", "/p/pic\xff.bmp", "/p/caf\xc3\xa9.bmp", ""};
    QStringList names;
    QByteArray expected;
    for (const QByteArray& name : raw) {
        names << platform::decodeLocalName(name);
        expected += name + "\r\n";
    }
    ASSERT_TRUE(platform::writeLines(path, names));
    EXPECT_EQ(slurp(path), expected);
    EXPECT_EQ(platform::readLines(path, platform::LineText::Names), names);
    platform::LineListBox buffer;
    ASSERT_TRUE(buffer.loadFromFile(path, platform::LineText::Names));
    EXPECT_EQ(buffer.lines(), names);

    // A good name comes first in each list, so this also shows that one bad name refuses the whole
    // list and leaves the earlier file untouched.
    for (const char* broken : {"/p/two\nlines.bmp", "/p/two\rlines.bmp", "/p/two\r\nlines.bmp"}) {
        QString reason;
        EXPECT_FALSE(platform::writeLines(path, {"/p/a.bmp", QString::fromLatin1(broken)}, &reason)) << broken;
        EXPECT_TRUE(reason.contains("line break")) << reason.toStdString();
        EXPECT_EQ(slurp(path), expected) << broken;
    }
}

TEST(TextFile, WriteToAFolderOrNowhereFails)
{
    QTemporaryDir dir;
    EXPECT_FALSE(platform::writeLines(dir.path(), {"x"})) << "the path is a folder";
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
    // The missing parent folder is not created on the way.
    EXPECT_FALSE(platform::writeLines(dir.filePath("no such folder/x.fle"), {"x"}));
}

TEST(TextFile, WriteThatFailsMidwayKeepsTheOldFile)
{
    // A file-size limit makes the write fail part way, as a full disk would,
    // whatever the user's rights.
    QTemporaryDir dir;
    const QString path = dir.filePath("tools.cfg");
    put(path, "old\r\n");
    // Each line takes 35 characters and a CRLF, so the list needs 2000 * 37 = 74000 bytes, far
    // beyond the 4096 allowed below.
    const QStringList many(2000, QStringLiteral("a long enough line of settings text"));

    // Passing the size limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write return an error instead.
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit drops. The hard limit stays, so the old value can be put back without
    // special rights.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = platform::writeLines(path, many);
    // The limit and the signal handling belong to the whole process, so both are restored before
    // any check and before later tests write files.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(written);
    EXPECT_EQ(slurp(path), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tools.cfg"});
}

TEST(TextFile, ValuesFromText)
{
    // Only the exact lower-case word counts as true, with no trimming.
    const struct {
        const char* text;
        bool isTrue;
    } bools[] = {{"true", true}, {"True", false}, {"TRUE", false}, {" true", false},
                 {"true ", false}, {"1", false}, {"", false}, {"false", false}};
    for (const auto& b : bools)
        EXPECT_EQ(platform::textBool(b.text), b.isTrue) << b.text;
    EXPECT_EQ(platform::boolText(true), "true");
    EXPECT_EQ(platform::boolText(false), "false");

    // The fallback is -1. Spaces around a number are accepted, but the rest must be one whole
    // decimal number that fits an int: 2147483647 is kept, 99999999999 falls back.
    const struct {
        const char* text;
        int value;
    } ints[] = {{"42", 42},   {" 42 ", 42},       {"-7", -7},        {"0", 0},
                {"", -1},     {"abc", -1},        {"12abc", -1},     {"1.5", -1},
                {"1,000", -1}, {"0x10", -1},      {"99999999999", -1}, {"2147483647", 2147483647}};
    for (const auto& i : ints)
        EXPECT_EQ(platform::textInt(i.text, -1), i.value) << i.text;

    // Colours are decimal text, signed or unsigned, for the same 32 bits: -16777201 + 4294967296 =
    // 4278190095 = 0xFF00000F. 4294967296 itself needs a 33rd bit and gives the fallback 7.
    EXPECT_EQ(platform::textColor("255", 7), 0x0000FFu);
    EXPECT_EQ(platform::textColor("16777215", 7), 0xFFFFFFu);
    EXPECT_EQ(platform::textColor("-16777201", 7), 0xFF00000Fu);
    EXPECT_EQ(platform::textColor("4278190095", 7), 0xFF00000Fu);
    EXPECT_EQ(platform::textColor("red", 7), 7u);
    EXPECT_EQ(platform::textColor("4294967296", 7), 7u);
    EXPECT_EQ(platform::colorText(0x00FF8000), "16744448");
    // Written as a signed number, a colour with its top bit set comes out negative, a form
    // textColor reads back.
    EXPECT_EQ(platform::colorText(0xFF00000F), "-16777201");
}
