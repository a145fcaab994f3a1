/*
 * Compares the HTML that the page builders return with lists of expected lines, whole and in
 * order, so blank entries and runs of spaces count. The expected lists for picture pages are put
 * together in page order: the fixed head, a 1/2 button where the format has one, the three shared
 * buttons, the linked picture, and a last line that closes the page. Enlarged and single-picture
 * pages start from a header passed in instead.
 */
#include <gtest/gtest.h>

#include "browser/generatedpages.h"

namespace {

const QStringList kHead = {
    "<HTML>",
    "<HEAD><META HTTP-EQUIV=\"Content-Script-Type\" CONTENT=\"text/javascript\">",
    "<TITLE>Quillmoor",
    "",
    "",
    "</TITLE>",
    "",
    "</HEAD>",
    "<BODY",
    "             TEXT=\"#000000\"",
    "            BGCOLOR=\"#FFFFEF\"",
    "             LINK=\"#0000FF\"",
    "             VLINK=\"#800080\"",
    "             ALINK=\"#FF00FF\"",
    "    background=\"bin\\wb1bk.gif\"",
    "                          >",
    "",
};

// e goes inside a JavaScript string in a single-quoted attribute, so it has to be the path with
// its apostrophes and spaces already replaced. Of the three buttons only the last is followed by a
// line break.
QStringList commonButtons(const QString& e)
{
    return {
        "<BUTTON height=20 NAME=submit ONCLICK='window.status=\"ZorbImageManagerShow:" + e +
            "\";' ONMOUSEOUT='window.status=\"\";' VALUE=modify ACCESSKEY=M><font color=#000088>Load image into "
            "Paint Area</font></BUTTON>",
        "<BUTTON height=20  NAME=submit ONCLICK='window.status=\"ZorbImageManagerCZ:" + e +
            "\";' ONMOUSEOUT='window.status=\"\";' VALUE=modify ACCESSKEY=M><font color=#000088>Crop and "
            "Zoom</font></BUTTON>",
        "<BUTTON height=20  NAME=submit ONCLICK='window.status=\"ZorbImageManager:" + e +
            "\";' ONMOUSEOUT='window.status=\"\";' VALUE=modify ACCESSKEY=M><font color=#000088>Add to "
            "List</font></BUTTON><br>",
    };
}

} // namespace

TEST(GeneratedPages, JpegPageWithTheHint)
{
    const QString p = "/home/ann/My Pictures/cat's.jpg";
    // One path takes three forms on this page: the button commands have %20 for the space and %%
    // for the apostrophe, the links keep it raw, and the unquoted alt text has the apostrophe as
    // an entity.
    const QString e = "/home/ann/My%20Pictures/cat%%s.jpg";
    QStringList expected = kHead;
    expected << "<font size=-1>right click on image to send it as an email</font><br>";
    expected << "<BUTTON height=20  NAME=submit ONCLICK='window.status=\"ZorbImageManagerHalf:" + e +
                    "\";' ONMOUSEOUT='window.status=\"\";' VALUE=modify ACCESSKEY=M><font "
                    "color=#000088>1/2</font></BUTTON>";
    expected << commonButtons(e);
    expected << "<a href=\"file://" + p + "\"><img width=300 src=\"file://" + p + "\" alt=" + "/home/ann/My Pictures/cat&#39;s.jpg" + "></a>";
    expected << "<br><a href=\"file://" + p + "\"></a>";
    // This line ends the body and the document itself, so no separate closing line follows it.
    expected << instructionsLine();
    EXPECT_EQ(picturePageLines(p, true, 300, {true}), expected);
    // The list above takes instructionsLine() as it comes, so its wording is pinned here by its
    // two ends.
    EXPECT_TRUE(instructionsLine().startsWith("<br><hr><font size=-1>INSTRUCTIONS:<br><li>To Load an Image"));
    EXPECT_TRUE(instructionsLine().endsWith("(Remove this hint in Preferences in the main program.)</font> </body></HTML>"));
}

TEST(GeneratedPages, BitmapAndGifPagesWithoutTheHint)
{
    const QString bmp = "/pics/a.bmp";
    QStringList expected = kHead;
    expected << "<BUTTON height=20  NAME=submit  ONCLICK='window.status=\"ZorbImageManagerHalfBG:" + bmp +
                    "\";' ONMOUSEOUT='window.status=\"\";' VALUE=modify ACCESSKEY=M ><font "
                    "color=#000088>1/2</font></BUTTON>";
    expected << commonButtons(bmp);
    expected << "<a href=\"file://" + bmp + "\"><img width=250 src=\"file://" + bmp + "\"></a>";
    expected << "<br><a href=\"file://" + bmp + "\"></a>";
    expected << "</body></HTML>";
    EXPECT_EQ(picturePageLines(bmp, false, 250, {false}), expected);

    const QString gif = "/pics/b.GIF";
    expected = kHead;
    // The GIF page has no 1/2 button, while the JPEG and bitmap pages each have their own command
    // for it.
    expected << commonButtons(gif);
    expected << "<a href=\"file://" + gif + "\"><img width=250 src=\"file://" + gif + "\" alt=" + gif + "></a>";
    expected << "<br><a href=\"file://" + gif + "\"></a>";
    expected << "</body></HTML>";
    EXPECT_EQ(picturePageLines(gif, true, 250, {false}), expected);
}

TEST(GeneratedPages, EnlargedAndSinglePicturePagesFollowTheHeader)
{
    const QStringList header = {"<HTML><BODY>"};
    EXPECT_EQ(enlargedPageLines(header, "/p/a.jpg", true, 0, {false}),
              QStringList({"<HTML><BODY>",
                           "<a href=\"file:///p/a.jpg\"><img width=\"200%\" src=\"file:///p/a.jpg\" alt=/p/a.jpg></a>",
                           "</body></HTML>"}));
    // With 0 above, the picture gets a width of 200% alone; with 1 it gets 400% in both
    // directions.
    EXPECT_EQ(enlargedPageLines(header, "/p/a.jpg", false, 1, {true}),
              QStringList({"<HTML><BODY>",
                           "<a href=\"file:///p/a.jpg\"><img width=\"400%\" height=\"400%\" src=\"file:///p/a.jpg\"></a>",
                           instructionsLine()}));
    EXPECT_EQ(onePicturePageLines(header, "/p/a.gif", 120, {false}),
              QStringList({"<HTML><BODY>", "<a href=\"file:///p/a.gif\"><img width =120 src=\"file:///p/a.gif\"></a>",
                           "</body></HTML>"}));
}
