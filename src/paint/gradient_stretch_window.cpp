#include "paint/gradient_stretch_window.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "app/main_window.h"
#include "app/windows.h"
#include "paint/eventhook.h"
#include "paint/tools_window.h"
#include "paint/selectionslider.h"
#include "paint/tools/gradient.h"
#include "platform/imagecontrol.h"
#include "platform/linelistbox.h"
#include "platform/raster/bitmap.h"
#include "platform/screenplace.h"

GradientStretchWindow::GradientStretchWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("gradientStretch"));
    setWindowTitle(QStringLiteral("Use a stretch of gradient color "));
    platform::setStayOnTop(this);

    Image1 = new platform::ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setFixedSize(gradient::kStretchWidth, gradient::kStretchHeight);
    Image1->setBitmap(platform::makeBitmap(gradient::kStretchWidth, gradient::kStretchHeight));
    EventHook::install(Image1, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint p = mouse->position().toPoint();
            pictureMouseUp(mouse->button(), p.x(), p.y());
        }
    });

    // The markers sit on the picture, at the columns that bound the list.
    Label1 = new QLabel(QStringLiteral("L"), Image1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label1->move(72, 6);
    Label2 = new QLabel(QStringLiteral("R"), Image1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label2->move(456, 6);

    TrackBar2 = new SelectionSlider(this);
    TrackBar2->setObjectName(QStringLiteral("TrackBar2"));
    TrackBar2->setRange(1, 512);
    TrackBar2->setValue(120);
    selStart = Label1->x();
    selEnd = Label2->x();
    TrackBar2->setSelection(selStart, selEnd);
    connect(TrackBar2, &QSlider::valueChanged, this, [this](int position) {
        stretchlength = position;
        stretchcolor();
    });

    auto* layout = new QVBoxLayout(this);
    // A margin all round, so the slider's edge is not the window's.
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(Image1);
    layout->addWidget(TrackBar2);
    setMinimumSize(minimumSizeHint().expandedTo(QSize(515, 67)));
    resize(minimumSize());

    stretchlength = 20;
    stretchcolor();
    move(10, 10);
}

void GradientStretchWindow::stretchcolor()
{
    const platform::TColor fore = toolsWindow ? toolsWindow->forecolor : platform::colors::black;
    const platform::TColor back = toolsWindow ? toolsWindow->backcolor : platform::colors::white;
    const QImage before = Image1->bitmap().copy();
    gradient::stretchcolor(Image1->bitmap(), platform::resolveColor(fore), platform::resolveColor(back),
                           stretchlength);
    // Repainting an unchanged picture would paint this window again, and so on.
    if (Image1->bitmap() != before)
        Image1->update();
}

void GradientStretchWindow::setcolorstretch()
{
    stretchcolor();
    toolsWindow->ListBox1->clear();
    const auto colours = gradient::stretchList(Image1->bitmap(), platform::resolveColor(toolsWindow->forecolor) & 0xFFFFFF,
                                               Label1->x(), Label2->x());
    for (platform::TColor c : colours)
        toolsWindow->ListBox1->addLine(QString::number(c));
}

void GradientStretchWindow::pictureMouseUp(Qt::MouseButton button, int x, int y)
{
    const QImage& picture = Image1->bitmap();
    if (!picture.rect().contains(x, y))
        return;
    const platform::TColor colour = platform::fromQRgb(picture.pixel(x, y));
    if (button == Qt::LeftButton) {
        toolsWindow->forecolor = colour;
        Label1->move(x, Label1->y());
        if (x != 0)
            selStart = x;
    } else if (button == Qt::RightButton) {
        toolsWindow->backcolor = colour;
        Label2->move(x, Label2->y());
        if (x != 0)
            selEnd = x;
    }
    TrackBar2->setSelection(selStart, selEnd);
    toolsWindow->showcfcb();
    update();
}

void GradientStretchWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (mainWindow && mainWindow->panelcolor)
        move(x(), mainWindow->panelcolor->mapToGlobal(QPoint(0, 0)).y());
    stretchlength = TrackBar2->value();
    stretchcolor();
}

void GradientStretchWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    stretchcolor();
}

void GradientStretchWindow::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
    stretchlength = TrackBar2->value();
    stretchcolor();
}

void GradientStretchWindow::closeEvent(QCloseEvent* event)
{
    setcolorstretch();
    toolsWindow->showgrad();
    QWidget::closeEvent(event);
}
