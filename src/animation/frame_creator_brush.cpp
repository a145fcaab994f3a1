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
#include "app/windows.h"
#include "browser/image_browser.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/raster/canvas.h"
#include "platform/raster/tcolor.h"

void FrameCreator::undoCopy()
{
    imageBrowser->pictureBox->setBitmap(Image1->bitmap());
    undopaste1->setEnabled(true);
    Undo1->setEnabled(true);
}

void FrameCreator::setDirection(int direction)
{
    Rg1->setItemIndex(direction);
    Rg2->setItemIndex(direction);
}

void FrameCreator::BitBtn1Click()
{
    undoCopy();
    shape = Shape::Rectangle;
    rectstate = RectState::Setting;
    laying = brushready = false;
    Shape1->hide();
    Image3->hide();
    Rg1->show();
    Rg2->hide();
    Rb1->setChecked(true);
}

void FrameCreator::polygonClick(bool blur)
{
    undoCopy();
    shape = blur ? Shape::BlurPolygon : Shape::Polygon;
    laying = true;
    brushready = false;
    points.clear();
    Shape1->hide();
    Image3->hide();
    Rg1->hide();
    Rg2->show();
    Rb2->setChecked(true);
}

void FrameCreator::placeShape(QPoint topLeft, QSize size)
{
    Shape1->setGeometry(QRect(Image1->pos() + topLeft, size));
    Shape1->raise();
}

void FrameCreator::placePiece(QPoint at)
{
    const int w = piece.width(), h = piece.height();
    QPoint topLeft;
    switch (RgCurPos->itemIndex()) {
    case 1: topLeft = QPoint(at.x() + 3, at.y() - 3 - h); break;
    case 2: topLeft = QPoint(at.x() - 3 - w, at.y() + 3); break;
    case 3: topLeft = QPoint(at.x() - 3 - w, at.y() - 3 - h); break;
    default: topLeft = QPoint(at.x() + 3, at.y() + 3); break;
    }
    Image3->move(Image1->pos() + topLeft);
    Image3->raise();
}

void FrameCreator::Image1MouseDown(Qt::MouseButton, QPoint at)
{
    if (shape == Shape::Rectangle && rectstate == RectState::Setting) {
        pressPoint = at;
        placeShape(at - QPoint(3, 3), QSize(2, 2));
        Shape1->show();
        rectstate = RectState::Dragging;
    } else if (laying) {
        if (points.isEmpty())
            cleancopy = Image1->bitmap().copy();
        pixelpush::addPolygonPoint(points, at);
        if (points.size() > 1) {
            platform::Canvas canvas(Image1->bitmap());
            const QPoint from = points[points.size() - 2];
            canvas.moveTo(from.x(), from.y());
            canvas.lineTo(at.x(), at.y());
            Image1->update();
        }
        undopaste1->setEnabled(false);
        Undo1->setEnabled(false);
    }
}

void FrameCreator::Image1MouseMove(QPoint at)
{
    lastPointer = at;
    if (shape == Shape::Rectangle && rectstate == RectState::Dragging) {
        const QPoint topLeft = Shape1->pos() - Image1->pos();
        const QSize size(std::max(std::abs(at.x() - pressPoint.x()), 2), std::max(std::abs(at.y() - pressPoint.y()), 2));
        placeShape(topLeft, size);
        SpinEdit1->setValue(size.width());
        SpinEdit2->setValue(size.height());
        const QPoint inWindow = Shape1->mapTo(this, QPoint(0, 0));
        StatusBar1->showMessage(QStringLiteral("x:%1 | y:%2 | width:%3 | height:%4")
                                    .arg(inWindow.x())
                                    .arg(inWindow.y())
                                    .arg(size.width())
                                    .arg(size.height()));
    } else if (shape == Shape::Rectangle && rectstate == RectState::Set) {
        placeShape(at + QPoint(2, 2), QSize(brushWidth, brushHeight));
        Shape1->show();
    } else if (brushready) {
        placePiece(at);
    }
}

void FrameCreator::Image1MouseUp(Qt::MouseButton button, QPoint at)
{
    if (shape == Shape::Rectangle) {
        if (rectstate == RectState::Dragging) {
            rectstate = RectState::Set;
            brushWidth = Shape1->width();
            brushHeight = Shape1->height();
            Shape1->hide();
        } else if (rectstate == RectState::Set) {
            pixelpush::rectangleStep(Image1->bitmap(), at, QSize(brushWidth, brushHeight), Rg1->itemIndex());
            Image1->update();
            moved = true;
            // A growing or shrinking cursor changes the brush after each step.
            const int change = ComboBox1->currentIndex() == 1 ? 1 : ComboBox1->currentIndex() == 2 ? -1 : 0;
            if (change != 0) {
                SpinEdit1->setValue(std::max(brushWidth + change, 2));
                SpinEdit2->setValue(std::max(brushHeight + change, 2));
            }
        }
        return;
    }
    if (laying && button == Qt::RightButton && !points.isEmpty()) {
        const pixelpush::PolygonPiece cut =
            pixelpush::cutPolygonPiece(cleancopy, points, shape == Shape::BlurPolygon);
        Image1->setBitmap(cleancopy);
        piece = cut.bitmap;
        Image3->setBitmap(piece);
        Image3->resize(piece.size());
        Image3->setMask(QBitmap::fromImage(piece.createMaskFromColor(platform::toQRgb(cut.mask), Qt::MaskOutColor)));
        Image3->move(Image1->pos() + at + QPoint(1, 1));
        Image3->show();
        Image3->raise();
        platform::writeClipboardBitmap(piece);
        undopaste1->setEnabled(true);
        Undo1->setEnabled(true);
        points.clear();
        laying = false;
        brushready = true;
        return;
    }
    if (brushready) {
        pixelpush::polygonStep(Image1->bitmap(), piece, Image3->pos() - Image1->pos(), Rg2->itemIndex());
        Image1->update();
        moved = true;
    }
}

bool FrameCreator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            Image1MouseDown(mouse->button(), mouse->position().toPoint());
            return true;
        case QEvent::MouseMove:
            Image1MouseMove(mouse->position().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            Image1MouseUp(mouse->button(), mouse->position().toPoint());
            return true;
        case QEvent::Paint:
            // The picture is replaced from other windows too; the control
            // and the scroll area follow its size.
            if (Image1->size() != Image1->bitmap().size() && !Image1->bitmap().isNull()) {
                Image1->resize(Image1->bitmap().size());
                ScrollBox1->widget()->resize(Image1->x() + Image1->width() + 24, Image1->y() + Image1->height() + 24);
            }
            break;
        default:
            break;
        }
        return false;
    }
    const int slotIndex = ims.indexOf(qobject_cast<platform::ImageControl*>(watched));
    if (slotIndex >= 0 && event->type() == QEvent::MouseButtonRelease) {
        slotClick(slotIndex + 1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
