#include <QApplication>
#include <unistd.h>

#include "app/main_window.h"
#include "app/windows.h"

int main(int argc, char** argv)
{
    // The web engine's sandbox refuses to run as root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillmoor"));
    // Hidden windows must not keep the program alive, nor a visible palette
    // end it: only the main window's close does.
    QApplication::setQuitOnLastWindowClosed(false);

    createWindows();
    QObject::connect(mainWindow, &MainWindow::programEnding, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    mainWindow->show();
    const int code = app.exec();
    destroyWindows();
    return code;
}
