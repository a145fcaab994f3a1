/*
 * Turns mouse drags over the picture into a crop or zoom and holds a pasted picture above the
 * view. The object is an event filter on the picture control: a press starts a box, moves stretch
 * it, and the release passes it to finishSelection(), which cuts the picture and gives it back
 * through window.setPicture. Both paste calls load the clipboard's picture into pastedPicture and
 * start the paste positioner. A framed paste uses the same selectionFrame as a drag, so a change
 * to the frame affects both.
 */
#include "browser/picture_overlays.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>

#include "app/information_dialog.h"
#include "browser/paste_positioner.h"
#include "browser/pictureedits.h"
#include "browser/selectionframe.h"
#include "browser/slide_show.h"
#include "browser/view_mode_row.h"
#include "paint/captureframe.h"
#include "platform/imagecontrol.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

// information and positioner are references to the caller's pointers, and the members stay bound
// to them. The pointers may thus be filled in after construction, but must be set before a paste
// needs them, and the variables must outlive this object.
PictureOverlays::PictureOverlays(QWidget* parent, platform::ImageControl* picture, QWidget* viewport,
                                 SlideShow* slideShow, const ViewModeRow* viewMode,
                                 InformationDialog* const& information, PastePositioner* const& positioner,
                                 Window hooks)
    : QObject(parent), pictureBox(picture), slideShow(slideShow), viewModeRow(viewMode),
      informationDialog_(information), pastePositioner_(positioner), window(std::move(hooks))
{
    setObjectName(QStringLiteral("pictureOverlays"));
    // The cursor shows over the picture whether a drag would crop or zoom.
    pictureBox->setMouseTracking(true);
    pictureBox->installEventFilter(this);
    // A child of the picture control, as is the selection frame, so mouse positions on the picture
    // serve directly as their geometry. The capture frame is a child of the viewport and is placed
    // in the viewport's coordinates.
    pastedPicture = named(new platform::ImageControl(pictureBox), QStringLiteral("pastedPicture"));
    pastedPicture->hide();
    selectionFrame = named(new SelectionFrame(pictureBox), QStringLiteral("selectionFrame"));
    selectionFrame->setGeometry(0, 0, 2, 2);
    selectionFrame->hide();
    captureFrame = named(new CaptureFrame(viewport, 2), QStringLiteral("captureFrame"));
    captureFrame->hide();
    pastingBox = named(new QCheckBox(parent), QStringLiteral("pastingBox"));
    pastingBox->hide();
    connect(selectionFrame, &SelectionFrame::pressed, this, [this] { selectionFrame->move(selectionFrame->x() - 10, selectionFrame->y()); });
}

// Holds for one finished selection. A drag that is too small, or that misses the picture, leaves
// the request standing for the next one.
void PictureOverlays::cropNextToClipboard()
{
    cropToClipboard = true;
}

// Ending the drag as well makes a later release do nothing.
void PictureOverlays::clearSelection()
{
    selectionFrame->hide();
    boxDragging = false;
}

// Returning true keeps these mouse events from the picture control itself. Qt sends a double click
// in place of the second press, so it is treated as a press; otherwise a quick second drag would
// not start.
bool PictureOverlays::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != pictureBox)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        pictureMousePress(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        pictureMouseMove(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        pictureMouseRelease(static_cast<QMouseEvent*>(event));
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

// The slide show comes first: while it plays, a click with any button only pauses it and starts no
// box.
void PictureOverlays::pictureMousePress(QMouseEvent* event)
{
    if (slideShow->isPlaying()) {
        slideShow->pause(); // a click on a running show pauses it
        return;
    }
    if (event->button() == Qt::RightButton)
        return;
    if (!viewModeRow->cropping() && !viewModeRow->zooming())
        return;
    dragStart_ = event->position().toPoint();
    selectionFrame->setGeometry(QRect(dragStart_, QSize(2, 2)));
    selectionFrame->show();
    selectionFrame->raise();
    boxDragging = true;
}

// The cursor is set on every move, with or without a button down, because the mode can change
// between two moves.
void PictureOverlays::pictureMouseMove(QMouseEvent* event)
{
    const bool boxes = viewModeRow->cropping() || viewModeRow->zooming();
    pictureBox->setCursor(boxes ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
    if (!boxDragging)
        return;
    // An empty area would make the frame vanish in mid-drag, so it is held at 2 by 2.
    const QRect area = selectionArea(dragStart_, event->position().toPoint());
    selectionFrame->setGeometry(area.isEmpty() ? QRect(area.topLeft(), QSize(2, 2)) : area);
}

void PictureOverlays::pictureMouseRelease(QMouseEvent* event)
{
    if (!boxDragging)
        return;
    boxDragging = false;
    const QRect area = selectionArea(dragStart_, event->position().toPoint());
    // Set without the 2 by 2 minimum, so that finishSelection() judges the real size of the drag.
    selectionFrame->setGeometry(area);
    finishSelection();
}

// Reads the box before shrinking the frame to 2 by 2, which happens even when the selection is
// then dropped. The mode is tested again because it may have changed since the press.
void PictureOverlays::finishSelection()
{
    const QRect selected = selectionFrame->geometry();
    selectionFrame->setGeometry(QRect(selected.topLeft(), QSize(2, 2)));
    if (!isSelectionWanted(selected) || (!viewModeRow->cropping() && !viewModeRow->zooming()))
        return;
    const QImage picture = window.pictureBitmap();
    // Brings the box into the picture's bounds; an empty result leaves the picture unchanged.
    const QRect area = areaOnPicture(selected, picture.size());
    if (area.isEmpty())
        return;
    window.setPicture(croppedPicture(picture, area, viewModeRow->zooming()));
    if (cropToClipboard) {
        // Taken from the view after setPicture, so the clipboard gets the finished crop and not
        // the picture before it.
        QGuiApplication::clipboard()->setImage(pictureBox->bitmap());
        cropToClipboard = false;
    }
    pictureBox->update();
}

QRect PictureOverlays::captureBoxArea() const
{
    return captureFrame->geometry();
}

void PictureOverlays::placeCaptureBox(const QRect& area)
{
    captureFrame->setGeometry(area);
    captureFrame->raise();
}

void PictureOverlays::showCaptureBox(bool shown)
{
    captureFrame->setVisible(shown);
}

// Pastes with a visible frame. pastingBox is cleared first and checked only at the end, so it
// stays off when the clipboard holds no picture.
void PictureOverlays::pasteIntoPicture()
{
    pastingBox->setChecked(false);
    const QImage clip = QGuiApplication::clipboard()->image();
    if (clip.isNull()) {
        informationDialog_->mbox(QStringLiteral("Clipboard not available"), QString(), QString(), QString(), QString(),
                        InformationDialog::OkOnly);
        return;
    }
    // RGB32 has no alpha channel, so transparency in the clipboard's picture is lost here.
    pastedPicture->setBitmap(clip.convertToFormat(QImage::Format_RGB32));
    pastedPicture->setGeometry(QRect(QPoint(1, 1), clip.size()));
    selectionFrame->setGeometry(QRect(QPoint(0, 0), clip.size() + QSize(4, 4)));
    selectionFrame->show();
    pastedPicture->show();
    pastedPicture->raise();
    // Raised after the paste, so that the frame lies on top of it.
    selectionFrame->raise();
    pastingBox->setChecked(true);
    pastePositioner_->startPaste();
}

// Loads the picture without showing it and touches neither the frame nor pastingBox.
void PictureOverlays::pasteOntoImage()
{
    const QImage clip = QGuiApplication::clipboard()->image();
    if (clip.isNull()) {
        platform::ui::messageBox(pictureBox->window(), QStringLiteral("Clipboard Not Available"), QStringLiteral("Error"));
        return;
    }
    pastedPicture->setBitmap(clip.convertToFormat(QImage::Format_RGB32));
    pastePositioner_->startPaste();
}

QImage PictureOverlays::pastedImage() const
{
    return pastedPicture->bitmap();
}

void PictureOverlays::setPastedImage(const QImage& picture)
{
    pastedPicture->setBitmap(picture);
}

QRect PictureOverlays::pasteArea() const
{
    return pastedPicture->geometry();
}

void PictureOverlays::placePaste(const QRect& area)
{
    pastedPicture->setGeometry(area);
    // The frame stands 2 outside the paste on each side: a paste at (10, 10) of 100 by 50 gets a
    // frame at (8, 8) of 104 by 54.
    selectionFrame->setGeometry(area.adjusted(-2, -2, 2, 2));
}

void PictureOverlays::hidePasteFrame()
{
    selectionFrame->hide();
}

// The bitmap is cleared too, so pastedImage() has to be read before this call.
void PictureOverlays::endPaste()
{
    selectionFrame->hide();
    pastedPicture->clear();
    pastedPicture->hide();
}
