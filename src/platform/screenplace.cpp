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

void setStayOnTop(QWidget* window)
{
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

} // namespace platform
