/*
 * Wraps one stretched image view that fills the window and reports to the Animation Manager when
 * the user ends the preview. The show and clear calls go straight to the view, while a left click
 * or a close leads to stopPreview. The manager is read through a reference to the caller's pointer
 * variable, which must outlive the window but may hold null.
 */
#include "animation/preview_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "animation/animation_manager.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"

PreviewWindow::PreviewWindow(AnimationManager* const& manager, QWidget* parent)
    : QWidget(parent)
    , animationManager_(manager)
{
    setObjectName(QStringLiteral("previewWindow"));
    setWindowTitle(QStringLiteral("Preview"));
    pictureView = new platform::ImageControl(this);
    pictureView->setObjectName(QStringLiteral("pictureView"));
    pictureView->setStretch(true);
    pictureView->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pictureView);
    resize(273, 254);
    platform::setStayOnTop(this);
    move(0, 0);
}

void PreviewWindow::showPicture(const QImage& picture)
{
    pictureView->setBitmap(picture);
}

void PreviewWindow::showGif(const platform::GifPicture& gif)
{
    pictureView->setGif(gif);
}

void PreviewWindow::clearPicture()
{
    pictureView->clear();
}

const QImage& PreviewWindow::picture() const
{
    // This is a reference, not a copy, so a caller that wants to keep the picture past a later
    // change should copy it.
    return pictureView->bitmap();
}

void PreviewWindow::setClientSize(int width, int height)
{
    // Sizes below 1 are raised, so 0 by -5 becomes 1 by 1. With no layout margins, the view gets
    // the whole client area.
    resize(std::max(width, 1), std::max(height, 1));
}

void PreviewWindow::closeEvent(QCloseEvent* event)
{
    if (animationManager_)
        animationManager_->stopPreview();
    QWidget::closeEvent(event);
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pictureView
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The click is consumed, so the view does not go on handling it after the window has
        // closed.
        stopPreviewAndClose();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PreviewWindow::stopPreviewAndClose()
{
    // Closing runs closeEvent, which calls stopPreview again, so stopPreview has to bear being
    // called twice in a row.
    if (animationManager_)
        animationManager_->stopPreview();
    close();
}
