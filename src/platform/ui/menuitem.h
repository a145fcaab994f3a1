// Menu items get the name they are known by, like every control, so other
// windows and tests find them.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <initializer_list>
#include <utility>

namespace platform::ui {

inline QAction* addNamedItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

// Gives the named items under the menu bar the keys a user of this desktop
// presses for these commands in every program.
inline void giveStandardKeys(const QWidget* menuBar,
                             std::initializer_list<std::pair<const char*, QKeySequence::StandardKey>> keys)
{
    for (const auto& [name, key] : keys)
        menuBar->findChild<QAction*>(QLatin1String(name))->setShortcuts(key);
}

} // namespace platform::ui
