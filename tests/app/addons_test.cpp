/*
 * Drives the add-ons features through their buttons and menu items: utility links, manual pages,
 * default tiles, the help clip list and the animation methods page. A modal question holds up the
 * click that raises it, so its answer is primed before the click. DesktopOpener collects the paths
 * handed to the desktop and is created before the first opening. Link and icon files located
 * through PreferencesWindow set up the utility cases, and the check boxes and holders in the
 * windows show whether a link is held. The frame counter functions are tested alone, without
 * windows.
 */
#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QUrl>

#include "testwindows.h"
#include "app/addons_tab.h"
#include "app/framecounter.h"
#include "app/help_documents.h"
#include "app/link_finder.h"
#include "app/linkholder.h"
#include "app/information_dialog.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "appfixture.h"
#include "partcontrol.h"
#include "openedfiles.h"
#include "browser/image_browser.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/gifwriter.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/textfile.h"
#include "platform/webview.h"
#include "framecontrol.h"
#include "windowcontrol.h"

namespace {

// Finds an action by its object name anywhere below the main menu bar. The result is null when no
// action has that name, so a misspelt name fails at the caller's trigger().
QAction* menuItem(const char* name)
{
    return frameControl<QMenuBar>("mainMenu")->findChild<QAction*>(QLatin1String(name));
}

template <class Control>
Control* addons(const QString& name)
{
    return windows().mainWindow->findChild<Control*>(name);
}

// Utilities are numbered from 1, as in the object names: 3 gives "utility3Button".
QToolButton* utilityButton(int utility)
{
    return addons<QToolButton>(QStringLiteral("utility%1Button").arg(utility));
}

// Answers the notice with OK and the program's message box that follows it
// with its first button.
void answerNoticeThenMessageBox()
{
    // Only the notice's answer is primed at once. The second is primed when the notice finishes,
    // so it goes to the message box that follows. The connection is single-shot, since otherwise
    // each later notice would prime an answer that nobody asked for.
    testenv::answerNextModal(QStringLiteral("okButton"));
    QObject::connect(
        windows().linkFinder, &QDialog::finished, windows().linkFinder, [] { testenv::answerNextModal(QStringLiteral("okYesButton")); },
        Qt::SingleShotConnection);
}

} // namespace

// With no link file, a click asks whether to continue, and only the yes answer brings up the
// preferences. Neither answer makes a link, so the check box stays clear both times.
TEST_F(AppTest, UtilityWithoutLinkFileOffersThePreferences)
{
    ASSERT_FALSE(QFile::exists(PreferencesWindow::linkFile(3)));
    const struct {
        const char* answer;
        bool preferencesShown;
    } cases[] = {{"noButton", false}, {"okYesButton", true}};
    for (const auto& c : cases) {
        // Hidden before each round so that the visibility checked below comes from this round's
        // answer alone.
        windows().preferencesWindow->hide();
        testenv::answerNextModal(QLatin1String(c.answer));
        utilityButton(3)->click();
        EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Quillmoor needs to know");
        EXPECT_EQ(control<QLabel>(windows().informationDialog, "line4Label")->text(), "Continue?");
        EXPECT_EQ(windows().preferencesWindow->isVisible(), c.preferencesShown) << c.answer;
        EXPECT_FALSE(control<QCheckBox>(windows().preferencesWindow, "utility3LinkMade")->isChecked());
    }
}

TEST_F(AppTest, UtilityWithLinkFileOpensTheLinkedFileFromButtonAndMenu)
{
    DesktopOpener desktop;
    const QString target = folder.file("tool.txt");
    ASSERT_TRUE(platform::writeLines(target, {"x"}));
    // The link file is a text file whose line is the path of the linked file. Writing it here
    // makes the link without going through the preferences window.
    ASSERT_TRUE(platform::writeLines(PreferencesWindow::linkFile(2), {target}));

    utilityButton(2)->click();
    menuItem("utility2Action")->trigger();

    // The button and the menu item must each open the target once, hence the same path twice. No
    // question may appear, as the link exists.
    EXPECT_EQ(desktop.paths(2), (QStringList{target, target}));
    EXPECT_TRUE(control<QCheckBox>(windows().preferencesWindow, "utility2LinkMade")->isChecked());
    EXPECT_FALSE(windows().informationDialog->isVisible());
}

TEST_F(AppTest, UtilityButtonsShowTheirDefaultTilesUntilAPictureIsChosen)
{
    // QImage comparison takes the format into account as well as the pixels, so the icons and the
    // tiles are both brought to RGB32 before they are compared.
    const auto glyph = [](const QToolButton* button) {
        return button->icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
    };
    QToolButton* const tab[] = {utilityButton(1), utilityButton(2), utilityButton(3), utilityButton(4)};
    QToolButton* const prefs[] = {control<QToolButton>(windows().preferencesWindow, "utility1IconButton"), control<QToolButton>(windows().preferencesWindow, "utility2IconButton"),
                                  control<QToolButton>(windows().preferencesWindow, "utility3IconButton"), control<QToolButton>(windows().preferencesWindow, "utility4IconButton")};
    windows().mainWindow->show();
    // Utilities count from 1 and the arrays from 0, hence k - 1. The assertion that no icon file
    // exists makes sure that the default tile is what is being shown.
    for (int k = 1; k <= 4; ++k) {
        ASSERT_FALSE(QFile::exists(PreferencesWindow::iconFile(k)));
        const QImage tile = platform::readBmp(PreferencesWindow::defaultIconFile(k)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(tile.isNull());
        EXPECT_EQ(glyph(tab[k - 1]), tile) << k;
        EXPECT_EQ(glyph(prefs[k - 1]), tile) << k;
    }

    QImage chosen = platform::makeBitmap(32, 32);
    chosen.fill(qRgb(0, 128, 0));
    ASSERT_TRUE(platform::writeBmp(chosen, PreferencesWindow::iconFile(1)));
    // The new picture file is on disk by now, but the button is only checked after the preferences
    // window has been shown and closed. Button 2 must still have its default tile, which shows
    // that a choice for one utility does not spill over to another.
    windows().preferencesWindow->show();
    control<QToolButton>(windows().preferencesWindow, "closeButton")->click();
    EXPECT_EQ(glyph(utilityButton(1)), chosen.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(glyph(utilityButton(2)),
              platform::readBmp(PreferencesWindow::defaultIconFile(2)).convertToFormat(QImage::Format_RGB32));
}

// Here the link file exists, so the click leads to a message instead of the offer to open the
// preferences. Nothing may reach the desktop.
TEST_F(AppTest, UtilityWithUnreadableLinkFileSaysToClearTheLinks)
{
    DesktopOpener desktop;
    ASSERT_TRUE(platform::writeLines(PreferencesWindow::linkFile(4), {""}));
    testenv::answerNextModal(QStringLiteral("okYesButton"));
    utilityButton(4)->click();
    EXPECT_TRUE(desktop.recorded().isEmpty());
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Unable to create link");
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line3Label")->text(), "and reconfigure buttons");
}

TEST_F(AppTest, ManualPageShowsTheNoticeEachTimeAndReusesTheLink)
{
    DesktopOpener desktop;
    // Counts how often the notice is accepted. Two openings must give two, although the link is
    // already made by the second one, so a held link does not skip the notice.
    QSignalSpy accepted(windows().linkFinder, &QDialog::accepted);
    const QString contents = folder.file("User manual/Contents.html");

    testenv::answerNextModal(QStringLiteral("okButton"));
    menuItem("OnlineManual1")->trigger();
    EXPECT_TRUE(addons<QCheckBox>("contentsLinkMade")->isChecked());
    testenv::answerNextModal(QStringLiteral("okButton"));
    addons<QToolButton>("manualButton")->click();

    EXPECT_EQ(accepted.count(), 2);
    EXPECT_EQ(desktop.paths(2), (QStringList{contents, contents}));
    // The notice must still have this size after being shown twice.
    EXPECT_EQ(windows().linkFinder->size(), QSize(381, 238));
}

// Two ways for a page not to open: the notice is cancelled, or the page is gone from the manual
// folder. In both cases nothing goes to the desktop and the page's check box stays clear, so a
// failed opening is not remembered as a link.
TEST_F(AppTest, ManualPageCancelledOrMissing)
{
    DesktopOpener desktop;
    testenv::answerNextModal(QStringLiteral("cancelButton"));
    menuItem("MoviesOnTheWWW1")->trigger();
    EXPECT_TRUE(desktop.recorded().isEmpty());
    EXPECT_FALSE(addons<QCheckBox>("moviesLinkMade")->isChecked());

    ASSERT_TRUE(QFile::remove(folder.file("User manual/Animation.html")));
    answerNoticeThenMessageBox();
    menuItem("CreatingAnimation1")->trigger();
    EXPECT_TRUE(desktop.recorded().isEmpty());
    EXPECT_FALSE(addons<QCheckBox>("animationLinkMade")->isChecked());
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Unable to complete request");
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line3Label")->text(), "Animation.html in your manual folder");
}

TEST_F(AppTest, ClearAllLinksForgetsTheManualPagesToo)
{
    DesktopOpener desktop;
    for (const char* item : {"OnlineManual1", "MoviesOnTheWWW1", "CreatingAnimation1"}) {
        testenv::answerNextModal(QStringLiteral("okButton"));
        menuItem(item)->trigger();
    }
    // All three pages must have been opened before the links are cleared, or the checks below
    // would pass for links that were never made.
    ASSERT_EQ(desktop.paths(3).size(), 3);
    control<QPushButton>(windows().preferencesWindow, "clearLinksButton")->click();

    // A link shows in two places, the check box and the LinkHolder behind it, and clearing has to
    // reset both.
    for (QCheckBox* linkMade : {addons<QCheckBox>("contentsLinkMade"), addons<QCheckBox>("moviesLinkMade"),
                              addons<QCheckBox>("animationLinkMade")})
        EXPECT_FALSE(linkMade->isChecked()) << linkMade->objectName().toStdString();
    for (LinkHolder* holder : {addons<LinkHolder>("contentsLink"), addons<LinkHolder>("moviesLink"),
                               addons<LinkHolder>("animationLink")})
        EXPECT_FALSE(holder->holdsLink()) << holder->objectName().toStdString();

    // The next opening makes the link afresh.
    testenv::answerNextModal(QStringLiteral("okButton"));
    menuItem("OnlineManual1")->trigger();
    EXPECT_TRUE(addons<QCheckBox>("contentsLinkMade")->isChecked());
    // Four openings in all: three from the loop and one after clearing. The contents page is in
    // both groups, so it counts twice.
    EXPECT_EQ(desktop.paths(4).count(folder.file("User manual/Contents.html")), 2);
}

TEST_F(AppTest, HelpListGifReplacesTheAddOnsPicture)
{
    QImage red = platform::makeBitmap(20, 10);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(platform::writeGif(red, folder.file("User manual/clip.gif")));
    auto* picture = addons<platform::ImageControl>("addonsPicture");
    // Starts with a picture of another size, so the 20 by 10 found at the end can only have come
    // from the clip.
    picture->setBitmap(platform::makeBitmap(5, 5));

    addons<AddonsTab>("addonsTab")->listHelpClips();
    auto* clips = addons<QListWidget>("helpClipList");
    const auto found = clips->findItems(QStringLiteral("clip.gif"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(clips->count(), 1); // the RTF and HTML files are not clips
    clips->setCurrentItem(found.first());
    // The signal is emitted directly, which runs the double-click handling without mouse events or
    // a visible list.
    emit clips->itemDoubleClicked(found.first());

    EXPECT_EQ(picture->bitmap().size(), QSize(20, 10));
    EXPECT_EQ(picture->bitmap().pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_FALSE(addons<QToolButton>("stepThroughButton")->isEnabled()); // the clip buttons are for AVI clips only
}

TEST(FrameCounter, StepsAndWrapsToTheFirstFrame)
{
    // Below the frame count the counter goes up by one, so 2 of 3 gives 3. At or above it the
    // counter returns to 1, so both 3 of 3 and 7 of 3 give 1. With no frames it stays as it is: 2
    // of 0 gives 2.
    const struct {
        int counter, frames, next;
    } cases[] = {{1, 3, 2}, {2, 3, 3}, {3, 3, 1}, {7, 3, 1}, {0, 3, 1}, {1, 1, 1}, {2, 0, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(steppedFrame(c.counter, c.frames), c.next) << c.counter << " of " << c.frames;
    EXPECT_EQ(frameLabel(12), "Frame: 12");
}

TEST_F(AppTest, AnimationMethodsButtonShowsTheMethodsPage)
{
    // The spy is connected before the click so that a page that loads quickly is not missed. The
    // address is read from the signal's first argument.
    QSignalSpy loaded(control<platform::WebView>(windows().imageBrowser, "webView"), &platform::WebView::navigateComplete);
    partControl<QToolButton>("methodsTab", "methodsPageButton")->click();
    ASSERT_TRUE(testenv::waitUntil([&] { return loaded.count() > 0; }));
    EXPECT_EQ(loaded.first().first().toUrl().toLocalFile(), folder.file("User manual/Vistamire.html"));
    EXPECT_TRUE(windows().imageBrowser->isVisible());
    EXPECT_FALSE(control<QFrame>(windows().imageBrowser, "webPanel")->isHidden());
}

TEST_F(AppTest, HelpOpensTheNamedDocumentOrTheContents)
{
    DesktopOpener desktop;
    // Called with a document name it opens that document, while the menu item opens the contents
    // page.
    showHelpDocument(*windows().mainFrame, QStringLiteral("PAINTHELP.RTF"));
    menuItem("HelpText1")->trigger();
    QStringList opened = desktop.paths(2);
    opened.sort(); // the two openers run side by side
    EXPECT_EQ(opened, (QStringList{folder.file("User manual/Contents.html"),
                                   folder.file("User manual/PAINTHELP.RTF")}));

    // A missing document is reported in a message instead of being opened, so the count of
    // recorded openings stays at two.
    testenv::answerNextModal(QStringLiteral("OK"));
    showHelpDocument(*windows().mainFrame, QStringLiteral("Missing.RTF"));
    EXPECT_EQ(desktop.recorded().size(), 2);
}
