#include "app/programstart.h"

#include <QApplication>
#include <unistd.h>

#include "app/windows.h"

void prepareProgramStart()
{
    // The web engine's sandbox refuses to run as root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void startProgram()
{
    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillmoor"));
    // Hidden windows must not keep the program alive, nor a visible palette
    // end it: only the main window's close does.
    QApplication::setQuitOnLastWindowClosed(false);
    createWindows();
}
