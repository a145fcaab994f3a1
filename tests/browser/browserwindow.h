// Driving the image browser window as a user does: drags on the picture
// view, answers to its modal windows.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <functional>

#include "modalanswers.h"

// Presses at from, moves to to and releases there, as a drag over widget.
inline void dragOver(QWidget* widget, QPoint from, QPoint to)
{
    auto send = [widget](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Once a modal window waits for the user, hands it to act (which fills it in
// and presses a button).
inline void whenModal(std::function<void(QWidget*)> act)
{
    testenv::whenModalWaits([act](QWidget* modal) {
        act(modal);
        return true;
    });
}

// Moves the pointer to at (in control's coordinates) and clicks whatever
// widget of the window lies there, as a user's click lands on what is on top.
inline void clickAt(QWidget* control, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* window = control->window();
    const QPoint inWindow = control->mapTo(window, at);
    QWidget* target = window->childAt(inWindow);
    if (!target)
        target = window;
    const QPoint local = target->mapFrom(window, inWindow);
    QTest::mouseMove(target, local);
    QTest::mouseClick(target, button, Qt::NoModifier, local);
}

inline void clickOn(QWidget* control)
{
    clickAt(control, control->rect().center());
}
