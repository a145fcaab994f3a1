// The two pictures of the in-between frame maker: loaded from the lists, a
// file dialog or the clipboard, or dragged between the window's images; and
// the target list's frames.
#include "animation/in_between_maker.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

#include "animation/foldertrio.h"
#include "animation/framefile.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"

// Looks at the full picture that the run reads, not at the thumbnail.
bool InBetweenMaker::sideEmpty(Side side) const
{
    return (side == Side::From ? fromImage : intoImage)->bitmap().isNull();
}

// Reports a failure itself, so callers need only test ok() and must not show a second message.
LoadedFrame InBetweenMaker::readPicture(const QString& path)
{
    LoadedFrame frame = loadFrame(path);
    if (!frame.ok())
        platform::ui::messageBox(this,
                                 QStringLiteral("Cannot read the picture %1\n%2")
                                     .arg(QDir::toNativeSeparators(path), frame.error),
                                 QStringLiteral("Open Error"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Error);
    return frame;
}

// An unreadable file leaves the side with the picture it had.
bool InBetweenMaker::loadSide(Side side, const QString& path)
{
    const LoadedFrame frame = readPicture(path);
    if (frame.ok())
        takeSidePicture(side, frame.bitmap);
    return frame.ok();
}

// Loading, pasting and dropping all end here. The picture for the run, the thumbnail, the target
// size and the loaded flag change together; filling a side in another way would let them drift
// apart.
void InBetweenMaker::takeSidePicture(Side side, const QImage& picture)
{
    const bool from = side == Side::From;
    (from ? fromImage : intoImage)->setBitmap(picture);
    (from ? fromThumbnail : intoThumbnail)->setBitmap(picture);
    // The target size follows whichever side was filled last: a From of 320x240 followed by an
    // Into of 640x480 asks for 640x480, within the limits of the boxes.
    targetWidthBox->setValue(picture.width());
    targetHeightBox->setValue(picture.height());
    (from ? fromLoaded : intoLoaded) = true;
    // The button needs both flags, so it stays off after the first picture and comes on with the
    // second side.
    createImagesButton->setEnabled(fromLoaded && intoLoaded);
}

// The status is tested before the picture is used, so an empty or unreadable clipboard changes
// nothing on the side.
void InBetweenMaker::pasteSide(Side side)
{
    const platform::ClipboardBitmap clip = platform::readClipboardBitmap();
    if (clip.status != platform::ClipboardBitmap::Status::Ok) {
        platform::ui::messageBox(this, QStringLiteral("Clipboard unavailable or empty"), QStringLiteral("Problem"));
        return;
    }
    takeSidePicture(side, clip.bitmap);
}

void InBetweenMaker::pasteFromSide() { pasteSide(Side::From); }
void InBetweenMaker::pasteIntoSide() { pasteSide(Side::Into); }

// The dialog opens in the folder of the side's own list. An empty path means it was cancelled, and
// the side stays as it is.
void InBetweenMaker::loadSideFromDialog(Side side)
{
    const QString path = platform::ui::getOpenFileName(
        this, QStringLiteral("Open a Bitmap"), (side == Side::From ? left_ : right_)->directory(),
        QStringLiteral("Windows Bitmaps (*.bmp)|*.bmp"));
    if (!path.isEmpty())
        loadSide(side, path);
}

void InBetweenMaker::loadIntoLeftSide() { loadSideFromDialog(Side::From); }
void InBetweenMaker::loadIntoRightSide() { loadSideFromDialog(Side::Into); }

void InBetweenMaker::browseFolders()
{
    // For looking at and managing files only: the choice is not used.
    platform::ui::getOpenFileName(this, QStringLiteral("Right Click for Menu"), left_->directory(),
                                  QStringLiteral("Bitmaps (*.bmp) View Only|*.bmp|All Files (*.*) View only|*.*"));
}

// --- Dragging pictures between the images ---

QString InBetweenMaker::pictureDragFormat()
{
    // A type of its own keeps foreign drags out: eventFilter accepts nothing that lacks it, so
    // files or pictures dragged from other programs are refused.
    return QStringLiteral("application/x-quillmoor-inbetween-image");
}

// The drag carries the name of the source image, not its pixels; dropPicture finds the picture
// again by that name. The images therefore need distinct object names. An empty image starts no
// drag.
void InBetweenMaker::startDrag(platform::ImageControl* source)
{
    if (source->bitmap().isNull())
        return;
    auto* data = new QMimeData;
    data->setData(pictureDragFormat(), source->objectName().toUtf8());
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    // The small picture at the pointer fits into 64x48 with its proportions kept: 640x360 becomes
    // 64x36.
    drag->setPixmap(QPixmap::fromImage(source->bitmap().scaled(64, 48, Qt::KeepAspectRatio)));
    // Returns when the drag is over; until then events go on being handled. The QDrag owns the
    // mime data, so neither is deleted here.
    drag->exec(Qt::CopyAction);
}

// The caller must pass one of the two thumbnails as onto, since anything but fromThumbnail counts
// as the Into side. An unknown name or an empty source returns false and changes nothing.
bool InBetweenMaker::dropPicture(platform::ImageControl* onto, const QString& sourceName)
{
    platform::ImageControl* source = nullptr;
    // The target image is among the sources, so a finished frame can become the start or end of
    // the next run.
    for (platform::ImageControl* image : {fromThumbnail, targetImage, intoThumbnail})
        if (image->objectName() == sourceName)
            source = image;
    if (!source || source->bitmap().isNull())
        return false;
    // The dropped picture is what the run reads, so the thumbnail never shows
    // something else.
    takeSidePicture(onto == fromThumbnail ? Side::From : Side::Into, source->bitmap());
    return true;
}

// Serves two sorts of watched widget: the series letter box, where a click steps the letter back,
// and the images, which take part in dragging. Mouse events are passed on after a look; drag and
// drop events on an image end here.
bool InBetweenMaker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == seriesLetterEdit) {
        // Qt sends a double click in place of the second press, so both types are needed for fast
        // clicks to count one by one.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            previousSeriesLetter();
        return QWidget::eventFilter(watched, event);
    }
    auto* image = qobject_cast<platform::ImageControl*>(watched);
    if (!image)
        return QWidget::eventFilter(watched, event);
    // The target image can be dragged from but takes no drop.
    const bool dropTarget = image == fromThumbnail || image == intoThumbnail;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // As the second press of a fast pair arrives as a double click, it has to set the start point
    // too, or a drag begun with it would be measured from an old place.
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            dragStart_ = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A small tremble during a click must not start a drag. The distance is the sum of both
        // directions: with a limit of 10, a move of 6 across and 4 down is enough.
        if ((mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - dragStart_).manhattanLength() >= QApplication::startDragDistance())
            startDrag(image);
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so this cast fits both event types.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (dropTarget && drag->mimeData()->hasFormat(pictureDragFormat()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // The payload is turned back from UTF-8, the form startDrag wrote it in. A drag without
        // this format gives an empty name.
        if (dropTarget && dropPicture(image, QString::fromUtf8(drop->mimeData()->data(pictureDragFormat()))))
            drop->acceptProposedAction();
        else
            drop->ignore();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// --- Target list ---

void InBetweenMaker::showTargetFrame()
{
    // After a failed read the former picture stays in place; readPicture has already told the
    // user.
    const LoadedFrame frame = readPicture(target_->filePath(targetFileList->currentRow()));
    if (frame.ok())
        targetImage->setBitmap(frame.bitmap);
}

void InBetweenMaker::updatePreviewButton()
{
    // A preview steps from frame to frame, so it takes at least two selected files.
    previewButton->setEnabled(targetFileList->selectedItems().size() > 1);
}

void InBetweenMaker::selectAllTargets(bool on)
{
    if (on)
        targetFileList->selectAll();
    else
        targetFileList->clearSelection();
    // Called directly, so the button is right whichever way the selection was changed.
    updatePreviewButton();
}
