#include "platform/ui/icontheme.h"

#include <QIcon>
#include <QStandardPaths>
#include <QStringList>

namespace platform::ui {

void setUpIconTheme(const QString& ownIconFolder)
{
    // The desktop's own choice of theme is not ours: the pictures were chosen
    // from this one, and a look-up that misses it ends in the program's own.
    QIcon::setThemeSearchPaths(QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                         QStringLiteral("icons"),
                                                         QStandardPaths::LocateDirectory));
    QIcon::setThemeName(QStringLiteral("breeze"));
    QIcon::setFallbackSearchPaths({ownIconFolder});
}

} // namespace platform::ui
