#include "app/help_documents.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "app/main_frame.h"
#include "app/windows.h"
#include "platform/programfolder.h"
#include "platform/ui/messagebox.h"
#include "platform/localfiles.h"
#include "platform/localnames.h"

QString manualFolder()
{
    return platform::programFolder() + QStringLiteral("User manual/");
}

QString manualFile(const QString& name)
{
    return manualFolder() + name;
}

void showHelpDocument(const QString& name)
{
    const QString document = name.isEmpty() ? QStringLiteral("Contents.html") : name;
    const QString file = manualFile(document);
    if (platform::localPathExists(file) && QDesktopServices::openUrl(platform::localFileUrl(file)))
        return;
    // Over the main window, whichever window's help was asked for.
    platform::ui::messageBox(mainFrame ? mainFrame->frameWindow() : nullptr,
                             QObject::tr("The help document \"%1\" could not be opened from the manual folder.").arg(document),
                             QObject::tr("Help"), platform::ui::Buttons::Ok, platform::ui::Icon::Warning);
}
