// Menu items get the name they are known by, like every control, so other
// windows and tests find them.
#pragma once

#include <QAction>
#include <QMenu>
#include <QString>

namespace platform::ui {

inline QAction* addNamedItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace platform::ui
