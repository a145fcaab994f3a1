// The address box, its drop-down history, "Go to url" and the favourites
// page, driven as a user does.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "testwindows.h"
#include "app/main_window.h"
#include "browserfixture.h"
#include "paint/page_area.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/textfile.h"
#include "webpage.h"
#include "windowcontrol.h"

namespace {

// Drives the image browser's window through the names of its controls, with the files it reads and
// writes under the fixture's folder. Tests set up files first, act on the controls, then look at
// the page shown, the history or favourites file, or the addresses noted in targets.
class AddressTest : public BrowserTest {
protected:
    QString historyFile() const { return folder.file("Favs/dropdown.txt"); }
    // A file that cannot be read comes back as the one line (none), so a failed comparison tells
    // it from an empty history.
    QStringList history() const { return platform::readLines(historyFile()).value_or(QStringList{"(none)"}); }

    // Sends one key click per character, as against the setText used elsewhere, which changes the
    // text in one step. The box is cleared first so that nothing is appended to the address
    // already there.
    void type(const QString& text)
    {
        control<QLineEdit>(windows().imageBrowser, "addressBox")->clear();
        QTest::keyClicks(control<QLineEdit>(windows().imageBrowser, "addressBox"), text);
    }

    void showActive()
    {
        windows().imageBrowser->show();
        windows().imageBrowser->activateWindow();
        // Keyboard focus needs an active window, so the focus is set only after the wait. A failed
        // assertion returns from this helper alone and the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(windows().imageBrowser));
        control<QLineEdit>(windows().imageBrowser, "addressBox")->setFocus();
    }

    // Where the web view is asked to go next.
    QList<QUrl> targets;
    void noteTargets()
    {
        // Only navigations begun after this call are listed. The bool is left untouched, so
        // listening does not change what the view does; calling this twice in a test would list
        // each address twice.
        QObject::connect(control<platform::WebView>(windows().imageBrowser, "webView"), &platform::WebView::beforeNavigate,
                         [this](const QUrl& url, bool*) { targets << url; });
    }
};

} // namespace

TEST_F(AddressTest, EveryEnterGoesOnTopOfTheHistory)
{
    // Two-letter addresses are kept but not visited.
    for (int i = 0; i <= 100; ++i) {
        // The loop presses Enter 101 times, with 00 to 99 and then 00 again, one more than the
        // history holds. Padding makes 7 into 07, so every address is two characters long.
        type(QString::number(i % 100, 10).rightJustified(2, QLatin1Char('0')));
        QTest::keyClick(control<QLineEdit>(windows().imageBrowser, "addressBox"), Qt::Key_Return);
    }
    const QStringList lines = history();
    ASSERT_EQ(lines.size(), 100);
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"00", "99"}));
    EXPECT_EQ(lines.last(), "01"); // the first "00" is gone, the second kept
}

TEST_F(AddressTest, EnterVisitsAddressesOfThreeCharactersOrMore)
{
    noteTargets();
    writeBytes("page.html", "<html><title>p</title></html>");
    const QString page = folder.file("page.html");
    control<QRadioButton>(windows().imageBrowser, "cropZoomModeButton")->setChecked(true);
    type(page);
    QTest::keyClick(control<QLineEdit>(windows().imageBrowser, "addressBox"), Qt::Key_Return);
    EXPECT_TRUE(pageLoaded(QUrl::fromLocalFile(page)));
    EXPECT_TRUE(control<QRadioButton>(windows().imageBrowser, "previewModeButton")->isChecked());
    EXPECT_FALSE(control<QFrame>(windows().imageBrowser, "webPanel")->isHidden());
    // The page shown names itself in the address box and lastAddressLabel.
    EXPECT_EQ(control<QLineEdit>(windows().imageBrowser, "addressBox")->text(), QUrl::fromLocalFile(page).toString());
    EXPECT_EQ(control<QLabel>(windows().imageBrowser, "lastAddressLabel")->text(), QUrl::fromLocalFile(page).toString());
    EXPECT_TRUE(control<QToolButton>(windows().imageBrowser, "stopProcessButton")->isEnabled());
    EXPECT_EQ(targets, QList<QUrl>{QUrl::fromLocalFile(page)}); // no picture page was written on the way
    EXPECT_FALSE(QFile::exists(folder.file("imview.html")));
    // The history keeps what was typed, the plain path, though the box by now shows the page's
    // file URL.
    EXPECT_EQ(history(), QStringList{page});
}

TEST_F(AddressTest, TheDropDownFillsTheAddressBoxAndKeepsItsEdits)
{
    QDir(folder.path()).mkdir("Favs");
    ASSERT_TRUE(platform::writeLines(historyFile(), {"one", "two", "three"}));
    showActive();
    QPlainTextEdit* list = control<QPlainTextEdit>(windows().imageBrowser, "addressHistory");
    QTest::keyClick(control<QLineEdit>(windows().imageBrowser, "addressBox"), Qt::Key_Down);
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(list->hasFocus());
    EXPECT_EQ(list->toPlainText(), "one\ntwo\nthree");
    EXPECT_GE(list->geometry().top(), control<QLineEdit>(windows().imageBrowser, "addressBox")->mapTo(windows().imageBrowser, QPoint(0, 0)).y());

    // The caret starts on the first line, so one Down reaches two and one Up goes back to one.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(control<QLineEdit>(windows().imageBrowser, "addressBox")->text(), "two");
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(control<QLineEdit>(windows().imageBrowser, "addressBox")->text(), "one");
    // Blocks count from 0, so block 2 is three. cursorRect is in viewport coordinates, which is
    // why the click goes to the viewport and not to the list itself.
    const QRect third = list->cursorRect(QTextCursor(list->document()->findBlockByNumber(2)));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(control<QLineEdit>(windows().imageBrowser, "addressBox")->text(), "three");
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(control<QLineEdit>(windows().imageBrowser, "addressBox")->text(), "three");
    EXPECT_EQ(list->toPlainText(), "one\ntwo\nthree"); // closed, not cleared

    // Esc writes what the user left of the list back and empties it.
    QTest::keyClick(control<QLineEdit>(windows().imageBrowser, "addressBox"), Qt::Key_Down);
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Home, Qt::ControlModifier);
    // From the start of the text, Shift+Down selects the first line with its line break, so Delete
    // leaves two and three with no blank line before them.
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_Delete);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(list->toPlainText().isEmpty());
    EXPECT_EQ(history(), (QStringList{"two", "three"}));

    // Leaving the list closes it too.
    QTest::keyClick(control<QLineEdit>(windows().imageBrowser, "addressBox"), Qt::Key_Down);
    ASSERT_TRUE(list->isVisible());
    control<QListWidget>(windows().imageBrowser, "fileList")->setFocus();
    EXPECT_FALSE(list->isVisible());
    // Esc had emptied the list widget, so finding both lines again shows that the empty text did
    // not overwrite the file.
    EXPECT_EQ(history(), (QStringList{"two", "three"}));
    windows().imageBrowser->hide();
}

TEST_F(AddressTest, AnAddressNamingAPictureEnablesLoadIntoPaint)
{
    QDir(folder.path()).mkdir("My Pics");
    // The spaces make the encoded URL differ from the path, a%20b.bmp against a b.bmp, so the
    // label check shows that the address was decoded.
    const QString picture = folder.file("My Pics/a b.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(8, 8), picture));
    writeBytes("notes.txt", "text");
    // There are three outcomes: an existing picture has the button enabled, an existing file of
    // another kind disables it, and a missing file or a web address leaves it alone.
    const struct {
        QString text;
        bool picture;
        bool enabledAfter;
    } cases[] = {
        {picture, true, true},
        {QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded), true, true},
        {folder.file("notes.txt"), false, false},
        {folder.file("missing.bmp"), false, true}, // nothing known: the button stays as it was
        {"http://a.example/a.bmp", false, true},
    };
    for (const auto& c : cases) {
        control<QToolButton>(windows().imageBrowser, "loadIntoPaintButton")->setEnabled(true);
        control<QLabel>(windows().imageBrowser, "chosenFileLabel")->clear();
        control<QLineEdit>(windows().imageBrowser, "addressBox")->setText(c.text);
        EXPECT_EQ(windows().imageBrowser->addressIsPicture, c.picture ? 1 : 0) << c.text.toStdString();
        EXPECT_EQ(control<QToolButton>(windows().imageBrowser, "loadIntoPaintButton")->isEnabled(), c.enabledAfter) << c.text.toStdString();
        EXPECT_EQ(control<QLabel>(windows().imageBrowser, "chosenFileLabel")->text(), c.picture ? picture : QString()) << c.text.toStdString();
    }

    // "load into Paint" then hands over the picture the address names.
    const QString other = folder.file("other.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(12, 6), other));
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(other));
    // The address is set after other.bmp was opened, and the sizes tell the two apart: 8 x 8 on
    // the page means the address won over the 12 x 6 picture.
    control<QLineEdit>(windows().imageBrowser, "addressBox")->setText(picture);
    ASSERT_TRUE(windows().imageBrowser->handToPage());
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), quarteredPicture(8, 8));
}

TEST_F(AddressTest, GoToUrlShowsAFilesPictureOrVisitsAWebAddress)
{
    const QString picture = folder.file("go.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(30, 20), picture));
    control<QRadioButton>(windows().imageBrowser, "cropZoomModeButton")->setChecked(true);
    // Switched off beforehand, so the check after setText shows that naming a picture turns the
    // button on.
    control<QToolButton>(windows().imageBrowser, "loadIntoPaintButton")->setEnabled(false);
    control<QLineEdit>(windows().imageBrowser, "addressBox")->setText(picture);
    EXPECT_TRUE(control<QToolButton>(windows().imageBrowser, "loadIntoPaintButton")->isEnabled());
    control<QToolButton>(windows().imageBrowser, "goButton")->click();
    ASSERT_TRUE(pageLoaded(QUrl::fromLocalFile(folder.file("imview.html"))));
    EXPECT_EQ(windows().imageBrowser->windowTitle(), picture);
    EXPECT_TRUE(control<QRadioButton>(windows().imageBrowser, "previewModeButton")->isChecked());
    EXPECT_EQ(evaluateInPage("document.querySelector('img').getAttribute('src')").toString(),
              "file://" + picture);

    noteTargets();
    // The page written for go.bmp is removed, so the later check can tell whether the web visit
    // wrote a new one.
    QFile::remove(folder.file("imview.html"));
    control<QRadioButton>(windows().imageBrowser, "cropZoomModeButton")->setChecked(true);
    control<QLineEdit>(windows().imageBrowser, "addressBox")->setText("WWW.a.invalid/x");
    control<QToolButton>(windows().imageBrowser, "goButton")->click();
    ASSERT_TRUE(testenv::waitUntil([&] { return !targets.isEmpty(); }));
    EXPECT_EQ(targets.first(), QUrl("http://www.a.invalid/x"));
    EXPECT_TRUE(control<QRadioButton>(windows().imageBrowser, "previewModeButton")->isChecked());
    EXPECT_FALSE(control<QFrame>(windows().imageBrowser, "webPanel")->isHidden());
    EXPECT_FALSE(control<QToolButton>(windows().imageBrowser, "loadIntoPaintButton")->isEnabled());
    EXPECT_FALSE(QFile::exists(folder.file("imview.html")));

    targets.clear();
    control<QLineEdit>(windows().imageBrowser, "addressBox")->setText("ab");
    control<QToolButton>(windows().imageBrowser, "goButton")->click();
    // The condition never holds, so the wait runs its full time and a navigation that started late
    // would still be noted.
    testenv::waitUntil([] { return false; }, 200);
    EXPECT_TRUE(targets.isEmpty());
    control<platform::WebView>(windows().imageBrowser, "webView")->stop();
}

TEST_F(AddressTest, FavouritesCollectAddressesAsPicturesAndLinks)
{
    const QString favourites = folder.file("Favs/fav001.html");
    // Written as it stands, the quote and bracket would close the href attribute, and the script
    // would run and set the title. The checks on the loaded page look for both effects.
    const QString hostile = "http://a.example/?q=\"><script>document.title='owned'</script>";
    for (const QString& address : {QString("http://a.example/cat.jpg?x=1"), QString("http://a.example/"), hostile,
                                   QString("ab")})
    {
        control<QLineEdit>(windows().imageBrowser, "addressBox")->setText(address);
        control<QToolButton>(windows().imageBrowser, "addFavouriteButton")->click();
    }
    const QStringList lines = platform::readLines(favourites).value_or(QStringList());
    // The picture takes 1 line and each of the two longer addresses takes 3, a link between line
    // breaks: 1 + 3 + 3 = 7. The two-character ab adds nothing.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.first(), "<a href=\"http://a.example/cat.jpg?x=1\"><img width=100 "
                             "src=\"http://a.example/cat.jpg?x=1\" alt =\"http://a.example/cat.jpg?x=1\"></a>");
    EXPECT_EQ(lines.mid(1, 3),
              (QStringList{"<br>", "<a href=\"http://a.example/\">http://a.example/</a>", "<br>"}));

    // The page keeps what the user wrote into it and shows the addresses as text.
    ASSERT_TRUE(platform::writeLines(favourites, QStringList{"<p id=mine>mine</p>"} + lines));
    control<QLineEdit>(windows().imageBrowser, "addressBox")->setText("http://b.example/");
    control<QToolButton>(windows().imageBrowser, "addFavouriteButton")->click();
    control<QRadioButton>(windows().imageBrowser, "cropZoomModeButton")->setChecked(true);
    control<QToolButton>(windows().imageBrowser, "favouritesButton")->click();
    ASSERT_TRUE(pageLoaded(QUrl::fromLocalFile(favourites)));
    EXPECT_TRUE(control<QRadioButton>(windows().imageBrowser, "previewModeButton")->isChecked());
    EXPECT_EQ(evaluateInPage("document.scripts.length").toInt(), 0);
    EXPECT_NE(evaluateInPage("document.title").toString(), "owned");
    EXPECT_EQ(evaluateInPage("document.getElementById('mine') !== null").toBool(), true);
    // The first link holds only an image, so its text is empty and the joined string starts with
    // the separator.
    EXPECT_EQ(evaluateInPage("[...document.links].map(function (a) { return a.textContent; }).join('|')").toString(),
              "|http://a.example/|" + hostile + "|http://b.example/");
    // The parser undoes the escaping, so the link still leads to the exact address that was in the
    // box.
    EXPECT_EQ(evaluateInPage("document.links[2].getAttribute('href')").toString(), hostile);
}

TEST_F(AddressTest, TheHelpButtonWritesItsPageOnceAndShowsIt)
{
    EXPECT_FALSE(control<QToolButton>(windows().imageBrowser, "editFavouritesButton")->isEnabled()); // no favourites yet
    QDir(folder.path()).mkdir("Favs");
    writeBytes("Favs/fav001.html", "");
    // The favourites file was made while the windows were already open, so they are built again
    // before the button is checked; an empty file is enough to enable it.
    destroyWindows(windows());
    createWindows(windows());
    ASSERT_TRUE(control<QToolButton>(windows().imageBrowser, "editFavouritesButton")->isEnabled());

    const QString help = folder.file("Favs/howtofav001.htm");
    control<QToolButton>(windows().imageBrowser, "editFavouritesButton")->click();
    ASSERT_TRUE(pageLoaded(QUrl::fromLocalFile(help)));
    const QStringList written = platform::readLines(help).value_or(QStringList());
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(written.first().startsWith("To edit your favorites file, click the Favorites Button,<br>"));
    EXPECT_EQ(evaluateInPage("document.body.innerText.indexOf('View Source') > 0").toBool(), true);

    // One of the user's own is left alone.
    ASSERT_TRUE(platform::writeLines(help, {"my notes"}));
    control<QToolButton>(windows().imageBrowser, "editFavouritesButton")->click();
    EXPECT_EQ(platform::readLines(help), QStringList{"my notes"});
}

TEST_F(AddressTest, FilesThatCannotBeWrittenAreNamed)
{
    ASSERT_TRUE(QFile(folder.file("Favs")).open(QIODevice::WriteOnly)); // a file where the folder belongs
    MessageWatch watch;
    // ab is too short to be visited but still goes into the history, so Enter leads to the failing
    // write without a page load.
    type("ab");
    QTest::keyClick(control<QLineEdit>(windows().imageBrowser, "addressBox"), Qt::Key_Return);
    control<QLineEdit>(windows().imageBrowser, "addressBox")->setText("http://a.example/");
    control<QToolButton>(windows().imageBrowser, "addFavouriteButton")->click();
    // One message for each action, in the order they were done; the assertion also guards the two
    // index accesses below.
    ASSERT_EQ(watch.messages.size(), 2);
    EXPECT_TRUE(watch.messages[0].contains("dropdown.txt"));
    EXPECT_TRUE(watch.messages[1].contains("fav001.html"));
}
