// The address box's rules and the lines the favourites page gets.
#include <gtest/gtest.h>

#include <QUrl>

#include "browser/addressbox.h"
#include "browser/favourites.h"

TEST(AddressBox, WhatCountsAsAWebAddress)
{
    const struct {
        const char* text;
        bool web;
    } cases[] = {
        {"http://a.example/", true}, {"HTTP:a", true},         {"https://a.example/", true},
        {"Https:", true},            {"www.a.example", true},  {"WWW.A", true},
        {"ftp://a.example/", true},  {"news://group", true},   {"file:///home/u/a.bmp", false},
        {"FILE://x", false},         {"/home/u/a.bmp", false}, {"C:\\Pictures\\a.bmp", false},
        {"wwwx.example", false},     {"httpx://", true},       {"about:blank", false},
        {"a.example", false},        {"", false},              {"://x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isWebAddress(QString::fromUtf8(c.text)), c.web) << c.text;
}

TEST(AddressBox, TheFileAnAddressNames)
{
    // Percent codes are decoded in a file address, %20 to a space and %26 to "&". In a plain path
    // they may be part of the file's real name.
    EXPECT_EQ(addressFile("file:///home/u/My%20Pics/a%26b.jpg"), "/home/u/My Pics/a&b.jpg");
    EXPECT_EQ(addressFile("/home/u/a%20b.bmp"), "/home/u/a%20b.bmp"); // a plain path as it stands
    EXPECT_EQ(addressFile("a.bmp"), "a.bmp");
    EXPECT_TRUE(isAddressPicture("/x/a.JPEG"));
    EXPECT_TRUE(isAddressPicture("/x/a.gif"));
    // PNG is refused here, although favouriteKind below counts a .png address as a picture.
    EXPECT_FALSE(isAddressPicture("/x/a.png"));
    // The ending of the last path part decides, not that of a folder.
    EXPECT_FALSE(isAddressPicture("/x.bmp/a"));
}

TEST(AddressBox, HistoryKeepsTheNewestHundredAndRepeats)
{
    QStringList history;
    // Each new address goes to the front. The 101st pushes out the oldest, "1", which leaves "101"
    // first and "2" last.
    for (int i = 1; i <= 101; ++i)
        history = withNewestAddress(history, QString::number(i));
    ASSERT_EQ(history.size(), 100);
    EXPECT_EQ(history.first(), "101");
    EXPECT_EQ(history.last(), "2");
    // A repeated address is added again, not moved or merged.
    history = withNewestAddress(history, "101");
    EXPECT_EQ(history.mid(0, 2), (QStringList{"101", "101"}));
}

TEST(Favourites, TheExtensionIsSearchedFromTheEnd)
{
    // The extension nearest the end wins, even inside a query: "page.html?img=a.jpg" is a picture,
    // and "a.gif/index.html" is a page. What follows the extension does not matter, as
    // "cat.jpg?x=1" shows, but the dot does: a bare "jpg" makes a link.
    const struct {
        const char* address;
        FavouriteKind kind;
    } cases[] = {
        {"http://a.example/cat.jpg?x=1", FavouriteKind::Picture},
        {"http://a.example/cat.JPEG", FavouriteKind::Picture},
        {"http://a.example/p.png#frag", FavouriteKind::Picture},
        {"/home/u/a.bmp", FavouriteKind::Picture},
        {"http://a.example/a.gif/index.html", FavouriteKind::Page},
        {"http://a.example/index.htm", FavouriteKind::Page},
        {"http://a.example/page.html?img=a.jpg", FavouriteKind::Picture},
        {"http://a.example/", FavouriteKind::Link},
        {"http://a.example/jpg", FavouriteKind::Link},
        {".jp", FavouriteKind::Link},
    };
    for (const auto& c : cases)
        EXPECT_EQ(favouriteKind(QString::fromUtf8(c.address)), c.kind) << c.address;
}

TEST(Favourites, LinesAreThePagesOwnAndEscapeMarkup)
{
    EXPECT_EQ(favouriteLines("http://a.example/cat.jpg?x=1"),
              QStringList{"<a href=\"http://a.example/cat.jpg?x=1\"><img width=100 src=\"http://a.example/cat.jpg?x=1\" "
                          "alt =\"http://a.example/cat.jpg?x=1\"></a>"});
    // An address without a known extension gets three lines, with the break before and after it on
    // lines of their own. A page gets one line that ends in its break.
    EXPECT_EQ(favouriteLines("http://a.example/"),
              (QStringList{"<br>", "<a href=\"http://a.example/\">http://a.example/</a>", "<br>"}));
    EXPECT_EQ(favouriteLines("http://a.example/a.html"),
              QStringList{"<a href=\"http://a.example/a.html\">http://a.example/a.html</a><br>"});
    // The address stands both in the href and as the visible text, and both are escaped. An
    // unescaped quote would end the attribute early.
    EXPECT_EQ(favouriteLines("http://a/?q=\"><script>x('1')&"),
              (QStringList{"<br>",
                           "<a href=\"http://a/?q=&quot;&gt;&lt;script&gt;x(&#39;1&#39;)&amp;\">"
                           "http://a/?q=&quot;&gt;&lt;script&gt;x(&#39;1&#39;)&amp;</a>",
                           "<br>"}));
    // Characters beyond ASCII become numeric references: é is U+00E9, which is 233. Index 1 is the
    // anchor between the two breaks.
    EXPECT_EQ(favouriteLines(QString::fromUtf8("http://a/é")).at(1),
              "<a href=\"http://a/&#233;\">http://a/&#233;</a>");
}

TEST(Favourites, OnlyTheFavouritesPageItselfMayShowPicturesFromTheNetwork)
{
    const QString home = QStringLiteral("/opt/quill/");
    // The path is compared after ".." is resolved, so the second row matches. A query or a
    // fragment rules the page out even when its path is right, and so does the same file name
    // under another folder or on a web host.
    const struct {
        QUrl url;
        bool favourites;
    } cases[] = {
        {QUrl::fromLocalFile("/opt/quill/Favs/fav001.html"), true},
        {QUrl::fromLocalFile("/opt/quill/Favs/../Favs/fav001.html"), true},
        {QUrl("file:///opt/quill/Favs/fav001.html?x=1"), false},
        {QUrl("file:///opt/quill/Favs/fav001.html#top"), false},
        {QUrl::fromLocalFile("/opt/quill/Favs/howtofav001.htm"), false},
        {QUrl::fromLocalFile("/opt/quill/imview.html"), false},
        {QUrl::fromLocalFile("/home/u/Favs/fav001.html"), false},
        {QUrl("http://a.example/Favs/fav001.html"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isFavouritesPage(c.url, home), c.favourites) << c.url.toString().toStdString();
}
