/*
 * Makes the file's folder, then writes the lines; if the write fails, the reason it gave is shown
 * over the window and false returned.
 */
#include "browser/savelines.h"

#include <QDir>
#include <QFileInfo>

#include "platform/textfile.h"
#include "platform/ui/messagebox.h"
#include "platform/localfiles.h"

bool saveLines(QWidget* window, const QString& path, const QStringList& lines)
{
    platform::makeLocalPath(QFileInfo(path).absolutePath());
    QString reason;
    if (platform::writeLines(path, lines, &reason))
        return true;
    platform::ui::showCannotCreate(window, path, reason);
    return false;
}
