#include "platform/stayontop.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

constexpr char normalisedMark[] = "quillNormalisedTopmost";

// The mark lives on the native window only: changing the widget's own flags
// would hide and re-create the window, and it would flicker off the screen.
void setOnTop(QWidget* window, bool on)
{
    window->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, on);
    window->setProperty(normalisedMark, !on);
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

} // namespace platform
