// Clicks as a user gives them: the mouse goes to a point of the window and
// the click lands on whatever control lies there, so a hidden, covered or
// misplaced control is not clicked.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include "testenv.h"

// The control's window point, at the control's middle unless `at` is given.
// False (and no click) when another control lies there.
inline bool clickOn(QWidget* control, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(-1, -1))
{
    QWidget* window = control->window();
    const QPoint onWindow = control->mapTo(window, at.x() < 0 ? control->rect().center() : at);
    QWidget* hit = window->childAt(onWindow);
    if (!control->isVisible() || !hit || (hit != control && !control->isAncestorOf(hit)))
        return false;
    const QPoint local = hit->mapFrom(window, onWindow);
    QTest::mouseMove(hit, local);
    QTest::mouseClick(hit, button, {}, local);
    return true;
}

// The menu bar's title with this caption; null when there is none.
inline QAction* menuTitle(const QMenuBar* bar, const QString& caption)
{
    for (QAction* title : bar->actions())
        if (title->text() == caption)
            return title;
    return nullptr;
}

// A title of the menu bar, or an item of one of its menus: the title is
// clicked, and then the item in the menu that opens.
inline bool clickMenu(QMenuBar* bar, QAction* title, QAction* item = nullptr)
{
    const QRect place = bar->actionGeometry(title);
    if (place.isEmpty() || !clickOn(bar, Qt::LeftButton, place.center()))
        return false;
    if (!item)
        return true;
    QMenu* menu = title->menu();
    if (!menu || !testenv::waitUntil([menu] { return menu->isVisible(); }, 2000))
        return false;
    const QPoint at = menu->actionGeometry(item).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    return true;
}
