/*
 * Ties Esc in a window to a button or an action through a shortcut the window owns, so the key
 * takes the same path as a click or a menu choice.
 */
#include "platform/ui/escapekey.h"

#include <QAbstractButton>
#include <QAction>
#include <QShortcut>

namespace platform::ui {

namespace {

QShortcut* escapeKey(QWidget* window)
{
    return new QShortcut(QKeySequence(Qt::Key_Escape), window);
}

} // namespace

void pressOnEscape(QWidget* window, QAbstractButton* button)
{
    QObject::connect(escapeKey(window), &QShortcut::activated, button, &QAbstractButton::click);
}

void triggerOnEscape(QWidget* window, QAction* item)
{
    QObject::connect(escapeKey(window), &QShortcut::activated, item, &QAction::trigger);
}

} // namespace platform::ui
