// Start-up time: creating the program's windows and showing the main window,
// headless. Before the benchmark runs, a first start of the program is timed
// once in a fresh process, from its launch (library loading included), as a
// user would see it, with each window's creation cost, the five costliest listed,
// and the memory of the whole process tree (the web engine's helpers
// included) once the program has sat idle for a second. Goals: the main
// window shown within 150 ms of the launch, idle memory under 150 MB.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QTemporaryDir>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

#include "app/main_window.h"
#include "app/windows.h"

#include "benchsupport.h"

namespace {

// The windows the bench makes, as main() makes them.
WindowTable gWindows;

// Nanoseconds on the clock that every process shares.
long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Kilobytes of one process's "field:" line of a /proc file (VmRSS in status,
// Pss in smaps_rollup).
long long kilobytes(const QString& file, const QByteArray& field)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
    return 0;
}

// This process and every process it started, however deep.
QList<QString> processTree(const QString& pid)
{
    QList<QString> tree{pid};
    for (const QString& task : QDir("/proc/" + pid + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children("/proc/" + pid + "/task/" + task + "/children");
        if (children.open(QIODevice::ReadOnly))
            for (const QByteArray& child : children.readAll().simplified().split(' '))
                if (!child.isEmpty())
                    tree << processTree(QString::fromLatin1(child));
    }
    return tree;
}

void printIdleMemory()
{
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 1000) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    long long rss = 0, pss = 0;
    const QList<QString> tree = processTree(QString::number(getpid()));
    for (const QString& pid : tree) {
        rss += kilobytes("/proc/" + pid + "/status", "VmRSS:");
        pss += kilobytes("/proc/" + pid + "/smaps_rollup", "Pss:");
    }
    std::printf("idle memory of the process tree (%lld processes): resident %.1f MB, proportional %.1f MB\n",
                static_cast<long long>(tree.size()), rss / 1024.0, pss / 1024.0);
}

void BM_CreateWindowsAndShowMain(benchmark::State& state)
{
    for (auto _ : state) {
        createWindows(gWindows);
        gWindows.mainWindow->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        destroyWindows(gWindows);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateWindowsAndShowMain)->Unit(benchmark::kMillisecond)->Iterations(10);

const char kFirstStartArgument[] = "--first-start";

// The timed first start: a process of its own, launched once the program
// folder is laid out, so the set-up is not counted and library loading is.
// launchedNs: when the parent asked for the launch, on monotonicNs()'s clock.
int firstStart(int argc, char** argv, long long launchedNs)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    const double atMain = (monotonicNs() - launchedNs) / 1e9;
    QApplication app(argc, argv);
    const qint64 appMade = sinceMain.nsecsElapsed();
    std::vector<std::pair<long long, std::string>> costs;
    createWindows(gWindows, [&costs](const char* window, long long ns) { costs.emplace_back(ns, window); });
    const qint64 windowsMade = sinceMain.nsecsElapsed();
    gWindows.mainWindow->show();
    QCoreApplication::processEvents();
    const double shown = (monotonicNs() - launchedNs) / 1e9;
    std::printf("first start: main window shown %.0f ms after launch (%.0f ms before main(); after main(): "
                "application %.1f ms, windows %.1f ms, showing %.1f ms)\n",
                shown * 1000, atMain * 1000, appMade / 1e6, (windowsMade - appMade) / 1e6,
                (sinceMain.nsecsElapsed() - windowsMade) / 1e6);
    std::printf("window creation costs, in the window table's order:\n");
    long long total = 0;
    for (const auto& [ns, window] : costs) {
        std::printf("  %-20s %8.2f ms\n", window.c_str(), ns / 1e6);
        total += ns;
    }
    std::sort(costs.rbegin(), costs.rend());
    std::printf("all windows %.1f ms; the five costliest:", total / 1e6);
    for (size_t i = 0; i < std::min<size_t>(5, costs.size()); ++i)
        std::printf(" %s %.1f ms%s", costs[i].second.c_str(), costs[i].first / 1e6, i < 4 ? "," : "\n");
    printIdleMemory();
    std::fflush(stdout);
    destroyWindows(gWindows);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    benchsupport::useHeadlessPlatform();
    if (argc > 2 && std::strcmp(argv[1], kFirstStartArgument) == 0)
        return firstStart(argc, argv, std::atoll(argv[2]));

    QTemporaryDir home;
    {
        QCoreApplication app(argc, argv);
        const QString built = QCoreApplication::applicationDirPath() + "/..";
        // A program folder with the built program's data files, so nothing the first
        // show reads or writes touches the build folder.
        benchsupport::copyTree(built + "/bin", home.path() + "/bin");
        benchsupport::copyTree(built + "/User manual", home.path() + "/User manual");
        benchsupport::copyTree(built + "/icons", home.path() + "/icons");
    }
    qputenv("QUILLMOOR_HOME", home.path().toUtf8());
    std::fflush(stdout);
    if (QProcess::execute(QStringLiteral("/proc/self/exe"),
                          {QString::fromLatin1(kFirstStartArgument), QString::number(monotonicNs())}) != 0)
        return 1;

    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
