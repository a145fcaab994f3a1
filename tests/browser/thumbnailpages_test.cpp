/*
 * Checks the HTML lines of the thumbnail pages, line by line. Pictures are fed to a
 * ThumbnailPageBuilder one at a time, each with the path of its successor, and add() reports when
 * a page is full. That page has to be taken before going on, and finish() hands over the last one,
 * which may hold no pictures. The expected text is built here independently of the builder.
 */
#include <gtest/gtest.h>

#include "browser/thumbnailpages.h"

namespace {

const QString kFolder = "/prog/clpcache/";
const QStringList kHeader = {"<HTML><BODY>"};

QString picturePath(int i)
{
    return QStringLiteral("/pics/p%1.jpg").arg(i);
}

// The path and its encoded form are separate arguments because the link uses one and the button's
// status message the other. The last line closes the cell and opens the next, so cells can simply
// follow one another.
QStringList cell(const QString& path, const QString& name, const QString& encoded)
{
    return {"<a href=\"file://" + path + "\"><img height =200 src=\"file://" + path + "\" alt=" + name + "></a>",
            "<br><BUTTON NAME=submit ONCLICK='window.status=\"ZorbImageManager:" + encoded +
                "\";' ONMOUSEOUT='window.status=\"\";' VALUE=modify ACCESSKEY=M>Add to list</BUTTON><br>",
            "</td><td>"};
}

// Builds the pages of n selected pictures, as the browser writes them.
// Page k + 1 is thumbs(k + 1).html.
QList<QStringList> build(int n, PageHint hint = {false})
{
    QList<QStringList> pages;
    ThumbnailPageBuilder builder(kFolder, kHeader, 200, hint);
    for (int i = 1; i <= n; ++i) {
        // The last picture has no successor and passes an empty string, which leaves the page
        // without a preview.
        if (builder.add(picturePath(i), i < n ? picturePath(i + 1) : QString())) {
            // The builder has already moved on to the next page when add() returns true, so the
            // page to take is one below its number.
            EXPECT_EQ(builder.pageNumber() - 1, pages.size() + 1);
            pages << builder.takePage();
        }
    }
    EXPECT_EQ(builder.pageNumber(), pages.size() + 1);
    pages << builder.finish();
    return pages;
}

int pictures(const QStringList& page)
{
    return int(page.filter("Add to list</BUTTON>").size());
}

} // namespace

TEST(ThumbnailPages, FourPicturesBreakTheRowAfterTheThird)
{
    QStringList expected = pageHeadLines();
    expected << "<table>" << "<tr>" << "<td>";
    for (int i = 1; i <= 4; ++i) {
        expected << cell(picturePath(i), QStringLiteral("p%1.jpg").arg(i), picturePath(i));
        // The third cell has already opened another one, so the row break starts by closing that
        // empty cell.
        if (i == 3)
            expected << "</td></tr><tr><td>";
    }
    expected << "</td>" << "</tr>" << "</table>" << "</body></HTML>";
    EXPECT_EQ(build(4), QList<QStringList>{expected});
}

TEST(ThumbnailPages, NameWithQuotesAndAmpersandStaysInsideItsAttributes)
{
    ThumbnailPageBuilder builder(kFolder, kHeader, 150, {true});
    const QString path = "/pics/Ann's \"best\" & more.jpg";
    EXPECT_FALSE(builder.add(path, QString()));
    const QStringList page = builder.finish();
    // Each place has its own escaping. The link keeps the apostrophe, because its attribute is in
    // double quotes. The button's handler is in single quotes, where an apostrophe would end it,
    // so %%s takes its place and the rest is percent-encoded.
    const QStringList expectedCell = {
        "<a href=\"file:///pics/Ann's &quot;best&quot; &amp; more.jpg\"><img height =150 src=\"file:///pics/Ann's "
        "&quot;best&quot; &amp; more.jpg\" alt=Ann&#39;s &quot;best&quot; &amp; more.jpg></a>",
        "<br><BUTTON NAME=submit ONCLICK='window.status=\"ZorbImageManager:/pics/Ann%%s%20%22best%22%20%26%20more.jpg\";' "
        "ONMOUSEOUT='window.status=\"\";' VALUE=modify ACCESSKEY=M>Add to list</BUTTON><br>",
    };
    // The cell starts at index 20, after 17 head lines and the three lines that open table, row
    // and cell.
    EXPECT_EQ(page.mid(20, 2), expectedCell);
    // The page hint is true here, which puts the instructions after the closing lines.
    EXPECT_EQ(page.last(), instructionsLine());
}

TEST(ThumbnailPages, PageBreaksFollowEvery28thPicture)
{
    const QString more2 = "<a href=\"file:///prog/clpcache/thumbs2.html\">MORE on page 2</a><br>";
    const QString more3 = "<a href=\"file:///prog/clpcache/thumbs3.html\">MORE on page 3</a><br>";
    const QString preview29 = "<a href=\"file:///pics/p29.jpg\"><img height =200 src=\"file:///pics/p29.jpg\"></a><br>";
    const QStringList pageEnd = {"</td>", "</tr>", "</table>", "<br>", "<hr><hr>"};
    const QStringList emptyPage =
        kHeader + QStringList({"<table>", "<tr>", "<td>", "</td>", "</tr>", "</table>", "</body></HTML>"});
    struct Case {
        int files;
        QList<int> perPage;
    };
    // The break comes with the 28th picture even if none follows, so 28 files give a second, empty
    // page and 56 give a third.
    for (const Case& c : {Case{27, {27}}, Case{28, {28, 0}}, Case{29, {28, 1}}, Case{56, {28, 28, 0}}}) {
        SCOPED_TRACE(c.files);
        const QList<QStringList> pages = build(c.files);
        ASSERT_EQ(pages.size(), c.perPage.size());
        for (int p = 0; p < pages.size(); ++p)
            EXPECT_EQ(pictures(pages[p]), c.perPage[p]) << "page " << p + 1;
        EXPECT_EQ(pages[0].mid(0, 17), pageHeadLines());
        // Only the first page has the fixed head lines. Later ones start with the header passed to
        // the constructor.
        for (int p = 1; p < pages.size(); ++p)
            EXPECT_EQ(pages[p].first(), kHeader.first());
        if (c.files == 27)
            EXPECT_TRUE(pages[0].filter("MORE on page").isEmpty());
        if (c.files >= 28) {
            // The first page ends with the closing of its table, the preview
            // of the next picture when there is one, and the link onwards.
            QStringList tail = pageEnd;
            // With 29 files picture 29 is previewed at the foot of page 1 and still gets its own
            // cell on page 2.
            if (c.files > 28)
                tail << preview29;
            tail << more2 << "</body></HTML>";
            EXPECT_EQ(pages[0].mid(pages[0].size() - tail.size()), tail);
        }
        if (c.files == 28 || c.files == 56)
            EXPECT_EQ(pages.last(), emptyPage);
        // No picture 57 exists, so page 2 goes straight from the rules to the link: five closing
        // lines plus two make the seven compared.
        if (c.files == 56)
            EXPECT_EQ(pages[1].mid(pages[1].size() - 7), pageEnd + QStringList({more3, "</body></HTML>"}));
    }
}
