// The title commands as a table: which titles, from which pages, do what.
#include <gtest/gtest.h>

#include "browser/titlecommands.h"
#include "browser/webaddresses.h"

namespace {

using Kind = TitleActionKind;

// A path, not a URL. The picture-page test passes it through QUrl::fromLocalFile for both the
// sending page and the expected one, so the two are spelled alike.
const QString kOwnPage = QStringLiteral("/prog/imview.html");

// Addresses the tests can rely on whatever the defaults are. The tables below repeat these strings
// literally, so a change here needs the same change in the expected actions.
WebAddresses maker()
{
    WebAddresses a;
    a.makerOrigin = QStringLiteral("https://maker.example");
    a.newVersionPage = QStringLiteral("https://maker.example/new/");
    // Host text without a scheme, because it is looked for inside a title, as in
    // "search.example.com - results", and is not opened as an address.
    a.searchEngine = QStringLiteral("search.example.com");
    a.webLogPage = QStringLiteral("https://maker.example/log/");
    return a;
}

QList<TitleAction> actionsFor(const QString& title, const QString& page, const WebAddresses& addresses = maker())
{
    return titleActions(title, QUrl(page), addresses);
}

// Makes a failed comparison readable: each action becomes its kind's number, a colon, its address
// and a space. An action without an address ends at the colon.
std::string describe(const QList<TitleAction>& actions)
{
    std::string out;
    for (const TitleAction& a : actions)
        out += std::to_string(int(a.kind)) + ":" + a.address.toStdString() + " ";
    return out;
}

} // namespace

// Lists are compared whole, so order counts: ShowWindow has to come before Navigate. The version
// rows fix the boundary: 16 and 117 open the new-version page, while 15 gives NoUpdate. So do
// "16a", a missing number and a twenty-digit one, which is too large for a 64-bit integer.
TEST(TitleCommands, TheKeysFromTheMakersSite)
{
    const QString site = QStringLiteral("https://maker.example/page.html");
    // The long rows probe the length limit. "Zorb MAIN: " is 11 characters and replaces 11, so
    // those titles stay at 199, which still acts, and 200, which does not. In the last row 32
    // characters of key and address plus 218 make 250.
    const struct {
        QString title;
        QList<TitleAction> actions;
    } cases[] = {
        {"Zorb Director:https://maker.example/start.html",
         {{Kind::StoreStartPage, "https://maker.example/start.html"}}},
        {"Start Page:https://other.example/a?b=1", {{Kind::Navigate, "https://other.example/a?b=1"}}},
        {"Zorb MAIN: Start Page:http://x.example/",
         {{Kind::ShowWindow, ""}, {Kind::Navigate, "http://x.example/"}}},
        {"Zorb Update Version:16", {{Kind::ShowWindow, ""}, {Kind::Navigate, "https://maker.example/new/"}}},
        {"Zorb Update Version: 117", {{Kind::ShowWindow, ""}, {Kind::Navigate, "https://maker.example/new/"}}},
        {"Zorb Update Version:15", {{Kind::NoUpdate, ""}}},
        {"Zorb Update Version:16a", {{Kind::NoUpdate, ""}}},
        {"Zorb Update Version", {{Kind::NoUpdate, ""}}},
        {"Zorb Update Version:99999999999999999999", {{Kind::NoUpdate, ""}}},
        // Every key is tested on its own, in the fixed order.
        {"Start Page:https://b.example/ Zorb MAIN:", {{Kind::ShowWindow, ""}}},
        // Only web pages become the start page or are navigated to.
        {"Zorb Director:file:///etc/passwd", {}},
        {"Zorb Director:javascript:alert(1)", {}},
        {"Start Page:/home/u/a.html", {}},
        {"Start Page:", {}},
        {"Zorb Director:https://a.example/\r\nsecond line", {}},
        // The page shown is not loaded again.
        {"Start Page:https://maker.example/page.html", {}},
        {"Start Page:https://MAKER.example/page.html#top", {}},
        {"search.example.com - results", {{Kind::ShowWindow, ""}, {Kind::Navigate, "https://maker.example/log/"}}},
        {"zorb director:https://a.example/", {}}, // keys are case-sensitive
        {QString(199, QLatin1Char('x')).replace(0, 11, "Zorb MAIN: "), {{Kind::ShowWindow, ""}}},
        {QString(200, QLatin1Char('x')).replace(0, 11, "Zorb MAIN: "), {}},
        {QStringLiteral("Zorb Director:https://a.example/") + QString(218, QLatin1Char('x')), {}}, // 250 characters
    };
    // The title is cut to 60 characters to keep messages for the long rows short. The second
    // actionsFor call runs only when a row fails, and the loop then goes on to the next row.
    for (const auto& c : cases)
        EXPECT_EQ(actionsFor(c.title, site), c.actions) << c.title.left(60).toStdString() << " -> "
                                                        << describe(actionsFor(c.title, site));
}

// The keys used here do act from the maker's site, so an empty list shows that the page's origin
// stopped them and not the title.
TEST(TitleCommands, OtherPagesChangeNothing)
{
    const QString titles[] = {"Zorb Director:https://x.example/", "Zorb MAIN:", "Start Page:https://x.example/",
                              "Zorb Update Version:16", "Zorb Update Version:15"};
    const QString pages[] = {
        "http://maker.example/",             // same host, another scheme
        "https://maker.example:8443/",       // another port
        "https://maker.example.evil.example/",
        "https://maker.example@evil.example/",
        "https://evil.example/maker.example",
        "file:///home/u/page.html",
        "",
    };
    for (const QString& page : pages)
        for (const QString& title : titles)
            EXPECT_TRUE(actionsFor(title, page).isEmpty()) << title.toStdString() << " from " << page.toStdString();
    EXPECT_EQ(actionsFor("Zorb MAIN:", "https://maker.example:443/x").size(), 1); // the default port is the same
    // Scheme and host ignore case, so this spelling is still the maker's origin and yields the
    // single ShowWindow action.
    EXPECT_EQ(actionsFor("Zorb MAIN:", "HTTPS://Maker.Example/x").size(), 1);
}

// Three things must hold together: the title contains "FILE:" in capitals, at any position; the
// page that sent it is the program's own; and that same page is the one on show. Rows break one or
// more of these, or the length: 5 + 195 = 200 characters is refused.
TEST(TitleCommands, FileOnlyFromTheProgramsOwnPicturePageOnShow)
{
    const QString own = QUrl::fromLocalFile(kOwnPage).toString();
    // Here page is where the title came from and committed is the page on show. They differ while
    // one page replaces another.
    const struct {
        QString title, page, committed;
        bool adds;
    } cases[] = {
        {"FILE:", own, own, true},
        {"FILE: 12", own, own, true},
        {"A FILE: B", own, own, true},
        // A page from elsewhere that loads (or is being left) while the
        // program's page is the one on show.
        {"FILE: 1", "http://127.0.0.1:8080/", own, false},
        {"FILE: 1", "http://127.0.0.1:8080/", "http://127.0.0.1:8080/", false},
        // The program's page that is no longer (or not yet) the one on show.
        {"FILE: 1", own, "http://127.0.0.1:8080/", false},
        {"FILE: 1", own, "", false},
        {"FILE: 1", "", "", false},
        {"FILE:", "https://elsewhere/imview.html", "https://elsewhere/imview.html", false},
        {"FILE:", "file:///other/imview.html", "file:///other/imview.html", false},
        {"FILE:", "file:///prog/imview2.html", "file:///prog/imview2.html", false},
        {"file:", own, own, false},
        {"imview.html", own, own, false},
        {"FILE:" + QString(195, QLatin1Char('x')), own, own, false}, // 200 characters
    };
    for (const auto& c : cases)
        EXPECT_EQ(titleAddsToBatchList(c.title, QUrl(c.page), QUrl(c.committed), QUrl::fromLocalFile(kOwnPage)), c.adds)
            << c.title.left(20).toStdString() << " from " << c.page.toStdString() << " on show "
            << c.committed.toStdString();
    // No other command answers the key.
    EXPECT_TRUE(actionsFor("FILE:", own).isEmpty());
    // Asked from the maker's origin as well, where other keys do act, so the empty result is due
    // to the key itself.
    EXPECT_TRUE(actionsFor("FILE:", "https://maker.example/").isEmpty());
}

// Any string contains the empty string, so a plain substring test would take each title for a
// search result when no engine is set.
TEST(TitleCommands, AnEmptySearchEngineMatchesNoTitle)
{
    WebAddresses shipped = maker();
    shipped.searchEngine.clear();
    EXPECT_TRUE(actionsFor("anything at all", "https://maker.example/", shipped).isEmpty());
    EXPECT_TRUE(actionsFor("", "https://a.example/", shipped).isEmpty());
    // The web-log page that names the search engine is not loaded again.
    EXPECT_EQ(actionsFor("search.example.com", "https://maker.example/log/"),
              (QList<TitleAction>{{Kind::ShowWindow, ""}}));
}

// Uses a default-constructed WebAddresses instead of maker(), so it checks the values the program
// starts with.
TEST(TitleCommands, TheShippedOriginIsASecureOne)
{
    const WebAddresses shipped;
    EXPECT_TRUE(shipped.makerOrigin.startsWith("https://"));
    EXPECT_TRUE(shipped.searchEngine.isEmpty());
    // The update page has to lie at the maker's origin, so changing only one of the two defaults
    // to another site fails here.
    EXPECT_TRUE(atOrigin(QUrl(shipped.updatePage), shipped.makerOrigin));
    // An empty origin matches no page, not even an https one; otherwise an unset origin would let
    // other sites' titles act.
    EXPECT_FALSE(atOrigin(QUrl("https://www.quillmoor.example/"), ""));
}
