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

#include "app/main_window.h"
#include "app/windows.h"
#include "paint/tools_window.h"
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
    const QRectF box = QRectF(rect()).adjusted(3, 3, -3, -3);
    switch (kind_) {
    case 1:
        painter.drawRect(box);
        break;
    case 2:
        painter.drawRoundedRect(box, box.width() / 5, box.height() / 5);
        break;
    case 3: {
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
    if (rect().contains(event->position().toPoint()))
        emit released();
}

MorfShapesWindow::MorfShapesWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("morfShapesWindow"));
    setWindowTitle(tr("Morf Shapes"));

    SpinEdit1 = named(new QSpinBox(this), QStringLiteral("SpinEdit1"));
    SpinEdit2 = named(new QSpinBox(this), QStringLiteral("SpinEdit2"));
    for (QSpinBox* spin : {SpinEdit1, SpinEdit2}) {
        spin->setRange(10, 1000);
        spin->setValue(100);
    }
    Image1 = named(new platform::ImageControl(this), QStringLiteral("Image1"));
    Image1->hide();
    ShapeButton** shapes[] = {&Shape1, &Shape2, &Shape3, &Shape4};
    const char* hints[] = {"Rectangle", "Rounded Rectangle", "Circle", "Ellipse"};
    auto* shapeRow = new QHBoxLayout;
    for (int k = 1; k <= 4; ++k) {
        *shapes[k - 1] = named(new ShapeButton(k, this), QStringLiteral("Shape%1").arg(k));
        (*shapes[k - 1])->setToolTip(tr(hints[k - 1]));
        shapeRow->addWidget(*shapes[k - 1]);
        connect(*shapes[k - 1], &ShapeButton::released, this, [this, k] { shapeClick(k); });
    }
    BitBtn1 = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this),
                    QStringLiteral("BitBtn1"));
    BitBtn2 = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this),
                    QStringLiteral("BitBtn2"));
    connect(BitBtn1, &QPushButton::clicked, this, &MorfShapesWindow::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Width"), this), 0, 0);
    layout->addWidget(SpinEdit1, 0, 1);
    layout->addWidget(new QLabel(tr("Height"), this), 1, 0);
    layout->addWidget(SpinEdit2, 1, 1);
    layout->addLayout(shapeRow, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons, 3, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}

void MorfShapesWindow::showEvent(QShowEvent* event)
{
    Image1->resize(100, 100);
    QWidget::showEvent(event);
}

void MorfShapesWindow::shapeClick(int kind)
{
    if (kind == 4)
        SpinEdit1->setValue(SpinEdit2->value() * 2);
    shapekind = kind;
    doshape(kind);
}

void MorfShapesWindow::doshape(int kind)
{
    const int w = SpinEdit1->value(), h = SpinEdit2->value();
    QImage picture = platform::makeBitmap(w + 4, h + 4);
    ShapeButton* buttons[] = {Shape1, Shape2, Shape3, Shape4};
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
    case 3:
    case 4:
        pen.ellipse(2, 2, w + 2, h + 2);
        break;
    default:
        break;
    }
    Image1->setBitmap(picture);
}

void MorfShapesWindow::BitBtn1Click()
{
    MainWindow* main = mainWindow;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    doshape(shapekind);
    main->setClipBitmap(Image1->bitmap());
    main->clipsizeadd = main->clipwidadd = main->cliphitadd = 0;
    main->clipsizing = false;
    toolsWindow->toolcode = 109;
    main->polymorf = true;
    main->minirepcolor();
    QGuiApplication::restoreOverrideCursor();
    close();
}
