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

// The keys a user of this desktop presses for the command in every program.
// Some desktop themes give Save As none; the key most programs use for it then
// serves, so the command is never without one.
inline QList<QKeySequence> standardKeys(QKeySequence::StandardKey key)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty() && key == QKeySequence::SaveAs)
        keys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    return keys;
}

// Gives the named items under the menu bar their standard keys.
inline void giveStandardKeys(const QWidget* menuBar,
                             std::initializer_list<std::pair<const char*, QKeySequence::StandardKey>> keys)
{
    for (const auto& [name, key] : keys)
        menuBar->findChild<QAction*>(QLatin1String(name))->setShortcuts(standardKeys(key));
}

} // namespace platform::ui
