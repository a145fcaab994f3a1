// One start of a program, timed from its launch to its main window shown (the
// window system has exposed it), for compare.sh. Built twice: as the program
// starts (its main window shown, then its other windows made in their order)
// and, with STARTUP_EMPTY_WINDOW, as an empty Qt main window, linked to Qt
// Widgets alone.
//   startup_program|startup_empty LAUNCH_NS
// LAUNCH_NS: when the launch was asked for, in CLOCK_MONOTONIC nanoseconds.
// Prints the milliseconds to the main window shown and leaves at once, as a
// timed start has no more to show; the program prints before them the
// milliseconds to every window made and its first show done, when it is ready
// for the user's input.
#include <QApplication>
#include <QMainWindow>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

#ifndef STARTUP_EMPTY_WINDOW
#include "app/programstart.h"
#include "app/windows.h"
#endif

namespace {

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LAUNCH_NS\n", argv[0]);
        return 2;
    }
    const long long launched = std::atoll(argv[1]);
#ifdef STARTUP_EMPTY_WINDOW
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    const long long shown = monotonicNs();
#else
    prepareProgramStart();
    QApplication app(argc, argv);
    WindowTable windows;
    startProgram(windows);
    long long shown = 0;
    showProgram(windows, [&shown] { shown = monotonicNs(); });
    std::printf("%.3f ", (monotonicNs() - launched) / 1e6);
#endif
    std::printf("%.3f\n", (shown - launched) / 1e6);
    std::fflush(stdout);
    _exit(0);
}
