#include "platform/screenplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(800, 600);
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
