#include "animation/screentest1.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "animation/animcap1.h"
#include "app/windows.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"

Tscreentest1::Tscreentest1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("screentest1"));
    setWindowTitle(QStringLiteral("Preview"));
    Image1 = new platform::ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
    resize(273, 254);
    platform::setStayOnTop(this);
    move(0, 0);
}

void Tscreentest1::setClientSize(int width, int height)
{
    resize(std::max(width, 1), std::max(height, 1));
}

void Tscreentest1::closeEvent(QCloseEvent* event)
{
    if (AnimCap1)
        AnimCap1->BitBtn11Click();
    QWidget::closeEvent(event);
}

bool Tscreentest1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Image1Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Tscreentest1::Image1Click()
{
    if (AnimCap1)
        AnimCap1->BitBtn11Click();
    close();
}
