// Mouse input as a user gives it: each press lands on the widget that lies on
// top at that point of its window, after the pointer has moved there.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include "modalanswers.h"
#include <QWidget>
#include <functional>

namespace userclicks {

// The top-most widget of the window at a point of `over` (in its coordinates),
// and that point in the found widget's coordinates.
struct Hit {
    QWidget* widget = nullptr;
    QPoint local;
};

inline Hit hitAt(QWidget* over, QPoint p)
{
    QWidget* top = over->window();
    const QPoint global = over->mapToGlobal(p);
    QWidget* widget = top->childAt(top->mapFromGlobal(global));
    if (!widget)
        widget = top;
    return {widget, widget->mapFromGlobal(global)};
}

inline void move(QWidget* over, QPoint p)
{
    const Hit hit = hitAt(over, p);
    QTest::mouseMove(hit.widget, hit.local);
}

// A press and its release on the widget found at the press: the release goes
// where the press went, as the pointer's grab makes it.
inline void click(QWidget* over, QPoint p, Qt::MouseButton button = Qt::LeftButton)
{
    const Hit hit = hitAt(over, p);
    QTest::mouseMove(hit.widget, hit.local);
    QTest::mousePress(hit.widget, button, {}, hit.local);
    QTest::mouseRelease(hit.widget, button, {}, hit.local);
}

// A drag: the moves and the release go to the widget that took the press.
inline void drag(QWidget* over, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    const Hit hit = hitAt(over, from);
    const QPoint shift = hit.local - from;
    QTest::mouseMove(hit.widget, hit.local);
    QTest::mousePress(hit.widget, button, {}, hit.local);
    QTest::mouseMove(hit.widget, (from + to) / 2 + shift);
    QTest::mouseMove(hit.widget, to + shift);
    QTest::mouseRelease(hit.widget, button, {}, to + shift);
}

// A click in the middle of a control, delivered to whatever lies on top there.
inline void clickControl(QWidget* control)
{
    click(control, control->rect().center());
}

inline QAbstractButton* buttonWithHint(QWidget* root, const QString& hint)
{
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (button->toolTip() == hint && button->isVisible())
            return button;
    return nullptr;
}

// Chooses an item of the pop-up menu that run() opens.
inline void chooseFromPopup(const QString& caption, const std::function<void()>& run)
{
    bool chosen = false;
    const auto choose = [&](QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        if (!menu || chosen)
            return false;
        for (QAction* item : menu->actions())
            if (item->text() == caption) {
                chosen = true;
                QTest::mouseMove(menu, menu->actionGeometry(item).center());
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
                return true;
            }
        return false;
    };
    {
        const testenv::ModalWatch watch(choose);
        run();
    }
    // A menu that pops up without waiting is chosen once run() is back.
    if (!chosen)
        choose(QApplication::activePopupWidget());
}

} // namespace userclicks
