/*
 * Shows messages in a status bar and holds them until a key or mouse press in the window. While
 * one is held, an event filter on the whole application waits for that press and standing text is
 * turned away.
 */
#include "platform/ui/heldstatus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStatusBar>
#include <QWidget>

namespace platform::ui {

HeldStatus::HeldStatus(QStatusBar* bar, QWidget* window) : QObject(bar), bar_(bar), window_(window) {}

void HeldStatus::showMessage(const QString& text)
{
    bar_->showMessage(text);
    if (!holding_)
        QCoreApplication::instance()->installEventFilter(this);
    holding_ = true;
}

void HeldStatus::showStanding(const QString& text)
{
    if (!holding_ && bar_->currentMessage() != text)
        bar_->showMessage(text);
}

bool HeldStatus::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::KeyPress)
        return false;
    // The filter sees events for all kinds of objects and windows; only widgets of this window
    // count.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_)
        return false;
    // The message has been seen: the standing line may come back.
    holding_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
    // The repaint gives the window its chance to write the standing line again.
    window_->update();
    return false;
}

} // namespace platform::ui
