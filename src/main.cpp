#include <QApplication>

#include "app/main_window.h"
#include "app/programstart.h"
#include "app/windows.h"

int main(int argc, char** argv)
{
    prepareProgramStart();
    QApplication app(argc, argv);
    startProgram();
    QObject::connect(mainWindow, &MainWindow::programEnding, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    showProgram(*mainWindow);
    const int code = app.exec();
    destroyWindows();
    return code;
}
