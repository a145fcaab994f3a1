// The generated pages in the real web engine: buttons clicked by script send
// their commands back to the window.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "testwindows.h"
#include "enginepage.h"
#include "paint/page_area.h"
#include "webpage.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "browser/image_browser.h"
#include "browserfixture.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/webview.h"
#include "windowcontrol.h"

namespace {

// Waits for the web view to finish loading url.
bool loaded(const QUrl& url)
{
    // Once set, the flag stays set: a later signal for another address or a failed load does not
    // clear it. A failed load of the right address does not set it either.
    bool done = false;
    // Callers start the navigation first and the connection is made afterwards, so call this
    // straight after browseTo or openPicturePage. If events were handled in between, the signal
    // could pass unheard and the wait would run its full 20 s.
    auto connection = QObject::connect(control<platform::WebView>(windows().imageBrowser, "webView"), &platform::WebView::navigateComplete,
                                       [&](const QUrl& at, bool ok) { done = done || (ok && at == url); });
    const bool finished = testenv::waitUntil([&] { return done; }, 20000);
    // The lambda holds a reference to the local flag, so the connection must not outlive this
    // function.
    QObject::disconnect(connection);
    return finished;
}

// Turns the engine's asynchronous script call into a plain one by waiting for the callback. If no
// answer comes within 10 s the result is an invalid QVariant, which reads as 0, false or an empty
// string in the checks.
QVariant evaluate(const QString& script)
{
    QVariant result;
    bool done = false;
    enginePage(control<platform::WebView>(windows().imageBrowser, "webView"))->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    testenv::waitUntil([&] { return done; }, 10000);
    return result;
}

} // namespace

TEST_F(BrowserTest, PageButtonLoadsThePictureIntoThePage)
{
    QDir(folder.path()).mkdir("My Pics");
    // The folder has a space, and the name adds an apostrophe, an ampersand and a percent sign,
    // which matter in script strings, HTML and file addresses respectively.
    const QString file = folder.file("My Pics/cat's & dog 100%.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(48, 32), file));
    windows().imageBrowser->show();
    ASSERT_TRUE(windows().imageBrowser->openPicturePage(file));
    ASSERT_TRUE(loaded(imview(folder)));
    EXPECT_TRUE(testenv::waitUntil([] {
        // While the picture is loading the expression is false, which toInt turns into 0; once it
        // is complete the expression gives the real width, 48.
        return evaluate("document.querySelector('img').complete && document.querySelector('img').naturalWidth")
                   .toInt() == 48;
    }));
    EXPECT_EQ(evaluate(clickButton("Load image into Paint Area")).toBool(), true);
    EXPECT_TRUE(testenv::waitUntil([] { return windows().pageArea->pageView()->bitmap() == quarteredPicture(48, 32); }));
    EXPECT_EQ(control<QLabel>(windows().imageBrowser, "chosenFileLabel")->text(), file);
    EXPECT_FALSE(windows().imageBrowser->isVisible());
}

TEST_F(BrowserTest, HalfButtonOfABitmapShowsItAtHalfSize)
{
    const QString file = folder.file("half.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(64, 40), file));
    windows().imageBrowser->show();
    windows().imageBrowser->openPicturePage(file);
    ASSERT_TRUE(loaded(imview(folder)));
    EXPECT_EQ(evaluate(clickButton("1/2")).toBool(), true);
    // Half of 64 by 40 is 32 by 20.
    EXPECT_TRUE(testenv::waitUntil([] { return control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().size() == QSize(32, 20); }));
    EXPECT_TRUE(control<QRadioButton>(windows().imageBrowser, "cropZoomModeButton")->isChecked());
    EXPECT_EQ(windows().imageBrowser->windowTitle(), "Temp.bmp");
    windows().imageBrowser->hide();
}

TEST_F(BrowserTest, AnotherPageSettingTheSameStatusIsIgnored)
{
    const QString file = folder.file("victim.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(20, 20), file));
    // Taken before the page is opened, so the test does not depend on what the paint area happens
    // to hold.
    const QImage before = windows().pageArea->pageView()->bitmap();
    // The page sets the status twice, once by itself while loading and once from a click, so both
    // ways are covered.
    writeBytes("other.html", ("<html><body><script>window.status='ZorbImageManagerShow:" + file.toUtf8() +
                              "';</script><button onclick=\"window.status='ZorbImageManagerShow:" + file.toUtf8() +
                              "'\">go</button></body></html>"));
    windows().imageBrowser->show();
    control<QFrame>(windows().imageBrowser, "webPanel")->show();
    windows().imageBrowser->browseTo(folder.file("other.html"));
    ASSERT_TRUE(loaded(QUrl::fromLocalFile(folder.file("other.html"))));
    EXPECT_EQ(evaluate(clickButton("go")).toBool(), true);
    // Something that should not happen cannot be waited for, so the test allows half a second for
    // a command to take effect.
    testenv::waitUntil([] { return false; }, 500);
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), before);
    // Loading a picture from its page hides this window, so a window still on show is a second
    // sign that nothing was loaded.
    EXPECT_TRUE(windows().imageBrowser->isVisible());
    windows().imageBrowser->hide();
}

TEST_F(BrowserTest, ANameWithMarkupShowsAsText)
{
    // Written into the page unescaped, the quote would close the attribute, the next character
    // would close the tag, and a script element would follow. The count of scripts below would
    // then no longer be 0.
    const QString file = folder.file("x\"><script>document.title='owned'<.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(24, 16), file));
    windows().imageBrowser->show();
    windows().imageBrowser->openPicturePage(file);
    ASSERT_TRUE(loaded(imview(folder)));
    EXPECT_EQ(evaluate("document.scripts.length").toInt(), 0);
    EXPECT_EQ(evaluate("document.title").toString(), "Quillmoor");
    // The engine hands back the decoded attribute, so equality with the path shows that escaping
    // lost no character.
    EXPECT_EQ(evaluate("document.querySelector('img').alt").toString(), file);
    EXPECT_TRUE(testenv::waitUntil([] { return evaluate("document.querySelector('img').naturalWidth").toInt() == 24; }));
    // The odd name also has to survive the way back, from the button's command to the file that
    // gets opened.
    EXPECT_EQ(evaluate(clickButton("Load image into Paint Area")).toBool(), true);
    EXPECT_TRUE(testenv::waitUntil([] { return windows().pageArea->pageView()->bitmap() == quarteredPicture(24, 16); }));
}

TEST_F(BrowserTest, ClipTakesEveryRowOfTheWebView)
{
    const QString file = folder.file("clip.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(40, 40), file));
    windows().imageBrowser->show();
    windows().imageBrowser->showMaximized();
    windows().imageBrowser->openPicturePage(file);
    ASSERT_TRUE(loaded(imview(folder)));
    // The engine paints the maximised page on its own time.
    ASSERT_TRUE(testenv::waitUntil([] {
        // The widget takes its new size before the page is laid out again. Equal widths show that
        // the page has caught up with the maximised window.
        return evaluate("window.innerWidth").toInt() == control<platform::WebView>(windows().imageBrowser, "webView")->width();
    }));
    testenv::waitUntil([] { return false; }, 300);
    windows().imageBrowser->clipWebView();
    const QSize view = control<platform::WebView>(windows().imageBrowser, "webView")->size();
    // The clip is 30 narrower and 10 lower than the view. For a view of 1000 by 700 that is 970 by
    // 690, and the pixel checked below is in column 960, nine columns inside the clip's right
    // edge.
    EXPECT_EQ(windows().pageArea->pageView()->bitmap().size(), QSize(view.width() - 30, view.height() - 10));
    EXPECT_EQ(windows().mainWindow->windowTitle(), "temp.bmp");
    // The page's cream background, not an empty grab.
    EXPECT_EQ(windows().pageArea->pageView()->bitmap().pixel(view.width() - 40, 5), qRgb(0xFF, 0xFF, 0xEF));
    // Undoes showMaximized, so the window is not left in that state.
    windows().imageBrowser->showNormal();
    windows().imageBrowser->hide();
}
