/*
 * Shows the movie picture in a framed panel and talks to the media player form through the global
 * Soundfrm. Size changes and panel repaints tick a check box on that form, a left click undoes
 * maximizing, and closing detaches the video before b4Click is called. Soundfrm is tested before
 * each use, so the window also works while the form does not exist.
 */
#include "animation/moviedisplay.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "animation/soundfrm.h"
#include "app/windows.h"
#include "platform/media/mediaplayer.h"
#include "platform/screenplace.h"
#include "platform/ui/named.h"

TMoviedisplay::TMoviedisplay(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Moviedisplay"));
    setWindowTitle(QStringLiteral("Movie display"));
    Panel1 = platform::ui::named(new QFrame(this), "Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setMinimumSize(160, 120);
    // The panel's paint, resize and mouse events arrive at eventFilter from here on; without this
    // only the window's own resizing would be noticed.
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

void TMoviedisplay::placeVideo(QWidget* video)
{
    if (video->parentWidget() == Panel1)
        return;
    // The layout reparents the video to Panel1, which is what the test above recognizes on a later
    // call.
    Panel1->layout()->addWidget(video);
    // The picture covers the panel, so a click on it counts as one on the panel.
    video->installEventFilter(this);
}

void TMoviedisplay::askForRefit()
{
    // Ticking a box that is already ticked changes nothing, so a burst of paint and resize events
    // leaves a single request standing until the box is cleared.
    if (Soundfrm)
        Soundfrm->CheckBox1->setChecked(true);
}

void TMoviedisplay::resizeEvent(QResizeEvent* event)
{
    askForRefit();
    QWidget::resizeEvent(event);
}

bool TMoviedisplay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel1 && (event->type() == QEvent::Paint || event->type() == QEvent::Resize))
        askForRefit();
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Panel1Click();
    // Nothing is swallowed here: the base class answers false, so the watched widget still handles
    // its event.
    return QWidget::eventFilter(watched, event);
}

void TMoviedisplay::Panel1Click()
{
    // A click in a window of ordinary size has no effect.
    if (isMaximized())
        showNormal();
}

void TMoviedisplay::closeEvent(QCloseEvent* event)
{
    if (Soundfrm) {
        Soundfrm->MediaPlayer1->detachVideo();
        Soundfrm->b4Click();
    }
    QWidget::closeEvent(event);
}
