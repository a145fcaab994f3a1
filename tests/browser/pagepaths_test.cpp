/*
 * Checks the encodings a path passes through on its way into a page and back. urlitize and
 * decodePagePath are a pair that must restore any listed name exactly, fileofurl reads file links,
 * and linkPath, altText and asciiHtml prepare text for HTML. Each has its own escapes, so they
 * can't be swapped.
 */
#include <gtest/gtest.h>

#include "browser/pagepaths.h"
#include "platform/localnames.h"

TEST(PagePaths, EncodingKeepsOrdinaryPathsAndEncodesBlanksApostrophesAmpersands)
{
    EXPECT_EQ(urlitize("/home/ann/pics/cat.jpg"), "/home/ann/pics/cat.jpg");
    EXPECT_EQ(urlitize("/home/My Pictures/cat's & dog.jpg"), "/home/My%20Pictures/cat%%s%20%26%20dog.jpg");
    // Every occurrence, not only the first ten.
    EXPECT_EQ(urlitize(QString(12, ' ')), QString("%20").repeated(12));
}

TEST(PagePaths, EveryAwkwardNameSurvivesTheRoundTrip)
{
    // Names that already look encoded must come back unchanged, so the percent sign itself has to
    // be encoded. "%" and "%2" are cut-off codes that a careless decoder would swallow.
    const QString names[] = {
        "/a b/c d e f g h i j k l m n o p.jpg", // more than ten blanks
        "/it's/o'clock ''''''''''''.bmp",
        "/a&b/&&&&&&&&&&&&.gif",
        "/100%/50%.jpg",
        "/lit/a%20b.jpg", // "%20" written literally in the name
        "/lit/a%%b%26c%25.jpg",
        "/q/\"quoted\".bmp",
        "/x\"><script>.bmp",
        "/back\\slash.jpg",
        "/tab\there\nnewline.jpg",
        QString::fromUtf8("/Bilder/Größe ü 日本.jpg"),
        "%",
        "%2",
        "'%'",
        "/p/ZorbImageManagerHalf:x.bmp",
        platform::decodeLocalName("/caf\xe9 \xff.jpg"), // not UTF-8
    };
    for (const QString& name : names) {
        const QString encoded = urlitize(name);
        // A colon is among the characters that must not remain, though it ends no string: it also
        // separates a command's key from its path.
        EXPECT_EQ(decodePagePath(encoded), name) << name.toStdString();
        // Nothing that ends the handler's string or attribute is left.
        for (const char* bad : {"'", "\"", "&", "\\", "<", ">", "\n", " ", ":"})
            EXPECT_FALSE(encoded.contains(QLatin1String(bad))) << name.toStdString() << " " << bad;
    }
}

TEST(PagePaths, FileLinksBecomeLocalPaths)
{
    EXPECT_EQ(fileofurl("file:///home/My%20Pictures/a%26b.jpg"), "/home/My Pictures/a&b.jpg");
    // Decoding happens once: "%2520" becomes "%20" and not a blank.
    EXPECT_EQ(fileofurl("file:///home/a%2520b.jpg"), "/home/a%20b.jpg");
    // Only the first line of the text is used, and anything that isn't a file URL gives an empty
    // string.
    EXPECT_EQ(fileofurl("file:///home/x.jpg\nsecond line"), "/home/x.jpg");
    EXPECT_EQ(fileofurl("http://example.org/x.jpg"), "");
    EXPECT_EQ(fileofurl("/home/x.jpg"), "");
}

TEST(PagePaths, AttributeFormsCannotOpenMarkup)
{
    EXPECT_EQ(linkPath("/home/My Pictures/a.jpg"), "/home/My Pictures/a.jpg");
    // "#", "?" and "%" have meaning inside a URL and get percent codes, while quotes and angle
    // brackets have meaning in HTML and get character references.
    EXPECT_EQ(linkPath("/x\"><script>&#?%.bmp"), "/x&quot;&gt;&lt;script&gt;&amp;%23%3F%25.bmp");
    EXPECT_EQ(linkPath("/a\\b.bmp"), "/a%5Cb.bmp");
    // A byte that isn't valid UTF-8 is written as that byte, E9, so the link still names the same
    // file.
    EXPECT_EQ(linkPath(platform::decodeLocalName("/caf\xe9.bmp")), "/caf%E9.bmp");
    EXPECT_EQ(altText("/home/pics/a.jpg"), "/home/pics/a.jpg");
    // Alternative text isn't a URL, so it has no percent codes, but "=", the backquote and the
    // apostrophe are escaped too.
    EXPECT_EQ(altText("/x\"><script> on=1`'.bmp"), "/x&quot;&gt;&lt;script&gt; on&#61;1&#96;&#39;.bmp");
    EXPECT_EQ(asciiHtml(QString::fromUtf8("/ü/日.jpg")), "/&#252;/&#26085;.jpg");
    // The emoji is two UTF-16 units in a QString and must come out as one reference, 128512, not
    // as two halves.
    EXPECT_EQ(asciiHtml(QString::fromUtf8("/😀.jpg")), "/&#128512;.jpg");
}
