// Start-up time: creating the program's windows and showing the main window,
// headless. Before the benchmark runs, the first start of this process is
// timed once from the process's launch (library loading included), as a user
// would see it, with each window's creation cost, the five costliest listed,
// and the memory of the whole process tree (the web engine's helpers
// included) once the program has sat idle for a second. Goals: the main
// window shown within 150 ms of the launch, idle memory under 150 MB.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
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

    const double atMain = processAgeSeconds() - sinceMain.elapsed() / 1000.0;
    std::vector<std::pair<long long, std::string>> costs;
    createWindows([&costs](const char* window, long long ns) { costs.emplace_back(ns, window); });
    Pbook1->show();
    QCoreApplication::processEvents();
    const double shown = processAgeSeconds();
    std::printf("first start: main window shown %lld ms after main(), %.0f ms after launch "
                "(%.0f ms before main())\n",
                static_cast<long long>(sinceMain.elapsed()), shown * 1000, atMain * 1000);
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
    destroyWindows();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
