#include "animation/movie_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "animation/media_player_window.h"
#include "app/windows.h"
#include "platform/media/mediaplayer.h"
#include "platform/screenplace.h"
#include "platform/ui/named.h"

MovieWindow::MovieWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("movieWindow"));
    setWindowTitle(QStringLiteral("Movie display"));
    Panel1 = platform::ui::named(new QFrame(this), "Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setMinimumSize(160, 120);
    Panel1->installEventFilter(this);
    auto* inside = new QVBoxLayout(Panel1);
    inside->setContentsMargins(1, 1, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);
    resize(420, 320);
    platform::setStayOnTop(this);
    move(0, 0);
}

void MovieWindow::placeVideo(QWidget* video)
{
    if (video->parentWidget() == Panel1)
        return;
    Panel1->layout()->addWidget(video);
    // The picture covers the panel, so a click on it counts as one on the panel.
    video->installEventFilter(this);
}

void MovieWindow::askForRefit()
{
    if (mediaPlayerWindow)
        mediaPlayerWindow->CheckBox1->setChecked(true);
}

void MovieWindow::resizeEvent(QResizeEvent* event)
{
    askForRefit();
    QWidget::resizeEvent(event);
}

bool MovieWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel1 && (event->type() == QEvent::Paint || event->type() == QEvent::Resize))
        askForRefit();
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Panel1Click();
    return QWidget::eventFilter(watched, event);
}

void MovieWindow::Panel1Click()
{
    if (isMaximized())
        showNormal();
}

void MovieWindow::closeEvent(QCloseEvent* event)
{
    if (mediaPlayerWindow) {
        mediaPlayerWindow->MediaPlayer1->detachVideo();
        mediaPlayerWindow->b4Click();
    }
    QWidget::closeEvent(event);
}
