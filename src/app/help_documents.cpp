/*
 * Finds help documents in the program folder's manual folder and hands them to the desktop to
 * open. Failure is reported by two paths: at once when the file does not exist, and through a
 * callback when the desktop could not show it.
 */
#include "app/help_documents.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include "app/main_frame.h"
#include "platform/desktopopen.h"
#include "platform/programfolder.h"
#include "platform/ui/messagebox.h"
#include "platform/localfiles.h"
#include "platform/localnames.h"

QString manualFolder()
{
    // Nothing is put between the parts, so programFolder has to end with a slash.
    return platform::programFolder() + QStringLiteral("User manual/");
}

QString manualFile(const QString& name)
{
    return manualFolder() + name;
}

static void sayHelpNotShown(QWidget* mainWindow, const QString& text)
{
    // Over the main window, whichever window's help was asked for.
    platform::ui::messageBox(mainWindow, text, QObject::tr("Help"),
                             platform::ui::Buttons::Ok, platform::ui::Icon::Warning);
}

void showHelpDocument(MainFrame& frame, const QString& name)
{
    QWidget* const mainWindow = frame.frameWindow();
    const QString document = name.isEmpty() ? QStringLiteral("Contents.html") : name;
    const QString file = manualFile(document);
    if (!platform::localPathExists(file)) {
        sayHelpNotShown(mainWindow, QObject::tr("The help document \"%1\" is missing from the manual folder.").arg(document));
        return;
    }
    // The callback may run after this function has returned, so it holds its own copy of the
    // document name, and the QPointer turns null if the main window is destroyed meanwhile.
    platform::openWithDesktop(file, qApp, [document, mainWindow = QPointer<QWidget>(mainWindow)] {
        sayHelpNotShown(mainWindow, QObject::tr("The help document \"%1\" is in the manual folder, but no program on this "
                                    "desktop could show it.")
                            .arg(document));
    });
}
