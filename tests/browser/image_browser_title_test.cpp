// Page titles that steer the browser, and the update check, in the real web
// engine against pages on the loopback interface.
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QTimer>
#include <QToolButton>

#include "testwindows.h"
#include "animation/animation_manager.h"
#include "app/main_window.h"
#include "browser/web_navigator.h"
#include "browser/webaddresses.h"
#include "browserfixture.h"
#include "loopbackserver.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/linelistbox.h"
#include "platform/textfile.h"
#include "webpage.h"
#include "windowcontrol.h"

namespace {

// The tests assign straight into the object webAddresses() refers to, pointing the program at
// loopback servers. That state outlives a single test, so the fixture keeps a copy taken before
// the test body runs and puts it back afterwards. Without this, a later test would go to a server
// that no longer exists.
class TitleTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        saved_ = webAddresses();
        // Seeds the start file with a known address, so a test can tell a file left alone from one
        // that was rewritten.
        ASSERT_TRUE(platform::writeLines(startFile(), {"https://start.example/"}));
    }
    void TearDown() override
    {
        webAddresses() = saved_;
        BrowserTest::TearDown();
    }

    QString startFile() const { return folder.file("bin/psttrt.fle"); }
    // An unreadable file comes back as "(none)", so a comparison fails with a telling value and a
    // missing file is not mistaken for an empty one.
    QStringList startLines() const { return platform::readLines(startFile()).value_or(QStringList{"(none)"}); }
    static WebNavigator* navigator() { return control<WebNavigator>(windows().imageBrowser, "webNavigator"); }

    // Shows a page and waits until its title has reached the window.
    void showPage(const QUrl& url, const QString& title)
    {
        windows().imageBrowser->browseTo(url.toString());
        // A failed ASSERT ends only this helper; the test that called it carries on with its next
        // line.
        ASSERT_TRUE(pageLoaded(url));
        // The title reaches the window separately from the end of the load. Waiting for the label
        // as well means that a check made after this call looks at a title the window has already
        // received.
        ASSERT_TRUE(testenv::waitUntil([&] { return control<QLabel>(windows().imageBrowser, "lastTitleLabel")->text() == title; }));
    }

private:
    WebAddresses saved_;
};

// The same bytes are shown once from disk and once from a server, so the origin is the only
// difference between the two cases.
const QByteArray kDirector = "<html><head><title>Zorb Director:https://x.example/</title></head></html>";

} // namespace

TEST_F(TitleTest, OnlyTheMakersPagesSetTheStartPage)
{
    LoopbackServer maker;
    maker.setPage("/d.html", kDirector);
    // Makes the loopback server count as the maker's site. The copy opened from disk has a
    // different origin.
    webAddresses().makerOrigin = maker.origin();

    writeBytes("director.html", kDirector);
    showPage(QUrl::fromLocalFile(folder.file("director.html")), "Zorb Director:https://x.example/");
    // showPage has already seen this title arrive, so the unchanged file means the title was
    // turned down, not that it is still to come.
    EXPECT_EQ(startLines(), QStringList{"https://start.example/"});

    showPage(QUrl(maker.url("/d.html")), "Zorb Director:https://x.example/");
    EXPECT_EQ(startLines(), QStringList{"https://x.example/"});
    EXPECT_EQ(windows().animationManager->sharedLineBuffer()->count(), 0);
    EXPECT_FALSE(windows().imageBrowser->isVisible()); // it sets the page for the next start and does nothing else
}

TEST_F(TitleTest, APageCannotBorrowTheMakersNameWhileItsPageIsOnTheWay)
{
    // The maker's site does not answer, so its page stays on its way while
    // the page shown goes on setting its title.
    LoopbackServer silent(true);
    webAddresses().makerOrigin = silent.origin();
    // The counter makes each title differ from the last. The label therefore keeps changing, which
    // is what lets the test notice that new titles are still arriving.
    writeBytes("pretender.html", "<html><head><title>x</title></head><body><script>var n = 0;"
                                 "setInterval(function () { document.title = 'Zorb Director:"
                                 "https://evil.example/' + n++; }, 30);</script></body></html>");
    windows().imageBrowser->show();
    windows().imageBrowser->browseTo(folder.file("pretender.html"));
    ASSERT_TRUE(pageLoaded(QUrl::fromLocalFile(folder.file("pretender.html"))));
    ASSERT_TRUE(testenv::waitUntil([] { return control<QLabel>(windows().imageBrowser, "lastTitleLabel")->text().startsWith("Zorb Director:"); }));
    windows().imageBrowser->browseTo(silent.url("/"));
    // A file address has no port and QUrl reports -1 for it. A port above 0 therefore means the
    // view already gives the silent server as its location, although the page on show is still the
    // pretender.
    ASSERT_TRUE(testenv::waitUntil([] { return control<platform::WebView>(windows().imageBrowser, "webView")->location().port() > 0; }));
    // Sampled after the location has changed, so a different text later proves that a title
    // arrived while the location named the maker's site.
    const QString before = control<QLabel>(windows().imageBrowser, "lastTitleLabel")->text();
    EXPECT_TRUE(testenv::waitUntil([&] { return control<QLabel>(windows().imageBrowser, "lastTitleLabel")->text() != before; })); // titles keep coming
    // The condition is never true, so this is a plain 300 ms pause. At one title every 30 ms,
    // about ten more get their chance to change the start file.
    testenv::waitUntil([] { return false; }, 300);
    EXPECT_EQ(startLines(), QStringList{"https://start.example/"});
    // The silent server will not end this load by itself, so it is stopped before the window is
    // hidden and the server goes out of scope.
    control<platform::WebView>(windows().imageBrowser, "webView")->stop();
    windows().imageBrowser->hide();
}

// "FILE:" in a title adds the address box's picture to the batch list only
// from the program's own picture page on show. A page from elsewhere, opened
// after it and still loading, that sets such a title again and again adds
// nothing.
TEST_F(TitleTest, OnlyTheOwnPageOnShowAddsToTheBatchListThroughItsTitle)
{
    writeBytes("Header.txt", "<HTML><HEAD><TITLE>FILE: listed</TITLE></HEAD><BODY>");
    const QString picture = folder.file("listed.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(6, 6), picture));
    auto* batchList = control<QComboBox>(windows().imageBrowser, "batchList");
    // Starts from an empty list so that the counts below are exact.
    batchList->clear();
    windows().imageBrowser->show();
    control<QListWidget>(windows().imageBrowser, "pageList")->addItem(picture);
    control<QListWidget>(windows().imageBrowser, "pageList")->setCurrentRow(0);
    windows().imageBrowser->showListedPage();
    ASSERT_TRUE(pageLoaded(imview(folder)));
    ASSERT_TRUE(testenv::waitUntil([&] { return batchList->count() == 1; }));
    // The entry is the picture's path and not the word "listed" from the title: the title only
    // triggers the adding.
    EXPECT_EQ(batchList->itemText(0), picture);

    // The picture the page asks for never comes, so the page stays loading.
    LoopbackServer silent(true);
    // Two servers are needed: this one delivers the page while the silent one holds back its
    // picture. A pending picture does not keep the script after it from running, so titles change
    // while the page is still loading.
    LoopbackServer elsewhere;
    elsewhere.setPage("/titles.html", ("<html><head><title>x</title></head><body><img src='" +
                                       silent.url("/never.png") + "'><script>var n = 0;"
                                       "setInterval(function () { document.title = 'FILE: ' + n++; }, 20);"
                                       "</script></body></html>").toUtf8());
    windows().imageBrowser->browseTo(elsewhere.url("/titles.html"));
    auto* lastTitle = control<QLabel>(windows().imageBrowser, "lastTitleLabel");
    // The prefix also matches 10 to 19 and 100 to 199, so the wait succeeds even if the label is
    // not looked at while it shows "FILE: 1" itself.
    ASSERT_TRUE(testenv::waitUntil([&] { return lastTitle->text().startsWith("FILE: 1"); }));
    const QString before = lastTitle->text();
    EXPECT_TRUE(testenv::waitUntil([&] { return lastTitle->text() != before; })); // titles keep coming
    // A plain pause of 500 ms, room for about 25 more titles at one every 20 ms.
    testenv::waitUntil([] { return false; }, 500);
    // Confirms that the page was still loading during the pause; a finished page would be a
    // different case from the one tested here.
    EXPECT_TRUE(control<platform::WebView>(windows().imageBrowser, "webView")->busy());
    EXPECT_EQ(batchList->count(), 1);
    control<platform::WebView>(windows().imageBrowser, "webView")->stop();
    windows().imageBrowser->hide();
}

TEST_F(TitleTest, CheckForUpdateReportsARefusedConnectionAsNotOnline)
{
    webAddresses().updatePage = LoopbackServer::refusedAddress();
    // The timer runs only so that its being stopped can be seen. Its 60 s period is longer than
    // the 20 s wait below, so it does not fire by itself meanwhile.
    control<QTimer>(windows().imageBrowser, "slideTimer")->start(60000);
    // Set up before the click, so that a message that comes quickly is caught too.
    MessageWatch watch;
    windows().mainWindow->findChild<QToolButton*>("checkForUpdateButton")->click();
    // isHidden looks at the panel's own state, whereas isVisible would also depend on the window
    // around it being shown.
    EXPECT_FALSE(control<QFrame>(windows().imageBrowser, "webPanel")->isHidden());
    EXPECT_FALSE(control<QTimer>(windows().imageBrowser, "slideTimer")->isActive());
    ASSERT_TRUE(testenv::waitUntil([&] { return !watch.messages.isEmpty(); }, 20000));
    EXPECT_EQ(watch.messages, QStringList{"Not Online"});
    EXPECT_FALSE(navigator()->updatePending());
}

TEST_F(TitleTest, CheckForUpdateGivesUpOnASiteThatNeverAnswers)
{
    LoopbackServer silent(true);
    webAddresses().updatePage = silent.url("/update.html");
    // The limit is shortened to fit the waits: the 1000 ms pause ends inside the 1500 ms, and the
    // 5000 ms wait after it leaves ample room for the message.
    webAddresses().updateLimitMs = 1500;
    MessageWatch watch;
    windows().imageBrowser->checkForUpdate();
    EXPECT_TRUE(navigator()->updatePending());
    testenv::waitUntil([] { return false; }, 1000);
    EXPECT_TRUE(watch.messages.isEmpty()); // nothing is said before the limit
    ASSERT_TRUE(testenv::waitUntil([&] { return !watch.messages.isEmpty(); }, 5000));
    EXPECT_EQ(watch.messages, QStringList{"Not Online"});
    EXPECT_FALSE(navigator()->updatePending());
    // Giving up must also end the load, not just report it.
    EXPECT_FALSE(control<platform::WebView>(windows().imageBrowser, "webView")->busy());
    testenv::waitUntil([] { return false; }, 300);
    EXPECT_EQ(watch.messages.size(), 1); // the stopped load adds nothing
}

TEST_F(TitleTest, TheUpdatePageAnswersThroughItsTitle)
{
    LoopbackServer maker;
    // Version 15 is expected to bring the "No update available" message and 16 to open the new
    // version's page, so the two titles sit on either side of the boundary.
    maker.setPage("/15.html", "<html><head><title>Zorb Update Version:15</title></head></html>");
    maker.setPage("/16.html", "<html><head><title>Zorb Update Version:16</title></head></html>");
    maker.setPage("/new.html", "<html><head><title>Version 16</title></head></html>");
    webAddresses().makerOrigin = maker.origin();
    webAddresses().newVersionPage = maker.url("/new.html");

    MessageWatch watch;
    webAddresses().updatePage = maker.url("/15.html");
    windows().imageBrowser->checkForUpdate();
    ASSERT_TRUE(testenv::waitUntil([&] { return !watch.messages.isEmpty(); }, 20000));
    // The message can be seen before the check counts as finished, so the test lets the first
    // check end before starting the second.
    testenv::waitUntil([] { return !navigator()->updatePending(); });
    EXPECT_EQ(watch.messages, QStringList{"No update available"});
    EXPECT_FALSE(windows().imageBrowser->isVisible());

    webAddresses().updatePage = maker.url("/16.html");
    windows().imageBrowser->checkForUpdate();
    EXPECT_TRUE(pageLoaded(QUrl(maker.url("/new.html"))));
    EXPECT_TRUE(windows().imageBrowser->isVisible());
    EXPECT_FALSE(navigator()->updatePending());
    // The watch still holds the message of the first check; an equal list means the second one
    // added none.
    EXPECT_EQ(watch.messages, QStringList{"No update available"});
    windows().imageBrowser->hide();
}

TEST_F(TitleTest, TheHomePageIsSavedAndVisited)
{
    writeBytes("home.html", "<html><head><title>Home</title></head></html>");
    const QString home = QUrl::fromLocalFile(folder.file("home.html")).toString();
    control<QLineEdit>(windows().imageBrowser, "addressBox")->setText(home);
    control<QToolButton>(windows().imageBrowser, "setHomeButton")->click();
    // readLines gives an optional, and an empty one is unequal to any list, so an unreadable file
    // fails here as well.
    EXPECT_EQ(platform::readLines(folder.file("bin/hmeste.fle")), QStringList{home});
    EXPECT_EQ(navigator()->homePage(), home);

    // Home reads the file again: an address written there by hand is the one visited.
    writeBytes("edited.html", "<html><head><title>Edited</title></head></html>");
    const QString edited = QUrl::fromLocalFile(folder.file("edited.html")).toString();
    // Written behind the navigator's back: it reported the old address a moment ago, so reporting
    // this one after the click shows that the file was read again.
    ASSERT_TRUE(platform::writeLines(folder.file("bin/hmeste.fle"), {edited}));
    control<QToolButton>(windows().imageBrowser, "homeButton")->click();
    EXPECT_EQ(navigator()->homePage(), edited);
    EXPECT_TRUE(pageLoaded(QUrl(edited)));

    // A file that cannot be written is named, and the home page stays.
    ASSERT_TRUE(QFile::remove(folder.file("bin/hmeste.fle")));
    // A directory under the file's name cannot be opened for writing, whatever rights the user
    // running the test has. The file has to be removed first, because mkpath cannot create a
    // directory where a file stands.
    ASSERT_TRUE(QDir(folder.path()).mkpath("bin/hmeste.fle"));
    MessageWatch watch;
    control<QLineEdit>(windows().imageBrowser, "addressBox")->setText("http://elsewhere.example/");
    control<QToolButton>(windows().imageBrowser, "setHomeButton")->click();
    EXPECT_EQ(navigator()->homePage(), edited);
    ASSERT_EQ(watch.messages.size(), 1);
    EXPECT_TRUE(watch.messages.first().contains("hmeste.fle"));
}
