/*
 * Hosts the media player's video widget in a framed panel and passes window events on to the
 * player. Resizing the window, or painting or resizing the panel, asks the player for a refit, and
 * a left click on panel or picture brings a maximized window back to normal. The player is reached
 * through a reference to the caller's pointer variable, which must outlive this window; it is
 * tested at each use and may be null.
 */
#include "animation/movie_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "animation/media_player_window.h"
#include "platform/screenplace.h"
#include "platform/ui/named.h"

MovieWindow::MovieWindow(MediaPlayerWindow* const& player, QWidget* parent)
    : QWidget(parent)
    , mediaPlayerWindow_(player)
{
    setObjectName(QStringLiteral("movieWindow"));
    setWindowTitle(QStringLiteral("Movie display"));
    videoPanel = platform::ui::named(new QFrame(this), "videoPanel");
    videoPanel->setFrameShape(QFrame::StyledPanel);
    videoPanel->setFrameShadow(QFrame::Sunken);
    videoPanel->setMinimumSize(160, 120);
    videoPanel->installEventFilter(this);
    auto* inside = new QVBoxLayout(videoPanel);
    inside->setContentsMargins(1, 1, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(videoPanel);
    resize(420, 320);
    platform::setStayOnTop(this);
    move(0, 0);
}

void MovieWindow::placeVideo(QWidget* video)
{
    // A video already in the panel is left alone, so the call can be repeated freely.
    if (video->parentWidget() == videoPanel)
        return;
    // Adding to the layout makes the panel the video's parent, so a video still there when the
    // window is destroyed is deleted with it.
    videoPanel->layout()->addWidget(video);
    // The picture covers the panel, so a click on it counts as one on the panel.
    video->installEventFilter(this);
}

void MovieWindow::askForRefit()
{
    if (mediaPlayerWindow_)
        mediaPlayerWindow_->requestRefit();
}

void MovieWindow::resizeEvent(QResizeEvent* event)
{
    askForRefit();
    QWidget::resizeEvent(event);
}

bool MovieWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == videoPanel && (event->type() == QEvent::Paint || event->type() == QEvent::Resize))
        askForRefit();
    // The type is tested before the cast, as only mouse events carry a button. The event is passed
    // on afterwards, so the click still reaches the widget.
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        restoreNormalSize();
    return QWidget::eventFilter(watched, event);
}

void MovieWindow::restoreNormalSize()
{
    if (isMaximized())
        showNormal();
}

void MovieWindow::closeEvent(QCloseEvent* event)
{
    if (mediaPlayerWindow_) {
        // The picture is let go before the player is stopped, while this window still exists.
        mediaPlayerWindow_->releaseVideo();
        mediaPlayerWindow_->stop();
    }
    QWidget::closeEvent(event);
}
