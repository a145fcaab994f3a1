#include "platform/stayontop.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

constexpr char normalisedMark[] = "quillNormalisedTopmost";
constexpr char heldUnderModalMark[] = "quillHeldUnderModal";

// The mark lives on the native window only: changing the widget's own flags
// would hide and re-create the window, and it would flicker off the screen.
void setOnTop(QWidget* window, bool on)
{
    window->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, on);
    window->setProperty(normalisedMark, !on);
}

bool isStayOnTopWindow(QObject* object)
{
    if (!object->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() && (widget->windowFlags() & Qt::WindowStaysOnTopHint);
}

bool isOnTopNow(const QWidget* window)
{
    return window->windowHandle() && (window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}

class RestoreOnActivate : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->property(normalisedMark).toBool() && widget->windowHandle())
                setOnTop(widget, true);
        }
        return false;
    }
};

class KeepClear : public QObject {
public:
    using QObject::QObject;
    QPointer<QMenuBar> menuBar;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isStayOnTopWindow(watched))
            return false;
        auto* window = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::WindowBlocked:
            if (isOnTopNow(window)) {
                setOnTop(window, false);
                window->setProperty(heldUnderModalMark, true);
            }
            break;
        case QEvent::WindowUnblocked:
            if (window->property(heldUnderModalMark).toBool() && window->windowHandle()) {
                window->setProperty(heldUnderModalMark, false);
                setOnTop(window, true);
            }
            break;
        case QEvent::Show:
            moveOffMenuBar(window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The show event comes before the window is on the screen, so the move
    // is never seen.
    void moveOffMenuBar(QWidget* window) const
    {
        if (!menuBar || !menuBar->isVisible() || menuBar->window() == window)
            return;
        // What must stay in sight are the menus' titles, not the bar's empty end.
        QRect titles;
        for (QAction* menu : menuBar->actions())
            if (menu->isVisible())
                titles |= menuBar->actionGeometry(menu);
        const QRect bar(menuBar->mapToGlobal(titles.topLeft()), titles.size());
        QRect frame = window->frameGeometry();
        // A window not shown before does not know its frame yet: its title
        // bar is taken to be as tall as the menu bar's own window's.
        if (frame == window->geometry()) {
            const QWidget* main = menuBar->window();
            frame.setTop(frame.top() - (main->geometry().top() - main->frameGeometry().top()));
        }
        if (frame.intersects(bar))
            window->move(window->x(), window->y() + bar.bottom() + 1 - frame.top());
    }
};

} // namespace

void normaliseStayOnTop()
{
    static RestoreOnActivate* restorer = nullptr;
    if (!restorer) {
        restorer = new RestoreOnActivate(qApp);
        qApp->installEventFilter(restorer);
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->windowHandle()
            || !(window->windowFlags() & Qt::WindowStaysOnTopHint))
            continue;
        setOnTop(window, false);
        window->lower();
    }
}

void keepStayOnTopClear(QMenuBar* menuBar)
{
    static QPointer<KeepClear> keeper;
    if (!keeper) {
        keeper = new KeepClear(qApp);
        qApp->installEventFilter(keeper);
    }
    keeper->menuBar = menuBar;
}

} // namespace platform
