/*
 * Lets the user pick one of four shapes and a size, draws it as a bitmap and hands it to the page
 * as the clip to morph into. A click on a shape button runs chooseShape, which ends in drawShape,
 * and that leaves the bitmap in the hidden shapePicture. OK draws once more, copies the bitmap to
 * the page and starts the morph through finishSpecialCapture. The numbers 1 to 4 stand for the
 * same shapes in the buttons and in the drawing, and shapekind holds the last one chosen, 0 until
 * then.
 */
#include "paint/morf_shapes_window.h"

#include <QGridLayout>
#include <algorithm>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>

#include "app/main_frame.h"
#include "paint/page_area.h"
#include "model/painttools.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/canvas.h"
#include "platform/screenplace.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

// Red 128, green 0, blue 0.
constexpr platform::TColor kDarkRed = 128;

} // namespace

ShapeButton::ShapeButton(int kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setMinimumSize(48, 36);
    setCursor(Qt::PointingHandCursor);
}

void ShapeButton::setFill(const QColor& colour)
{
    fill_ = colour;
    update();
}

void ShapeButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(fill_);
    // Three pixels stay free on each side, so the antialiased outline is not cut off at the
    // widget's edge. At the minimum size of 48 by 36 the box is 42 by 30.
    const QRectF box = QRectF(rect()).adjusted(3, 3, -3, -3);
    switch (kind_) {
    case 1:
        painter.drawRect(box);
        break;
    case 2:
        // The corner radii follow the box: 42 by 30 gives 8.4 across and 6 down.
        painter.drawRoundedRect(box, box.width() / 5, box.height() / 5);
        break;
    case 3: {
        // The shorter side is the diameter, centred in the box: for 42 by 30 a circle 30 wide
        // whose left edge is at 9 and top at 3.
        const qreal side = std::min(box.width(), box.height());
        painter.drawEllipse(QRectF(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
        break;
    }
    default:
        painter.drawEllipse(box);
        break;
    }
}

void ShapeButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt keeps sending the mouse to the widget where the press began, so a release can arrive from
    // outside it; dragging off the button before letting go thus cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit released();
}

MorfShapesWindow::MorfShapesWindow(PaintTools& tools, PageArea& page, QWidget* parent)
    : QWidget(parent), tools_(tools), pageArea_(page)
{
    setObjectName(QStringLiteral("morfShapesWindow"));
    setWindowTitle(tr("Morf Shapes"));

    widthSpin = named(new QSpinBox(this), QStringLiteral("widthSpin"));
    heightSpin = named(new QSpinBox(this), QStringLiteral("heightSpin"));
    for (QSpinBox* spin : {widthSpin, heightSpin}) {
        spin->setRange(10, 1000);
        spin->setValue(100);
    }
    shapePicture = named(new platform::ImageControl(this), QStringLiteral("shapePicture"));
    shapePicture->hide();
    // The three arrays share one order, that of the kinds, so kind k is found at k - 1. drawShape
    // keeps its own array in the same order; a new shape has to be added to both.
    ShapeButton** shapes[] = {&rectangleShape, &roundedRectangleShape, &circleShape, &ellipseShape};
    const char* names[] = {"rectangleShape", "roundedRectangleShape", "circleShape", "ellipseShape"};
    const char* hints[] = {"Rectangle", "Rounded Rectangle", "Circle", "Ellipse"};
    auto* shapeRow = new QHBoxLayout;
    for (int k = 1; k <= 4; ++k) {
        *shapes[k - 1] = named(new ShapeButton(k, this), QLatin1String(names[k - 1]));
        (*shapes[k - 1])->setToolTip(tr(hints[k - 1]));
        shapeRow->addWidget(*shapes[k - 1]);
        // k is captured by value because the click comes long after the loop variable is gone.
        connect(*shapes[k - 1], &ShapeButton::released, this, [this, k] { chooseShape(k); });
    }
    okButton = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this),
                     QStringLiteral("okButton"));
    cancelButton = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this),
                         QStringLiteral("cancelButton"));
    connect(okButton, &QPushButton::clicked, this, &MorfShapesWindow::morfIntoShape);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Width"), this), 0, 0);
    layout->addWidget(widthSpin, 0, 1);
    layout->addWidget(new QLabel(tr("Height"), this), 1, 0);
    layout->addWidget(heightSpin, 1, 1);
    layout->addLayout(shapeRow, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons, 3, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}

// Touches only the control's size: shapekind and the spin boxes keep their values, so showing the
// same window again starts from the last choice.
void MorfShapesWindow::showEvent(QShowEvent* event)
{
    shapePicture->resize(100, 100);
    QWidget::showEvent(event);
}

void MorfShapesWindow::chooseShape(int kind)
{
    // An ellipse starts out twice as wide as high: height 100 sets width 200. The spin box clamps
    // at 1000, so height 600 gives 1000 and not 1200. This has to come before drawShape, which
    // reads both boxes.
    if (kind == 4)
        widthSpin->setValue(heightSpin->value() * 2);
    shapekind = kind;
    drawShape(kind);
}

void MorfShapesWindow::drawShape(int kind)
{
    const int w = widthSpin->value(), h = heightSpin->value();
    // Four extra pixels each way leave a margin of two around the shape: 100 by 100 makes a bitmap
    // of 104 by 104 with the shape starting at (2, 2). The flood fill that specialTail starts at
    // (1, 1) therefore begins in the margin and not in the shape.
    QImage picture = platform::makeBitmap(w + 4, h + 4);
    ShapeButton* buttons[] = {rectangleShape, roundedRectangleShape, circleShape, ellipseShape};
    // Sets all four fills on each call, which also clears the mark of the shape chosen before.
    for (int k = 1; k <= 4; ++k)
        buttons[k - 1]->setFill(k == kind ? QColor(128, 0, 0) : QColor(Qt::white));
    platform::Canvas pen(picture);
    pen.setPenColor(kDarkRed);
    pen.setBrushStyle(platform::BrushStyle::Solid);
    pen.setBrushColor(kDarkRed);
    switch (kind) {
    case 1:
        pen.rectangle(2, 2, w + 2, h + 2);
        break;
    case 2:
        pen.roundRect(2, 2, w + 2, h + 2, (w + 2) / 5, (h + 2) / 5);
        break;
    // One call serves both kinds. The spin boxes alone decide the proportions, and only kind 4 has
    // its width preset by chooseShape.
    case 3:
    case 4:
        pen.ellipse(2, 2, w + 2, h + 2);
        break;
    default:
        break;
    }
    shapePicture->setBitmap(picture);
}

void MorfShapesWindow::morfIntoShape()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Draws again because changing a spin box does not redraw; without this the shape would keep
    // the size it had when its button was clicked.
    drawShape(shapekind);
    pageArea_.setClipBitmap(shapePicture->bitmap());
    pageArea_.clipSizeCorrection = pageArea_.clipWidthCorrection = pageArea_.clipHeightCorrection = 0;
    pageArea_.clipResized = false;
    tools_.setTool(109);
    // Must be set before finishSpecialCapture: with it the stored area is morphed into the clip
    // set above and pasted. Without it the shape itself would be stored as the new morph source
    // and the options would open.
    pageArea_.morphMode = true;
    pageArea_.finishSpecialCapture();
    QGuiApplication::restoreOverrideCursor();
    close();
}
