// The frame creator's brushes: the rectangle and the polygon piece, and the
// steps they make on the working picture.
#include "animation/frame_creator.h"

#include <QAction>
#include <QBitmap>
#include <QComboBox>
#include <QFrame>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>

#include "animation/pixelpush.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/raster/canvas.h"
#include "platform/raster/tcolor.h"

// Turns mouse events on the working picture into brush steps. The event filter passes each press,
// move and release to its own handler, and the handlers branch on shape, rectangleState,
// layingPoints and pieceReady. A rectangle is dragged out once, and each later release makes a
// step with it. A polygon is collected press by press until a right-button release cuts the piece,
// after which each release steps that piece. Choosing a brush takes the undo picture and resets
// the state that brush starts from.
void FrameCreator::undoCopy()
{
    undoPicture_ = workingImage->bitmap();
    undoButton->setEnabled(true);
    undoAction->setEnabled(true);
}

// Both groups get the same index because each brush reads only its own group when it steps, so the
// direction holds across a change of brush.
void FrameCreator::setDirection(int direction)
{
    boxDirection->setItemIndex(direction);
    polyDirection->setItemIndex(direction);
}

void FrameCreator::chooseBoxBrush()
{
    undoCopy();
    shape = Shape::Rectangle;
    rectangleState = RectState::Setting;
    // Left set, layingPoints would make presses add polygon points once the rectangle is past
    // Setting, and pieceReady would keep the old piece following the pointer.
    layingPoints = pieceReady = false;
    rectangleOutline->hide();
    pieceImage->hide();
    boxDirection->show();
    polyDirection->hide();
    boxRadioButton->setChecked(true);
}

void FrameCreator::choosePolygonBrush(bool blur)
{
    undoCopy();
    shape = blur ? Shape::BlurPolygon : Shape::Polygon;
    layingPoints = true;
    pieceReady = false;
    // An empty list is what makes the next press take a fresh cleanCopy.
    points.clear();
    rectangleOutline->hide();
    pieceImage->hide();
    boxDirection->hide();
    polyDirection->show();
    polyRadioButton->setChecked(true);
}

void FrameCreator::placeShape(QPoint topLeft, QSize size)
{
    // topLeft is in picture coordinates; adding the control's position turns it into the
    // coordinates the outline is placed in.
    rectangleOutline->setGeometry(QRect(workingImage->pos() + topLeft, size));
    rectangleOutline->raise();
}

void FrameCreator::placePiece(QPoint at)
{
    const int w = piece.width(), h = piece.height();
    QPoint topLeft;
    // The index picks which corner of the piece sits by the pointer, with a gap of 3 pixels. For a
    // 40 x 30 piece and the pointer at (100, 100), index 1 gives (103, 67), 2 gives (57, 103), 3
    // gives (57, 67) and any other (103, 103).
    switch (pieceCorner->itemIndex()) {
    case 1: topLeft = QPoint(at.x() + 3, at.y() - 3 - h); break;
    case 2: topLeft = QPoint(at.x() - 3 - w, at.y() + 3); break;
    case 3: topLeft = QPoint(at.x() - 3 - w, at.y() - 3 - h); break;
    default: topLeft = QPoint(at.x() + 3, at.y() + 3); break;
    }
    pieceImage->move(workingImage->pos() + topLeft);
    pieceImage->raise();
}

void FrameCreator::pressOnPicture(Qt::MouseButton, QPoint at)
{
    if (shape == Shape::Rectangle && rectangleState == RectState::Setting) {
        pressPoint = at;
        placeShape(at - QPoint(3, 3), QSize(2, 2));
        rectangleOutline->show();
        rectangleState = RectState::Dragging;
    } else if (layingPoints) {
        if (points.isEmpty())
            cleanCopy = workingImage->bitmap().copy();
        // The button is not checked, so the right click that closes the polygon adds its own point
        // first.
        pixelpush::addPolygonPoint(points, at);
        if (points.size() > 1) {
            platform::Canvas canvas(workingImage->bitmap());
            const QPoint from = points[points.size() - 2];
            canvas.moveTo(from.x(), from.y());
            canvas.lineTo(at.x(), at.y());
            workingImage->update();
        }
        // Undo stays off while guide lines are on the picture; cutting the piece or choosing a
        // brush turns it on again.
        undoButton->setEnabled(false);
        undoAction->setEnabled(false);
    }
}

void FrameCreator::moveOverPicture(QPoint at)
{
    lastPointer = at;
    if (shape == Shape::Rectangle && rectangleState == RectState::Dragging) {
        const QPoint topLeft = rectangleOutline->pos() - workingImage->pos();
        // Measured from the press point and never below 2: a press at (50, 50) with the pointer
        // now at (90, 51) gives 40 x 2.
        const QSize size(std::max(std::abs(at.x() - pressPoint.x()), 2), std::max(std::abs(at.y() - pressPoint.y()), 2));
        placeShape(topLeft, size);
        brushWidthBox->setValue(size.width());
        brushHeightBox->setValue(size.height());
        const QPoint inWindow = rectangleOutline->mapTo(this, QPoint(0, 0));
        statusBar->showMessage(QStringLiteral("x:%1 | y:%2 | width:%3 | height:%4")
                                    .arg(inWindow.x())
                                    .arg(inWindow.y())
                                    .arg(size.width())
                                    .arg(size.height()));
    } else if (shape == Shape::Rectangle && rectangleState == RectState::Set) {
        placeShape(at + QPoint(2, 2), QSize(brushWidth, brushHeight));
        rectangleOutline->show();
    } else if (pieceReady) {
        placePiece(at);
    }
}

void FrameCreator::releaseOnPicture(Qt::MouseButton button, QPoint at)
{
    if (shape == Shape::Rectangle) {
        if (rectangleState == RectState::Dragging) {
            // The release that ends the drag only fixes the brush size; the first step comes with
            // the next release.
            rectangleState = RectState::Set;
            brushWidth = rectangleOutline->width();
            brushHeight = rectangleOutline->height();
            rectangleOutline->hide();
        } else if (rectangleState == RectState::Set) {
            pixelpush::rectangleStep(workingImage->bitmap(), at, QSize(brushWidth, brushHeight),
                                     boxDirection->itemIndex());
            workingImage->update();
            moved = true;
            // A growing or shrinking cursor changes the brush after each step.
            const int change = cursorGrowthBox->currentIndex() == 1 ? 1 : cursorGrowthBox->currentIndex() == 2 ? -1 : 0;
            // With a 65 x 65 brush, growing puts 66 in both boxes and shrinking 64, down to a
            // floor of 2.
            if (change != 0) {
                brushWidthBox->setValue(std::max(brushWidth + change, 2));
                brushHeightBox->setValue(std::max(brushHeight + change, 2));
            }
        }
        return;
    }
    if (layingPoints && button == Qt::RightButton && !points.isEmpty()) {
        const pixelpush::PolygonPiece cut =
            pixelpush::cutPolygonPiece(cleanCopy, points, shape == Shape::BlurPolygon);
        // Puts back the picture without guide lines; the piece was cut from the same clean copy,
        // so neither carries them.
        workingImage->setBitmap(cleanCopy);
        piece = cut.bitmap;
        pieceImage->setBitmap(piece);
        pieceImage->resize(piece.size());
        // Pixels in the cut's mask colour are left out of the control's shape, so the picture
        // shows through there.
        pieceImage->setMask(
            QBitmap::fromImage(piece.createMaskFromColor(platform::toQRgb(cut.mask), Qt::MaskOutColor)));
        pieceImage->move(workingImage->pos() + at + QPoint(1, 1));
        pieceImage->show();
        pieceImage->raise();
        platform::writeClipboardBitmap(piece);
        undoButton->setEnabled(true);
        undoAction->setEnabled(true);
        points.clear();
        layingPoints = false;
        pieceReady = true;
        return;
    }
    if (pieceReady) {
        // The step starts from where the piece is shown, so the corner choice and its gap count,
        // not the bare pointer position.
        pixelpush::polygonStep(workingImage->bitmap(), piece, pieceImage->pos() - workingImage->pos(),
                               polyDirection->itemIndex());
        workingImage->update();
        moved = true;
    }
}

bool FrameCreator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == workingImage) {
        // The cast comes before the event type is known, so mouse may be used only in the mouse
        // cases.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends the second press of a quick pair as a double click; without this case, fast
        // clicking would lose polygon points.
        case QEvent::MouseButtonDblClick:
            pressOnPicture(mouse->button(), mouse->position().toPoint());
            return true;
        case QEvent::MouseMove:
            moveOverPicture(mouse->position().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            releaseOnPicture(mouse->button(), mouse->position().toPoint());
            return true;
        case QEvent::Paint:
            // The picture is replaced from other windows too; the control
            // and the scroll area follow its size.
            if (workingImage->size() != workingImage->bitmap().size() && !workingImage->bitmap().isNull()) {
                // Resizing brings another paint, and the size comparison ends that cycle.
                // Returning false afterwards lets the control still paint itself.
                workingImage->resize(workingImage->bitmap().size());
                pictureScroller->widget()->resize(workingImage->x() + workingImage->width() + 24,
                                                  workingImage->y() + workingImage->height() + 24);
            }
            break;
        default:
            break;
        }
        return false;
    }
    // Other watched objects cast to null and are normally not found, giving -1. Slots count from
    // 1, so index 0 shows slot 1.
    const int slotIndex = slotImages.indexOf(qobject_cast<platform::ImageControl*>(watched));
    if (slotIndex >= 0 && event->type() == QEvent::MouseButtonRelease) {
        showSlotFrame(slotIndex + 1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
