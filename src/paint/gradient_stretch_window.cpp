/*
 * Shows the blend between the pen and brush colours and cuts the gradient colour list from a range
 * of it. The colours come from the tools object, drawStretch blends them into the picture, and
 * updateGradientList reads the span between the two markers and hands it back to the tools. A
 * click on the picture changes one of the colours and moves a marker, which alters the next blend.
 * Painting redraws the blend too, so a colour changed elsewhere shows at the next repaint.
 */
#include "paint/gradient_stretch_window.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "app/main_frame.h"
#include "model/painttools.h"
#include "paint/eventhook.h"
#include "paint/selectionslider.h"
#include "paint/tools/gradient.h"
#include "platform/imagecontrol.h"
#include "platform/linelistbox.h"
#include "platform/raster/bitmap.h"
#include "platform/screenplace.h"

GradientStretchWindow::GradientStretchWindow(PaintTools& tools, MainFrame& frame, QWidget* parent)
    : QWidget(parent), tools_(tools), frame_(frame)
{
    setObjectName(QStringLiteral("gradientStretch"));
    setWindowTitle(QStringLiteral("Use a stretch of gradient color "));
    platform::setStayOnTop(this);

    stretchPicture = new platform::ImageControl(this);
    stretchPicture->setObjectName(QStringLiteral("stretchPicture"));
    stretchPicture->setCursor(Qt::PointingHandCursor);
    stretchPicture->setFixedSize(gradient::kStretchWidth, gradient::kStretchHeight);
    stretchPicture->setBitmap(platform::makeBitmap(gradient::kStretchWidth, gradient::kStretchHeight));
    // Picks on release, not on press. The hook only looks on, so the picture still gets the event
    // itself.
    EventHook::install(stretchPicture, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint p = mouse->position().toPoint();
            pickFromStretch(mouse->button(), p.x(), p.y());
        }
    });

    // The markers sit on the picture, at the columns that bound the list.
    startMarker = new QLabel(QStringLiteral("L"), stretchPicture);
    startMarker->setObjectName(QStringLiteral("startMarker"));
    // Lets a click on the letter through to the picture beneath, which would otherwise have a dead
    // spot there.
    startMarker->setAttribute(Qt::WA_TransparentForMouseEvents);
    startMarker->move(72, 6);
    endMarker = new QLabel(QStringLiteral("R"), stretchPicture);
    endMarker->setObjectName(QStringLiteral("endMarker"));
    endMarker->setAttribute(Qt::WA_TransparentForMouseEvents);
    endMarker->move(456, 6);

    stretchLengthSlider = new SelectionSlider(this);
    stretchLengthSlider->setObjectName(QStringLiteral("stretchLengthSlider"));
    stretchLengthSlider->setRange(1, 512);
    // Set before the signal is connected, so this does not reach stretchlength: the first drawing
    // below uses 20, and showEvent then takes over the slider's 120.
    stretchLengthSlider->setValue(120);
    selStart = startMarker->x();
    selEnd = endMarker->x();
    stretchLengthSlider->setSelection(selStart, selEnd);
    connect(stretchLengthSlider, &QSlider::valueChanged, this, [this](int position) {
        stretchlength = position;
        drawStretch();
    });

    auto* layout = new QVBoxLayout(this);
    // A margin all round, so the slider's edge is not the window's.
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(stretchPicture);
    layout->addWidget(stretchLengthSlider);
    setMinimumSize(minimumSizeHint().expandedTo(QSize(515, 67)));
    resize(minimumSize());

    stretchlength = 20;
    drawStretch();
    move(10, 10);
}

const QImage& GradientStretchWindow::stretch() const
{
    return stretchPicture->bitmap();
}

void GradientStretchWindow::drawStretch()
{
    const platform::TColor fore = tools_.foreColour();
    const platform::TColor back = tools_.backColour();
    // A real copy, since the blend is drawn into the same bitmap it is compared with afterwards.
    const QImage before = stretchPicture->bitmap().copy();
    gradient::stretchcolor(stretchPicture->bitmap(), platform::resolveColor(fore), platform::resolveColor(back),
                           stretchlength);
    // Repainting an unchanged picture would paint this window again, and so on.
    if (stretchPicture->bitmap() != before)
        stretchPicture->update();
}

// Redraws first, so the list is cut from the present colours and length. The mask drops the alpha
// byte and leaves the bare colour.
void GradientStretchWindow::updateGradientList()
{
    drawStretch();
    const auto colours =
        gradient::stretchList(stretchPicture->bitmap(), platform::resolveColor(tools_.foreColour()) & 0xFFFFFF,
                              startMarker->x(), endMarker->x());
    tools_.setGradientColours(colours);
}

void GradientStretchWindow::pickFromStretch(Qt::MouseButton button, int x, int y)
{
    const QImage& picture = stretchPicture->bitmap();
    // A button pressed on the picture can be released outside it, where there is no pixel to read.
    if (!picture.rect().contains(x, y))
        return;
    const platform::TColor colour = platform::fromQRgb(picture.pixel(x, y));
    if (button == Qt::LeftButton) {
        tools_.setForeColour(colour);
        startMarker->move(x, startMarker->y());
        if (x != 0)
            selStart = x;
    } else if (button == Qt::RightButton) {
        tools_.setBackColour(colour);
        endMarker->move(x, endMarker->y());
        if (x != 0)
            selEnd = x;
    }
    stretchLengthSlider->setSelection(selStart, selEnd);
    // The repaint runs drawStretch, which blends anew from the colour just picked.
    update();
}

void GradientStretchWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    move(x(), frame_.colorBarTop());
    // stretchlength is public; a value set from outside lasts until the window is shown again, a
    // key is released or the slider moves.
    stretchlength = stretchLengthSlider->value();
    drawStretch();
}

void GradientStretchWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    drawStretch();
}

void GradientStretchWindow::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
    stretchlength = stretchLengthSlider->value();
    drawStretch();
}

void GradientStretchWindow::closeEvent(QCloseEvent* event)
{
    // Within this class only closing hands the list to the tools; moving a marker does not.
    updateGradientList();
    QWidget::closeEvent(event);
}
