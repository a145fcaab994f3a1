// Hands the events of one widget to a function, for controls whose few
// mouse handlers live with the window that owns them.
#pragma once

#include <QObject>
#include <functional>

class EventHook : public QObject {
public:
    using Handler = std::function<void(QEvent*)>;

    // Lives as long as the watched widget; the event still reaches it.
    static void install(QObject* watched, Handler handler)
    {
        watched->installEventFilter(new EventHook(watched, std::move(handler)));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        handler_(event);
        return false;
    }

private:
    EventHook(QObject* parent, Handler handler) : QObject(parent), handler_(std::move(handler)) {}
    Handler handler_;
};
