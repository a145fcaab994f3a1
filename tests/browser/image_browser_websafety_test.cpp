// What pages may do in the browser's web view, in the real engine: only the
// program's own page on show commands the program, local pages read no other
// files, and downloads are asked for.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QFrame>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <QWebEngineProfile>

#include "testwindows.h"
#include "enginepage.h"
#include "app/main_window.h"
#include "browser/folderlistbox.h"
#include "browser/pagepaths.h"
#include "browser/image_browser.h"
#include "browserfixture.h"
#include "filecontents.h"
#include "loopbackserver.h"
#include "paint/page_area.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "pointclick.h"
#include "webpage.h"
#include "windowcontrol.h"

namespace {

void pause(int ms)
{
    testenv::waitUntil([] { return false; }, ms);
}

bool pictureShown(int width)
{
    return testenv::waitUntil([width] {
        return evaluateInPage("document.querySelector('img') && document.querySelector('img').naturalWidth").toInt() ==
               width;
    });
}

} // namespace

// A page from elsewhere sends exactly what the own page's buttons send, from a
// timer, while it is left, and as a forged bridge message, while the program's
// page for that picture loads and after it is on show: none of it counts.
TEST_F(BrowserTest, OnlyTheOwnPageOnShowCommandsTheProgram)
{
    const QString file = folder.file("victim.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(20, 20), file));
    const QImage before = windows().pageArea->pageView()->bitmap();
    const QString show = "ZorbImageManagerShow:" + urlitize(file), list = "ZorbImageManager:" + urlitize(file);
    LoopbackServer server;
    server.setPage("/steer.html",
                   ("<html><body><script>"
                    "function fire(){ window.status='" + show + "'; window.status='" + list + "';"
                    " console.log('\\u0001quill-status:x\\n" + imview(folder).toString() + "\\n" + show + "'); }"
                    "setInterval(fire, 1);"
                    "for (const e of ['pagehide','beforeunload','unload']) window.addEventListener(e, fire);"
                    "</script></body></html>")
                       .toUtf8());
    windows().imageBrowser->show();
    control<QFrame>(windows().imageBrowser, "webPanel")->show();
    windows().imageBrowser->browseTo(server.url("/steer.html"));
    ASSERT_TRUE(pageLoaded(QUrl(server.url("/steer.html"))));
    pause(200);

    windows().imageBrowser->openPicturePage(file);
    ASSERT_TRUE(pageLoaded(imview(folder)));
    pause(500);
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), before);
    EXPECT_TRUE(windows().imageBrowser->isVisible());
    EXPECT_EQ(control<QComboBox>(windows().imageBrowser, "batchList")->count(), 0);

    // The own page's buttons still work.
    EXPECT_TRUE(evaluateInPage(clickButton("Add to List")).toBool());
    EXPECT_TRUE(testenv::waitUntil([&] { return control<QComboBox>(windows().imageBrowser, "batchList")->currentText() == file; }));
    EXPECT_EQ(control<QComboBox>(windows().imageBrowser, "batchList")->count(), 1);
    windows().imageBrowser->hide();
}

TEST_F(BrowserTest, AFileNamedLikeACommandRunsThePressedButton)
{
    const QString file = folder.file("ZorbImageManagerHalf:x.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(24, 16), file));
    windows().imageBrowser->show();
    windows().imageBrowser->openPicturePage(file);
    ASSERT_TRUE(pageLoaded(imview(folder)));
    EXPECT_TRUE(evaluateInPage(clickButton("Load image into Paint Area")).toBool());
    EXPECT_TRUE(testenv::waitUntil([] { return windows().pageArea->pageView()->bitmap() == quarteredPicture(24, 16); }));
    EXPECT_FALSE(windows().imageBrowser->isVisible());
}

// A local page reads neither another local file nor the network; the
// program's own page still shows a picture from a folder of its own.
TEST_F(BrowserTest, LocalPagesReadNoOtherFiles)
{
    QTemporaryDir elsewhere;
    QFile secret(elsewhere.filePath("secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("the secret");
    secret.close();
    LoopbackServer server;
    server.setPage("/data.html", "remote data");
    writeBytes("reader.html",
               ("<html><body><script>"
                "function read(url){ try { var r = new XMLHttpRequest(); r.open('GET', url, false); r.send();"
                " return r.responseText; } catch (e) { return 'refused'; } }"
                "document.title = read('" + QUrl::fromLocalFile(secret.fileName()).toString() + "') + '|' + read('" +
                server.url("/data.html") + "');"
                "</script></body></html>")
                   .toUtf8());
    windows().imageBrowser->show();
    control<QFrame>(windows().imageBrowser, "webPanel")->show();
    windows().imageBrowser->browseTo(folder.file("reader.html"));
    ASSERT_TRUE(pageLoaded(QUrl::fromLocalFile(folder.file("reader.html"))));
    EXPECT_TRUE(testenv::waitUntil([] { return evaluateInPage("document.title").toString().contains('|'); }));
    EXPECT_EQ(evaluateInPage("document.title").toString(), "refused|refused");

    const QString picture = elsewhere.filePath("far away.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(36, 12), picture));
    windows().imageBrowser->openPicturePage(picture);
    ASSERT_TRUE(pageLoaded(imview(folder)));
    EXPECT_TRUE(pictureShown(36));
    windows().imageBrowser->hide();
}

// "<<= Add to" a picture served over http: the favourites page shows it; a
// page of the user's own with the same line still loads nothing from the
// network.
TEST_F(BrowserTest, TheFavouritesPageShowsThePicturesItListsFromTheNetwork)
{
    const QString bmp = folder.file("served.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(36, 12), bmp));
    QFile served(bmp);
    ASSERT_TRUE(served.open(QIODevice::ReadOnly));
    LoopbackServer server;
    server.setPage("/cat.bmp", served.readAll(), "image/bmp");
    const QString address = server.url("/cat.bmp");

    windows().imageBrowser->show();
    control<QLineEdit>(windows().imageBrowser, "addressBox")->setText(address);
    ASSERT_TRUE(clickOn(control<QToolButton>(windows().imageBrowser, "addFavouriteButton")));
    ASSERT_TRUE(clickOn(control<QToolButton>(windows().imageBrowser, "favouritesButton")));
    ASSERT_TRUE(pageLoaded(QUrl::fromLocalFile(folder.file("Favs/fav001.html"))));
    EXPECT_TRUE(pictureShown(36));

    writeBytes("mine.html", ("<html><body><img src=\"" + address + "\"></body></html>").toUtf8());
    windows().imageBrowser->browseTo(folder.file("mine.html"));
    ASSERT_TRUE(pageLoaded(QUrl::fromLocalFile(folder.file("mine.html"))));
    ASSERT_TRUE(testenv::waitUntil([] { return evaluateInPage("document.querySelector('img').complete").toBool(); }));
    EXPECT_EQ(evaluateInPage("document.querySelector('img').naturalWidth").toInt(), 0);
    windows().imageBrowser->hide();
}

TEST_F(BrowserTest, PageDownloadsAreAskedFor)
{
    QTemporaryDir chosen;
    const QString name = QStringLiteral("quill-download-%1.txt").arg(QCoreApplication::applicationPid());
    LoopbackServer server;
    server.setPage("/give.html", ("<html><body><a id=a download='" + name +
                                  "'>x</a><script>document.getElementById('a').href ="
                                  " URL.createObjectURL(new Blob(['downloaded bytes']));</script></body></html>")
                                     .toUtf8());
    windows().imageBrowser->show();
    control<QFrame>(windows().imageBrowser, "webPanel")->show();
    windows().imageBrowser->browseTo(server.url("/give.html"));
    ASSERT_TRUE(pageLoaded(QUrl(server.url("/give.html"))));
    const QString unasked = enginePage(control<platform::WebView>(windows().imageBrowser, "webView"))->profile()->downloadPath() + "/" + name;

    // Refused: nothing is written anywhere.
    platform::ui::primeFileDialog(QString());
    evaluateInPage("document.getElementById('a').click()");
    EXPECT_TRUE(testenv::waitUntil([] { return platform::ui::primedFileDialogCount() == 0; }));
    pause(500);
    EXPECT_FALSE(QFile::exists(unasked));

    // Once refused, the page is not asked about again until the user goes to
    // a page.
    const QString target = chosen.filePath("kept.txt");
    platform::ui::primeFileDialog(target);
    evaluateInPage("document.getElementById('a').click()");
    pause(500);
    EXPECT_EQ(platform::ui::primedFileDialogCount(), 1);
    windows().imageBrowser->browseTo(server.url("/give.html"));
    ASSERT_TRUE(pageLoaded(QUrl(server.url("/give.html"))));

    // Asked for: the file lands where the user chose.
    evaluateInPage("document.getElementById('a').click()");
    EXPECT_TRUE(testenv::waitUntil([&] { return bytesAt(target) == "downloaded bytes"; }));
    EXPECT_FALSE(QFile::exists(unasked));
    platform::ui::clearPrimedFileDialogs();
    windows().imageBrowser->hide();
}

// A page that starts a download every 10 ms cannot keep the question up: one
// Cancel refuses the rest unasked, the status bar says so once, and the user
// can still leave the page.
TEST_F(BrowserTest, OneCancelRefusesAPagesFurtherDownloads)
{
    LoopbackServer server;
    server.setPage("/flood.html", "<html><body><a id=a download='flood.txt'>x</a><script>"
                                  "var a = document.getElementById('a');"
                                  "a.href = URL.createObjectURL(new Blob(['flood']));"
                                  "setInterval(function () { a.click(); }, 10);</script></body></html>");
    server.setPage("/calm.html", "<html><body>calm</body></html>");
    windows().imageBrowser->show();
    control<QFrame>(windows().imageBrowser, "webPanel")->show();
    const QString refusal = "Downloads from this page are refused until you go to another page";
    int refusalsSaid = 0;
    QObject listening;
    QObject::connect(control<QStatusBar>(windows().imageBrowser, "statusBar"), &QStatusBar::messageChanged, &listening,
                     [&](const QString& text) { refusalsSaid += text == refusal; });
    // The first question is cancelled; the second answer is there only to
    // notice a question that should not come.
    platform::ui::primeFileDialog(QString());
    platform::ui::primeFileDialog(QDir::temp().filePath("never.txt"));
    windows().imageBrowser->browseTo(server.url("/flood.html"));
    ASSERT_TRUE(testenv::waitUntil([] { return platform::ui::primedFileDialogCount() == 1; }));
    pause(800);
    EXPECT_EQ(platform::ui::primedFileDialogCount(), 1);
    EXPECT_EQ(refusalsSaid, 1);

    windows().imageBrowser->browseTo(server.url("/calm.html"));
    EXPECT_TRUE(pageLoaded(QUrl(server.url("/calm.html"))));
    EXPECT_EQ(platform::ui::primedFileDialogCount(), 1);
    platform::ui::clearPrimedFileDialogs();
    windows().imageBrowser->hide();
}

// A backslash is part of a name, not a folder separator, and a name that is
// not UTF-8 is a name like any other: both are listed, show their picture in
// the page and open from its button.
TEST_F(BrowserTest, AwkwardFileNamesAreListedShowAndOpen)
{
    QDir(folder.path()).mkdir("odd");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(28, 14), folder.file("odd/left\\right.bmp")));
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(28, 14), folder.file("odd/plain.bmp")));
    const QByteArray latin1 = QFile::encodeName(folder.file("odd/")) + "caf\xe9.bmp";
    ASSERT_EQ(std::rename(QFile::encodeName(folder.file("odd/plain.bmp")).constData(), latin1.constData()), 0);

    windows().imageBrowser->show();
    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.file("odd"));
    ASSERT_EQ(control<QListWidget>(windows().imageBrowser, "fileList")->count(), 2);
    for (int row = 0; row < 2; ++row) {
        windows().pageArea->pageView()->setBitmap(QImage(4, 4, QImage::Format_RGB32));
        windows().imageBrowser->show();
        QListWidget* list = control<QListWidget>(windows().imageBrowser, "fileList");
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseMove(list->viewport(), at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(pageLoaded(imview(folder))) << row;
        EXPECT_TRUE(pictureShown(28)) << row;
        EXPECT_TRUE(evaluateInPage(clickButton("Load image into Paint Area")).toBool());
        EXPECT_TRUE(testenv::waitUntil([] { return windows().pageArea->pageView()->bitmap() == quarteredPicture(28, 14); })) << row;
    }
    std::remove(latin1.constData()); // the temporary folder cannot see it
}
