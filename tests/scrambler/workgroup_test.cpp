/*
 * Covers the main window's tab where a key and a scrambled picture are pasted by clicking on them,
 * unscrambled in place and sent on to the paint page, together with the tab's web browser and help
 * panels. Pictures enter through the real clipboard or are set directly, and the outcome is read
 * from the same controls, the page or the preview. The browser tests wait in a running event loop,
 * because loading a page and running its scripts finish later. Refusals and cancelled questions
 * must leave both pictures and the page unchanged.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "testwindows.h"
#include "enginepage.h"
#include "../app/questions.h"
#include "animation/preview_window.h"
#include "app/information_dialog.h"
#include "app/main_window.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "model/page.h"
#include "paint/page_area.h"
#include "pictures.h"
#include "platform/imagecontrol.h"
#include "platform/webview.h"
#include "app/pagecontrol.h"
#include "scrambler/open_scrambled_dialog.h"
#include "scrambler/scramble.h"
#include "testenv.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

class WorkgroupTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        createWindows(windows());
        windows().pageArea->pageView()->setBitmap(page);
        windows().pageArea->refitPage();
        windows().pageArea->setPageName(QStringLiteral("page.bmp"));
        windows().pageArea->page().markSaved();
    }
    // No primed file dialogs are cleared here, as no test in this fixture queues any.
    void TearDown() override { destroyWindows(windows()); }

    // A control of the Scramble or Workgroup tab, found by its name.
    template <typename T>
    static T* part(const char* name)
    {
        // findChild gives null when no child has both this name and this type. The callers use the
        // result at once, so the strings must stay in step with the controls' object names.
        return windows().mainWindow->findChild<T*>(QLatin1String(name));
    }

    // Copies picture to the real clipboard and clicks the panel's picture.
    static void clickPaste(platform::ImageControl* image, const QImage& picture)
    {
        // The clipboard has to be filled before the click, since the click is what reads it.
        QApplication::clipboard()->setImage(picture);
        click(image);
    }
    static void click(platform::ImageControl* image)
    {
        // A press without a release is enough to trigger a paste, and it has been handled when
        // sendEvent returns.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), image->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(image, &press);
    }

    testenv::TempProgramFolder folder;
    // The page is flat in colour and 12 by 9, while picture is noise and 37 by 23. A glance at the
    // page's bitmap therefore tells which of them it holds.
    const QImage page = solidPicture(12, 9, qRgb(40, 80, 120));
    const QImage picture = noisePicture(37, 23, 3);
    const QImage key = noisePicture(5, 4, 8);
};

} // namespace

TEST_F(WorkgroupTabTest, PastedKeyAndScrambleUnscrambleAndShowLarger)
{
    clickPaste(part<platform::ImageControl>("keyPicture"), key);
    clickPaste(part<platform::ImageControl>("scrambledPicture"), scrambler::scrambleFully(picture, key));
    part<QToolButton>("unscrambleButton")->click();
    // The result replaces the scrambled picture in the same control, and the key stays for further
    // use.
    EXPECT_EQ(part<platform::ImageControl>("scrambledPicture")->bitmap(), picture);
    EXPECT_EQ(part<platform::ImageControl>("keyPicture")->bitmap(), key);
    // The open dialog has an unscrambled picture of its own. Work done in the tab must leave
    // nothing behind in it.
    EXPECT_TRUE(control<platform::ImageControl>(windows().openScrambledDialog, "unscrambledImage")->bitmap().isNull());
    EXPECT_TRUE(part<QToolButton>("unscrambleButton")->isEnabled());

    part<QToolButton>("viewLargerButton")->click();
    EXPECT_TRUE(windows().previewWindow->isVisible());
    EXPECT_EQ(windows().previewWindow->size(), picture.size());
    EXPECT_EQ(windows().previewWindow->picture(), picture);
}

TEST_F(WorkgroupTabTest, TooSmallPictureAndEmptyClipboardAreRefused)
{
    clickPaste(part<platform::ImageControl>("keyPicture"), key);
    // At 3 by 3 the picture is refused, and it has to stay in the panel as pasted. The key is
    // pasted first so that a missing key can't be the cause.
    clickPaste(part<platform::ImageControl>("scrambledPicture"), noisePicture(3, 3));
    testenv::answerNextModal(QStringLiteral("okYesButton"));
    part<QToolButton>("unscrambleButton")->click();
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "This picture is too small to be unscrambled.");
    EXPECT_EQ(part<platform::ImageControl>("scrambledPicture")->bitmap(), noisePicture(3, 3));

    QApplication::clipboard()->clear();
    QStringList asked;
    // This message is answered through the question helper, which records its text, while the size
    // refusal above appears in the information dialog.
    answerQuestions({"OK"}, &asked);
    click(part<platform::ImageControl>("keyPicture"));
    EXPECT_EQ(asked, QStringList{"Clipboard not available"});
    EXPECT_EQ(part<platform::ImageControl>("keyPicture")->bitmap(), key);
}

TEST_F(WorkgroupTabTest, ClearBothOnlyOnYes)
{
    part<platform::ImageControl>("keyPicture")->setBitmap(key);
    part<platform::ImageControl>("scrambledPicture")->setBitmap(picture);
    // Both ways of declining are tried. The list of questions is new in each round, so the
    // comparison also proves that exactly one was asked.
    for (const char* answer : {"No", "Cancel"}) {
        QStringList asked;
        answerQuestions({QString::fromLatin1(answer)}, &asked);
        part<QToolButton>("clearBothButton")->click();
        EXPECT_EQ(asked, QStringList{"Clear both of the images in Click Paste?"});
        EXPECT_EQ(part<platform::ImageControl>("keyPicture")->bitmap(), key) << answer;
        EXPECT_EQ(part<platform::ImageControl>("scrambledPicture")->bitmap(), picture) << answer;
    }
    QStringList asked;
    answerQuestions({"Yes"}, &asked);
    part<QToolButton>("clearBothButton")->click();
    EXPECT_TRUE(part<platform::ImageControl>("keyPicture")->bitmap().isNull());
    EXPECT_TRUE(part<platform::ImageControl>("scrambledPicture")->bitmap().isNull());
}

TEST_F(WorkgroupTabTest, SendLowerImageAsksFirstAndNamesThePageTemp)
{
    part<platform::ImageControl>("scrambledPicture")->setBitmap(picture);
    // The browser is given a title of its own, so that a page named after the browsed file would
    // be noticed.
    windows().imageBrowser->setWindowTitle(folder.file(QStringLiteral("browsed.bmp")));
    // The unsaved change makes the send ask first, and Cancel must keep the page, its title and
    // its modified flag.
    windows().pageArea->page().change(Page::Undo::Keep);
    QStringList asked;
    answerQuestions({"Cancel"}, &asked);
    part<QToolButton>("sendToPaintButton")->click();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), page);
    EXPECT_EQ(windows().mainWindow->windowTitle(), "page.bmp");
    EXPECT_TRUE(windows().pageArea->isModified());

    // With the page marked saved there is nothing to ask about, so no answer is queued for the
    // second send.
    windows().pageArea->page().markSaved();
    part<QToolButton>("sendToPaintButton")->click();
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), picture);
    // The title is compared in lower case, which leaves the capitals of the temporary name open.
    EXPECT_EQ(windows().mainWindow->windowTitle().toLower(), "temp.bmp");
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().size(), QSize(100, 100));

    // Over the page's limit: the hand-over's message, and nothing else.
    part<platform::ImageControl>("scrambledPicture")->setBitmap(solidPicture(2501, 2, qRgb(0, 0, 0)));
    testenv::answerNextModal(QStringLiteral("okYesButton"));
    part<QToolButton>("sendToPaintButton")->click();
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Image is larger than 2500 wide or high");
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), picture);
    EXPECT_FALSE(windows().imageBrowser->isVisible());
}

TEST_F(WorkgroupTabTest, ShippedExampleUnscramblesWithItsShippedKey)
{
    const QString example = folder.file(QStringLiteral("bin/workgroup/"));
    const QImage plain(testenv::fixture(QStringLiteral("scrambler/workgroup-plain.png")));
    // QImage reports a failed load as a null image and not as an error, so this is checked before
    // its size and pixels are used.
    ASSERT_FALSE(plain.isNull());
    const QImage unscrambled =
        scrambler::unscrambleFully(QImage(example + "scrambled.png"), QImage(example + "key.png"));
    ASSERT_EQ(unscrambled.size(), plain.size());
    // Unscrambling with the key doesn't give the plain picture itself but scramblePicture applied
    // to it, so the expected value has to go through the same step.
    EXPECT_EQ(unscrambled, scrambler::scramblePicture(plain));

    bool loaded = false;
    // The connection is made before the click, so that a page that loads quickly can't finish
    // unnoticed.
    QObject::connect(part<platform::WebView>("workgroupBrowser"), &platform::WebView::navigateComplete, windows().mainWindow,
                     [&](const QUrl&, bool ok) { loaded = ok; });
    part<QToolButton>("exampleSiteButton")->click();
    EXPECT_EQ(part<QLineEdit>("addressEdit")->text(), example + "example.html");
    // The wait keeps events running for up to 30 seconds. It is fatal because the script below
    // needs a loaded page.
    ASSERT_TRUE(testenv::waitUntil([&] { return loaded; }, 30000));
    // Both shipped pictures show in the page.
    EXPECT_TRUE(testenv::waitUntil([] {
        int shown = -1;
        // The script's answer comes back later, and -1 stands for no answer yet. An image counts
        // only once it has a width, so while one of the two is still loading the answer is 1 and
        // the outer wait asks again.
        enginePage(part<platform::WebView>("workgroupBrowser"))->runJavaScript(
            "[...document.images].filter(function (i) { return i.naturalWidth > 0; }).length",
            [&shown](const QVariant& value) { shown = value.toInt(); });
        // Waiting here also keeps the local variable alive for the callback that writes to it.
        testenv::waitUntil([&] { return shown >= 0; }, 5000);
        return shown == 2;
    }));
}

// A page in the tab's browser may assign window.status and its title as the
// browser's own generated pages do; neither reaches a command here.
TEST_F(WorkgroupTabTest, PageCommandsFromTheBrowserDoNothing)
{
    const QString html = folder.file(QStringLiteral("hostile.html"));
    const QString target = folder.file(QStringLiteral("target.bmp"));
    QFile file(html);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // arg() replaces both places marked %1, so the title and the status text name the same
    // picture.
    file.write(QStringLiteral("<html><head><title>ZorbImageManagerShow:%1</title></head><body><script>"
                              "window.status = 'ZorbImageManagerShow:%1';</script></body></html>")
                   .arg(target)
                   .toUtf8());
    file.close();
    // The target is a real picture that differs from the page. Had the command been carried out,
    // the page would visibly change.
    QImage other = solidPicture(6, 6, qRgb(255, 0, 0));
    other.save(target, "BMP");

    // This shows that the status text did reach the view. Without it the test would also pass if
    // the script had never run.
    bool statusSeen = false;
    QObject::connect(part<platform::WebView>("workgroupBrowser"), &platform::WebView::statusTextChanged, windows().mainWindow,
                     [&](const QString& text) { statusSeen = statusSeen || text.startsWith("ZorbImageManagerShow:"); });
    part<QLineEdit>("addressEdit")->setText(html);
    part<QToolButton>("visitButton")->click();
    ASSERT_TRUE(testenv::waitUntil([&] { return statusSeen; }, 30000));
    // The condition never holds, so this simply runs events for 300 milliseconds and gives a late
    // reaction time to appear before the checks.
    testenv::waitUntil([] { return false; }, 300);
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), page);
    EXPECT_EQ(windows().mainWindow->windowTitle(), "page.bmp");
    EXPECT_FALSE(windows().imageBrowser->isVisible());
}

TEST_F(WorkgroupTabTest, HelpPanelAndTheScrambleTabsPicture)
{
    // isVisible is true only when all parents are shown as well, so the main window has to be on
    // screen and the right tab in front.
    windows().mainWindow->show();
    showFrameTab("workgroupPage");
    EXPECT_TRUE(part<QFrame>("workgroupHelpPanel")->isHidden());
    part<QToolButton>("workgroupHelpButton")->click();
    QApplication::processEvents();
    EXPECT_TRUE(part<QFrame>("workgroupHelpPanel")->isVisible());
    // The layout has been brought up to date by the events run above. bottom() is the last row
    // inside the browser, so one at 0 with a height of 300 gives 299, and a panel starting at 300
    // passes.
    EXPECT_GE(part<QFrame>("workgroupHelpPanel")->y(),
              part<platform::WebView>("workgroupBrowser")->geometry().bottom());
    part<QToolButton>("workgroupHelpDoneButton")->click();
    EXPECT_TRUE(part<QFrame>("workgroupHelpPanel")->isHidden());

    showFrameTab("scramblePage");
    EXPECT_EQ(part<platform::ImageControl>("explanationPicture")->bitmap().size(), QSize(540, 430));
    // The heights are those expected after each click. The first button opens the picture to 430,
    // the full height of its bitmap, in a panel of 440. The second brings them back to 57 and 73,
    // so the rows have to run in this order.
    const struct {
        QToolButton* button;
        int picture, panel;
    } steps[] = {{part<QToolButton>("morePictureButton"), 430, 440}, {part<QToolButton>("pictureDoneButton"), 57, 73}};
    for (const auto& s : steps) {
        s.button->click();
        QApplication::processEvents();
        EXPECT_EQ(part<platform::ImageControl>("explanationPicture")->height(), s.picture);
        EXPECT_EQ(part<QFrame>("explanationPanel")->height(), s.panel);
    }
}
