// Answering a modal window the moment it is shown, as a user does: the answer
// waits for the window's Show event, never for a timer to find it.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace answeronshow {

// Runs act in the event loop of the modal window that runs at the time:
// a window that lets events run while it is still being shown (before its
// exec() has its own loop) is answered only once that loop turns.
inline void inRunningLoop(QObject* context, int levelAtEvent, std::function<void()> act)
{
    QTimer::singleShot(0, context, [context, levelAtEvent, act] {
        if (QThread::currentThread()->loopLevel() > levelAtEvent)
            act();
        else
            inRunningLoop(context, levelAtEvent, act);
    });
}

// Runs act once, when widget gets an event of that type and ready() holds,
// as soon as the event loop turns after it.
class Once : public QObject {
public:
    Once(QWidget* widget, QEvent::Type type, std::function<bool()> ready, std::function<void()> act)
        : QObject(widget), type_(type), ready_(std::move(ready)), act_(std::move(act))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == type_ && ready_()) {
            watched->removeEventFilter(this);
            if (type_ == QEvent::Show)
                inRunningLoop(watched, QThread::currentThread()->loopLevel(), act_);
            else
                QTimer::singleShot(0, watched, act_);
            deleteLater();
        }
        return false;
    }

private:
    QEvent::Type type_;
    std::function<bool()> ready_;
    std::function<void()> act_;
};

} // namespace answeronshow

// The next time window is shown, act runs as soon as the window's own event
// loop turns (inside its exec()), once.
inline void answerOnShow(QWidget* window, std::function<void()> act)
{
    new answeronshow::Once(window, QEvent::Show, [] { return true; }, std::move(act));
}

// act runs once control is enabled (at once when it is), as a user waits
// for a button that a window enables when it has settled.
inline void whenEnabled(QWidget* control, std::function<void()> act)
{
    if (control->isEnabled()) {
        act();
        return;
    }
    new answeronshow::Once(control, QEvent::EnabledChange, [control] { return control->isEnabled(); }, std::move(act));
}
