// The image browser's generated page for a 1600 x 1200 JPEG: the time from
// writing the page (openPicturePage) to the web view's load-finished event, and
// from a click on the file in the file list to the page showing the picture.
// Headless, in the real web engine; each iteration waits for the event.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "app/windows.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/webview.h"

#include "benchsupport.h"

namespace {

// The windows the bench makes, as main() makes them.
WindowTable gWindows;

QString gPicture;

// A photo-like picture, so the JPEG is of a realistic size.
QImage photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x * 7 + y) & 255, (x ^ y) & 255, (y * 3 + (x >> 2)) & 255);
    }
    return image;
}

// Runs start, then waits for the web view's next load-finished event; returns
// the seconds between the two.
double timeToLoadFinished(const std::function<void()>& start)
{
    QEventLoop loop;
    auto done = QObject::connect(benchsupport::control<platform::WebView>(gWindows.imageBrowser, "webView"), &platform::WebView::navigateComplete, &loop,
                                 [&loop](const QUrl&, bool) { loop.quit(); });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    start();
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    QObject::disconnect(done);
    return seconds;
}

void BM_OpenWebToLoadFinished(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(timeToLoadFinished([] { gWindows.imageBrowser->openPicturePage(gPicture); }));
}
BENCHMARK(BM_OpenWebToLoadFinished)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FileListClickToPictureShown(benchmark::State& state)
{
    for (auto _ : state) {
        benchsupport::control<QListWidget>(gWindows.imageBrowser, "fileList")->setCurrentRow(0);
        state.SetIterationTime(timeToLoadFinished([] { gWindows.imageBrowser->showSelectedFile(); }));
    }
}
BENCHMARK(BM_FileListClickToPictureShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    benchsupport::useHeadlessPlatform();
    QApplication app(argc, argv);

    QTemporaryDir home;
    const QString built = QCoreApplication::applicationDirPath() + "/..";
    benchsupport::copyTree(built + "/bin", home.path() + "/bin");
    QFile::copy(built + "/Header.txt", home.path() + "/Header.txt");
    QDir(home.path()).mkdir("clpcache");
    QDir(home.path()).mkdir("pictures");
    qputenv("QUILLMOOR_HOME", home.path().toUtf8());
    gPicture = home.path() + "/pictures/photo.jpg";
    if (!platform::writeJpeg(photo(1600, 1200), gPicture, 90, false))
        return 1;

    createWindows(gWindows);
    gWindows.imageBrowser->show();
    benchsupport::control<FolderListBox>(gWindows.imageBrowser, "folderList")->setDirectory(home.path() + "/pictures");
    timeToLoadFinished([] { gWindows.imageBrowser->openPicturePage(gPicture); }); // the engine's first start is not counted

    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    destroyWindows(gWindows);
    return 0;
}
