/*
 * Sets, cuts and restores the transient parent that keeps a marked window above the main one.
 * keepOverMainWindow() has to come first, as setOverParent() does nothing for a window without a
 * parent. normaliseStayOnTop() cuts the link and lowers the windows, and an event filter on the
 * application restores it on activation.
 */
#include "platform/stayontop.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "platform/screenplace.h"

namespace platform {

namespace {

constexpr char normalisedMark[] = "quillNormalisedTopmost";

bool isStayOnTopWindow(QObject* object)
{
    if (!object->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() && staysOnTop(widget);
}

// A window stays above the window it is transient for; without one it is an
// ordinary window that others may cover.
void setOverParent(QWidget* window, bool on)
{
    QWidget* parent = window->parentWidget();
    if (!window->windowHandle() || !parent)
        return;
    window->windowHandle()->setTransientParent(on ? parent->window()->windowHandle() : nullptr);
    // Tells the filter which windows were sent down, so it leaves the others alone.
    window->setProperty(normalisedMark, !on);
}

class RestoreOnActivate : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && isStayOnTopWindow(watched)
            && watched->property(normalisedMark).toBool())
            setOverParent(static_cast<QWidget*>(watched), true);
        // False lets the event go on to its window.
        return false;
    }
};

} // namespace

void keepOverMainWindow(QWidget* main)
{
    // Passing the window's own flags keeps it a separate window; setParent(main) alone would embed
    // it in main.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != main && staysOnTop(window) && !window->parentWidget())
            window->setParent(main, window->windowFlags());
}

void normaliseStayOnTop()
{
    static RestoreOnActivate* restorer = nullptr;
    if (!restorer) {
        restorer = new RestoreOnActivate(qApp);
        qApp->installEventFilter(restorer);
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !staysOnTop(window))
            continue;
        setOverParent(window, false);
        window->lower();
    }
}

} // namespace platform
