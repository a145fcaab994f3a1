/*
 * Checks how status texts become commands, which URLs count as the program's own pages, and which
 * commands a page's buttons hold. A command text is a key, a colon and an encoded path. The three
 * functions are tested apart, each on plain values with no web view.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "browser/pagecommands.h"

TEST(PageCommands, EachKeyGivesItsCommandAndTheDecodedPath)
{
    // In the paths "%%s" stands for an apostrophe, while blanks, ampersands and percent signs use
    // ordinary percent codes. A key without its colon gives None, as does anything ahead of the
    // key.
    const struct {
        const char* text;
        PageCommandKey key;
        const char* path;
    } cases[] = {
        {"ZorbImageManagerHalf:/p/a%20b.jpg", PageCommandKey::Half, "/p/a b.jpg"},
        {"ZorbImageManagerHalfBG:/p/c%%s.bmp", PageCommandKey::HalfBG, "/p/c's.bmp"},
        {"ZorbImageManager:/p/x%26y.gif", PageCommandKey::List, "/p/x&y.gif"},
        {"ZorbImageManagerShow:/home/My%20Pictures/cat%%s%20%26%20dog.jpg", PageCommandKey::Show,
         "/home/My Pictures/cat's & dog.jpg"},
        {"ZorbImageManagerCZ:/p/100%25.jpg", PageCommandKey::CropZoom, "/p/100%.jpg"},
        {"", PageCommandKey::None, ""},
        {"file:///p/a.jpg", PageCommandKey::None, ""},
        {"ZorbImageManagerShow", PageCommandKey::None, ""},
        // The key at the start is the command, whatever the path holds.
        {"ZorbImageManagerShow:/p/ZorbImageManagerHalf:x.bmp", PageCommandKey::Show, "/p/ZorbImageManagerHalf:x.bmp"},
        {"x ZorbImageManagerShow:/p/a.bmp", PageCommandKey::None, ""},
    };
    for (const auto& c : cases) {
        const PageCommand command = parsePageCommand(QString::fromUtf8(c.text));
        EXPECT_EQ(command.key, c.key) << c.text;
        // The path is compared only where a command was recognised; for None the test makes no
        // demand on it.
        if (c.key != PageCommandKey::None)
            EXPECT_EQ(command.path, QString::fromUtf8(c.path)) << c.text;
    }
}

TEST(PageCommands, OnlyTheProgramsOwnPagesCount)
{
    const QString home = "/opt/quill/";
    // The path is compared after ".." is resolved, so sub/../imview.html still counts. A query,
    // another scheme, another folder or a letter in place of the thumbs number rules a page out.
    const struct {
        QUrl url;
        bool own;
    } cases[] = {
        {QUrl::fromLocalFile("/opt/quill/imview.html"), true},
        {QUrl::fromLocalFile("/opt/quill/imview2.html"), true},
        {QUrl::fromLocalFile("/opt/quill/clpcache/thumbs3.html"), true},
        {QUrl::fromLocalFile("/opt/quill/clpcache/thumbsx.html"), false},
        {QUrl::fromLocalFile("/opt/quill/other.html"), false},
        {QUrl::fromLocalFile("/tmp/imview.html"), false},
        {QUrl::fromLocalFile("/opt/quill/sub/../imview.html"), true},
        {QUrl("http://example.org/imview.html"), false},
        {QUrl("file:///opt/quill/imview.html?x=1"), false},
        {QUrl(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isOwnPage(c.url, home), c.own) << c.url.toString().toStdString();
}

TEST(PageCommands, APageSendsOnlyWhatItsButtonsSay)
{
    // Character references are decoded, so "&#252;" becomes "ü", but percent codes stay as they
    // are for the later parse. The empty text set on mouse out and the plain link add nothing to
    // the set.
    const QSet<QString> commands = pageButtonCommands(
        {"<BUTTON NAME=submit ONCLICK='window.status=\"ZorbImageManagerShow:/p/&#252;%20a.bmp\";' "
         "ONMOUSEOUT='window.status=\"\";'>x</BUTTON>",
         "<br><BUTTON ONCLICK='window.status=\"ZorbImageManager:/p/b.bmp\";'>y</BUTTON>", "<a href=\"x\">"});
    EXPECT_EQ(commands, (QSet<QString>{QString::fromUtf8("ZorbImageManagerShow:/p/\u00fc%20a.bmp"),
                                       "ZorbImageManager:/p/b.bmp"}));
}
