#include "app/programstart.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <unistd.h>

#include "app/main_window.h"
#include "app/windows.h"

namespace {

// A window manager may leave the window unmapped (started minimised or on
// another desktop); the program is made whole after this all the same.
constexpr int kLongestWaitForScreenMs = 2000;

bool isOnScreen(const QWidget* window)
{
    return window->windowHandle() && window->windowHandle()->isExposed();
}

} // namespace

void prepareProgramStart()
{
    // The web engine's sandbox refuses to run as root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void startProgram(WindowTable& windows)
{
    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillmoor"));
    // Hidden windows must not keep the program alive, nor a visible palette
    // end it: only the main window's close does.
    QApplication::setQuitOnLastWindowClosed(false);
    createMainWindow(windows);
}

void showProgram(WindowTable& windows, const std::function<void()>& onScreen)
{
    MainWindow& window = *windows.mainWindow;
    window.show();
    // The other windows take most of the start; made after the main window is
    // painted, they no longer hold it back. The user's clicks and keys stay
    // queued meanwhile, to reach the program once every window exists.
    constexpr auto noInput = QEventLoop::ExcludeUserInputEvents;
    QTimer giveUp; // its timeout also ends the wait for more events below
    giveUp.setSingleShot(true);
    giveUp.start(kLongestWaitForScreenMs);
    while (!isOnScreen(&window) && giveUp.isActive())
        QCoreApplication::processEvents(noInput | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents(noInput);
    if (onScreen)
        onScreen();
    createOtherWindows(windows);
}
