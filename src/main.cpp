/*
 * Prepares start-up before creating QApplication, shows the windows, runs the event loop, and
 * destroys the windows while app still exists.
 */
#include <QApplication>

#include "app/main_window.h"
#include "app/programstart.h"
#include "app/windows.h"

int main(int argc, char** argv)
{
    prepareProgramStart();
    QApplication app(argc, argv);
    WindowTable windows;
    startProgram(windows);
    // Queued, so quit runs from the event loop, not inside the emitting code.
    QObject::connect(windows.mainWindow, &MainWindow::programEnding, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    showProgram(windows);
    const int code = app.exec();
    destroyWindows(windows);
    return code;
}
