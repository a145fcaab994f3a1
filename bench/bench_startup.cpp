// Start-up time: creating the program's windows and showing the main window,
// headless. Before the benchmark runs, the first start of this process is
// timed once from the process's launch, as a user would see it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <cstdio>
#include <unistd.h>

#include "app/pbook1.h"
#include "app/windows.h"

#include "benchsupport.h"

namespace {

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
    benchsupport::useHeadlessPlatform();
    QApplication app(argc, argv);

    QTemporaryDir home;
    const QString built = QCoreApplication::applicationDirPath() + "/..";
    // A program folder with the built program's data files, so nothing the first
    // show reads or writes touches the build folder.
    benchsupport::copyTree(built + "/bin", home.path() + "/bin");
    benchsupport::copyTree(built + "/User manual", home.path() + "/User manual");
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
