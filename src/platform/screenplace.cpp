#include "platform/screenplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace platform {

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(800, 600);
}

std::optional<QPoint> placeBeside(const QRect& anchor, const QSize& size, const QRect& screen)
{
    const int top = std::max(screen.top(), std::min(anchor.top(), screen.bottom() + 1 - size.height()));
    if (anchor.right() + 1 + size.width() <= screen.right() + 1)
        return QPoint(anchor.right() + 1, top);
    if (anchor.left() - size.width() >= screen.left())
        return QPoint(anchor.left() - size.width(), top);
    return std::nullopt;
}

void centreOnScreen(QWidget* window)
{
    const QSize screen = screenSize();
    const QSize frame = window->frameGeometry().size();
    window->move(screen.width() / 2 - frame.width() / 2, screen.height() / 2 - frame.height() / 2);
}

namespace {
constexpr char stayOnTopMark[] = "quillStayOnTop";
}

void setStayOnTop(QWidget* window)
{
    // Above every window of the desktop is more than the user asked for: a
    // tool window of the main window stays above that window only.
    if (window->windowType() != Qt::Dialog)
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
    window->setProperty(stayOnTopMark, true);
}

bool staysOnTop(const QWidget* window)
{
    return window->property(stayOnTopMark).toBool();
}

} // namespace platform
