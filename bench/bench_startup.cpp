// Start-up time: creating the program's windows and showing the main window,
// headless. Before the benchmark runs, the first start of this process is
// timed once from the process's launch, as a user would see it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <cstdio>
#include <unistd.h>

#include "app/pbook1.h"
#include "app/windows.h"

namespace {

// A program folder with the built program's data files, so nothing the first
// show reads or writes touches the build folder.
void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}

// Seconds since this process was launched, from the kernel's records.
double processAgeSeconds()
{
    QFile stat(QStringLiteral("/proc/self/stat")), uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = stat.readAll();
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const double started = fields.value(19).toDouble() / sysconf(_SC_CLK_TCK);
    return uptime.readAll().split(' ').first().toDouble() - started;
}

void BM_CreateWindowsAndShowMain(benchmark::State& state)
{
    for (auto _ : state) {
        createWindows();
        Pbook1->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        destroyWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateWindowsAndShowMain)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    QTemporaryDir home;
    const QString built = QCoreApplication::applicationDirPath() + "/..";
    copyTree(built + "/bin", home.path() + "/bin");
    copyTree(built + "/User manual", home.path() + "/User manual");
    qputenv("QUILLMOOR_HOME", home.path().toUtf8());

    createWindows();
    Pbook1->show();
    QCoreApplication::processEvents();
    std::printf("first start: main window shown %lld ms after main(), %.2f s after launch\n",
                static_cast<long long>(sinceMain.elapsed()), processAgeSeconds());
    std::fflush(stdout);
    destroyWindows();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
