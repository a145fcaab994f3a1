/*
 * Drives freshly made windows to a loaded start page and checks what the first show leaves behind:
 * the start page file, the pictures and the address browsed. A fixture test that needs other
 * files, preferences or prepared answers sets them before calling showAndLoad, since the first
 * show acts on what it finds at that moment. The last test stands apart: it makes and destroys its
 * own windows in order to time them.
 */
#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QUrl>
#include <QWebEngineView>
#include <iostream>

#include "testwindows.h"
#include "animation/animation_manager.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "appfixture.h"
#include "browser/image_browser.h"
#include "browser/startpage.h"
#include "paint/segmorph_about_box.h"
#include "platform/imagecontrol.h"
#include "platform/linelistbox.h"
#include "platform/radiogroup.h"
#include "platform/richtext/richedit.h"
#include "platform/textfile.h"
#include "platform/webview.h"
#include "questions.h"
#include "framecontrol.h"
#include "windowcontrol.h"

namespace {

// Shows the main window, then opens the image browser from its menu and
// waits until the browser has loaded a page. Until the browser is opened, its
// page is only noted: the web engine is not started for a window not on show.
QUrl showAndLoad()
{
    // The spy has to exist before the show, or a page loaded too early would escape the count of 0
    // below.
    QSignalSpy loaded(control<platform::WebView>(windows().imageBrowser, "webView"), &platform::WebView::navigateComplete);
    windows().mainWindow->show();
    // The condition is always false, so the wait runs to its limit and gives an unwanted load time
    // to turn up.
    testenv::waitUntil([] { return false; }, 200);
    EXPECT_EQ(control<platform::WebView>(windows().imageBrowser, "webView")->findChild<QWebEngineView*>(), nullptr);
    EXPECT_EQ(loaded.count(), 0);
    frameControl<QMenuBar>("mainMenu")->findChild<QAction*>(QStringLiteral("ImageBrowser1"))->trigger();
    // On a timeout the spy is still empty, so first() must not be reached; the caller gets an
    // empty address to compare instead.
    if (!testenv::waitUntil([&] { return loaded.count() > 0; }))
        return QUrl();
    return loaded.first().first().toUrl();
}

} // namespace

TEST_F(AppTest, FirstShowWritesTheStartPageFileAndNavigatesOnceOnly)
{
    ASSERT_FALSE(QFile::exists(folder.file("bin/psttrt.fle")));
    const QUrl loaded = showAndLoad();

    const auto lines = platform::readLines(folder.file("bin/psttrt.fle"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, QStringList{defaultStartAddress()});
    EXPECT_EQ(windows().animationManager->sharedLineBuffer()->count(), 0); // the shared buffer is left empty
    EXPECT_EQ(loaded, QUrl::fromLocalFile(defaultStartAddress()));

    // The preferences' defaults: opening animation, XP banner, logo.
    EXPECT_EQ(windows().mainWindow->findChild<platform::ImageControl*>("addonsPicture")->pictureKind(), platform::ImageControl::PictureKind::Gif);
    EXPECT_FALSE(frameControl<platform::ImageControl>("toolBarBanner")->bitmap().isNull());
    EXPECT_FALSE(control<platform::ImageControl>(windows().imageBrowser, "bannerImage")->bitmap().isNull());
    EXPECT_FALSE(windows().segmorphAboutBox->logo().isNull());
    const auto* textEditor = windows().mainWindow->findChild<platform::RichEdit*>(QStringLiteral("richTextEditor"));
    EXPECT_FALSE(textEditor->toPlainText().isEmpty()); // the hint text
    EXPECT_FALSE(textEditor->document()->isModified());

    // Counting starts after the first load, so a hide and a second show must add nothing to 0.
    int navigations = 0;
    QObject::connect(control<platform::WebView>(windows().imageBrowser, "webView"), &platform::WebView::beforeNavigate,
                     [&](const QUrl&, bool*) { ++navigations; });
    windows().mainWindow->hide();
    windows().mainWindow->show();
    testenv::waitUntil([] { return false; }, 300);
    EXPECT_EQ(navigations, 0);
}

TEST_F(AppTest, FirstShowTakesTheStartPageFromTheFileAndSkipsTheOffSteps)
{
    const QString page = folder.file("User manual/Contents.html");
    const QString other = folder.file("start.html");
    QFile::copy(page, other);
    // The first line is the address to open. The second only has to survive: a count of 2
    // afterwards shows that the file was not rewritten with the single default line.
    ASSERT_TRUE(platform::writeLines(folder.file("bin/psttrt.fle"), {other, "ignored"}));
    control<QCheckBox>(windows().preferencesWindow, "cowboyCheck")->setChecked(false);
    control<platform::RadioGroup>(windows().preferencesWindow, "desktopThemeChoice")->setItemIndex(PreferencesWindow::ThemeStandard);

    EXPECT_EQ(showAndLoad(), QUrl::fromLocalFile(other));
    EXPECT_EQ(platform::readLines(folder.file("bin/psttrt.fle"))->size(), 2);
    EXPECT_EQ(windows().mainWindow->findChild<platform::ImageControl*>("addonsPicture")->pictureKind(), platform::ImageControl::PictureKind::Empty);
    EXPECT_TRUE(frameControl<platform::ImageControl>("toolBarBanner")->bitmap().isNull());
}

TEST_F(AppTest, FirstShowReportsAStartPageFileItCannotWriteAndStillBrowses)
{
    // With its folder gone the file cannot be created, which forces the failure that has to be
    // reported.
    ASSERT_TRUE(QDir(folder.file("bin")).removeRecursively());
    QStringList asked;
    // Prepared before the show, because the question comes up while showAndLoad is running; asked
    // collects its text.
    answerQuestions({"OK"}, &asked);
    EXPECT_EQ(showAndLoad(), QUrl::fromLocalFile(defaultStartAddress()));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains("psttrt.fle"));
}

// Not a check: the figure for the report, from the first window made to the
// main window's first show done.
TEST(StartUpTime, FromFirstWindowToMainWindowShown)
{
    // A plain TEST has no fixture, so the folder and windows are made here, and the windows are
    // destroyed while the folder still exists.
    testenv::TempProgramFolder folder;
    QElapsedTimer clock;
    clock.start();
    createWindows(windows());
    windows().mainWindow->show();
    // Read as soon as show() returns, so work left to the event loop is not in the figure.
    const qint64 shown = clock.elapsed();
    std::cout << "[ startup ] windows created and main window shown in " << shown << " ms\n";
    RecordProperty("startup_ms", static_cast<int>(shown));
    destroyWindows(windows());
}
