// The Zoom tab's enlarged view of the page.
#include "animation/zoom_tab.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "app/framebuilding.h"
#include "app/image_page.h"
#include "controls/zoomimage.h"
#include "paint/capture_box.h"
#include "model/painttools.h"
#include "platform/imagecontrol.h"
#include "platform/ui/flowlayout.h"
#include "platform/ui/letrun.h"
#include "platform/ui/waitcursor.h"

using platform::ui::named;

ZoomTab::ZoomTab(ImagePage& page, PaintTools& tools, CaptureBox* const& capture, FolderChooser* const& folders,
                 InformationDialog* const& information, ScriptWriter* const& writer, QWidget* parent)
    : QWidget(parent)
    , page_(page)
    , tools_(tools)
    , captureBox_(capture)
    , folderChooser_(folders)
    , informationDialog_(information)
    , scriptWriter_(writer)
{
    setObjectName(QStringLiteral("zoomTab"));
    viewPanel = named(new QScrollArea(this), "viewPanel");
    viewPanel->hide();
    // Created without a parent because setWidget hands it to the scroll area, which then owns it.
    // The scroll area does not resize it by default, so fitViewArea has to.
    viewArea = named(new QWidget, "viewArea");
    viewPanel->setWidget(viewArea);
    zoomView = named(new TZoomImage(viewArea), "zoomView");
    zoomSpin = named(new QSpinBox(this), "zoomSpin");
    // A new spin box ends at 99, so the range must be widened before 100 can be set.
    zoomSpin->setRange(0, 10000);
    zoomSpin->setValue(100);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    // One row where the tab is wide enough, more where it is not: every box
    // keeps the width its largest number needs.
    auto* controls = new QWidget(this);
    auto* row = new platform::ui::FlowLayout(controls);
    column->addWidget(controls);
    column->addWidget(viewPanel, 1);

    const auto spin = [this](const char* name, int low, int high, int value) {
        auto* box = named(new QSpinBox(this), name);
        box->setRange(low, high);
        box->setValue(value);
        return box;
    };
    // A caption stays beside its box when the row wraps.
    const auto labelled = [controls, row](const char* text, QSpinBox* box) {
        auto* pair = new QWidget(controls);
        auto* inside = new QHBoxLayout(pair);
        inside->setContentsMargins(0, 0, 0, 0);
        inside->setSpacing(2);
        inside->addWidget(new QLabel(QString::fromLatin1(text), pair));
        inside->addWidget(box);
        row->addWidget(pair);
    };
    // Below 1 the view would lose its centre, so the boxes stop at 1.
    centreXSpin = spin("centreXSpin", 1, 100000, 1);
    centreYSpin = spin("centreYSpin", 1, 100000, 1);
    stepSpin = spin("stepSpin", 1, 100, 4);
    // The capture box may go past the view's left and top edges.
    captureBoxLeftSpin = spin("captureBoxLeftSpin", INT_MIN, INT_MAX, 0);
    captureBoxTopSpin = spin("captureBoxTopSpin", INT_MIN, INT_MAX, 0);
    zoomOnButton = speedButton(this, "zoomOnButton", QStringLiteral("On"));
    zoomOffButton = speedButton(this, "zoomOffButton", QStringLiteral("Off"));
    topLeftButton = speedButton(this, "topLeftButton", QStringLiteral("Top L"));
    bottomRightButton = speedButton(this, "bottomRightButton", QStringLiteral("Bottom R"));
    labelled("Zoom", zoomSpin);
    labelled("X", centreXSpin);
    labelled("Y", centreYSpin);
    labelled("Step", stepSpin);
    for (QWidget* control : std::initializer_list<QWidget*>{zoomOnButton, zoomOffButton, captureBoxLeftSpin, captureBoxTopSpin,
                                                            topLeftButton, bottomRightButton})
        row->addWidget(control);

    // Connected only after the boxes have their first values, so building the tab runs none of
    // these slots. The X and Y boxes drive the view directly, while the zoom goes through
    // zoomToSpinValue, which may have to load the page first.
    connect(zoomSpin, &QSpinBox::valueChanged, this, &ZoomTab::zoomToSpinValue);
    connect(centreXSpin, &QSpinBox::valueChanged, zoomView, &TZoomImage::setXCenter);
    connect(centreYSpin, &QSpinBox::valueChanged, zoomView, &TZoomImage::setYCenter);
    connect(stepSpin, &QSpinBox::valueChanged, this, &ZoomTab::applyStep);
    connect(zoomOffButton, &QToolButton::clicked, this, &ZoomTab::leaveView);
    connect(topLeftButton, &QToolButton::clicked, this, &ZoomTab::takeTopLeftCorner);
    connect(bottomRightButton, &QToolButton::clicked, this, &ZoomTab::takeBottomRightCorner);
    buildCaptureTools();
}

// Sets how far one arrow click moves the position, zoom and capture boxes, but not the step box
// itself. showView calls it too, so stepChanged is also emitted when the view opens, not just when
// the step is edited.
void ZoomTab::applyStep()
{
    for (QSpinBox* box : {centreXSpin, centreYSpin, zoomSpin, captureBoxLeftSpin, captureBoxTopSpin})
        box->setSingleStep(stepSpin->value());
    emit stepChanged(stepSpin->value());
}

void ZoomTab::setToolCode(int code)
{
    tools_.setTool(code);
}

// Opens the view: loadView brings in the page and its centre, then the sizes, step and tool are
// set for the new picture.
void ZoomTab::showView()
{
    viewPanel->show();
    loadView();
    // The view gets at least 2 x 2 pixels before fitViewArea runs, because that derives the
    // scrolled area from the view's geometry.
    zoomView->resize(std::max(zoomView->width(), 2), std::max(zoomView->height(), 2));
    fitViewArea();
    zoomView->setXCenter(centreXSpin->value());
    zoomView->setYCenter(centreYSpin->value());
    applyStep();
    zoomOffButton->setEnabled(true);
    viewing = true;
    setToolCode(TZoomImage::ZoomToolCode);
    zoomView->show();
    page_.pageView()->show();
    zoomView->setZoomValue(zoomSpin->value());
}

// Takes a fresh copy of the page and centres the view on it. The copy has its own pixels, so later
// painting on the page shows here only after another load.
void ZoomTab::loadView()
{
    if (viewPanel->isHidden())
        viewLoaded = false;
    viewPanel->show();
    viewing = true;
    zoomView->zoomcode = TZoomImage::ZoomToolCode;
    setToolCode(TZoomImage::ZoomToolCode);
    viewLoaded = true;
    const QImage page = page_.picture();
    zoomView->setBitmap(page.copy());
    // A 640 x 480 page gives the centre 320, 240. A page one pixel wide gives 0, which the X box
    // raises to its minimum of 1. Without a page the boxes keep their numbers.
    if (!page.isNull()) {
        centreXSpin->setValue(page.width() / 2);
        centreYSpin->setValue(page.height() / 2);
    }
    // A spin box signals only a changed value, so the centre is also passed on directly for the
    // case where the boxes already held these numbers.
    zoomView->setXCenter(centreXSpin->value());
    zoomView->setYCenter(centreYSpin->value());
    zoomView->show();
    page_.pageView()->show();
    zoomView->setZoomValue(zoomSpin->value());
    // repaint draws at once instead of waiting for the event loop.
    window()->repaint();
}

// Puts the view away and gives up its picture before paintTabRequested goes out, so whoever
// handles the signal already finds viewing false and the panel hidden.
void ZoomTab::leaveView()
{
    platform::ui::normalCursor();
    zoomView->zoomcode = 0;
    viewPanel->hide();
    viewing = false;
    zoomView->setBitmap(QImage());
    emit paintTabRequested();
    platform::ui::letRun();
}

void ZoomTab::zoomToSpinValue()
{
    // The page is copied only while viewLoaded is false, so stepping the zoom does not copy it
    // again each time.
    if (!viewLoaded) {
        zoomView->setBitmap(page_.picture().copy());
        viewLoaded = true;
    }
    setToolCode(TZoomImage::ZoomToolCode);
    zoomView->show();
    page_.pageView()->show();
    zoomView->setZoomValue(zoomSpin->value());
}

void ZoomTab::hideViewPanel()
{
    viewPanel->hide();
}

void ZoomTab::unsetViewCursor()
{
    zoomView->unsetCursor();
}

void ZoomTab::setOnButtonEnabled(bool enabled)
{
    zoomOnButton->setEnabled(enabled);
}

// Lays the view over the same rectangle as the page view, which must happen before fitViewArea
// reads it. The centre goes straight to the view; the X and Y boxes keep their numbers, unlike in
// loadView.
void ZoomTab::fitToPage()
{
    zoomView->setGeometry(page_.pageView()->geometry());
    fitViewArea();
    const QSize size = page_.picture().size();
    zoomView->setXCenter(size.width() / 2);
    zoomView->setYCenter(size.height() / 2);
}

// The view lies where the page lies in its own scroll area, with the same
// margin of 10 around it.
void ZoomTab::fitViewArea()
{
    // QRect::right() is the last column inside, hence the + 1. A 300 x 200 view at 10, 10 has
    // right() = 309, so the area becomes 309 + 1 + 10 = 320 wide and likewise 220 high.
    const QRect view = zoomView->geometry();
    viewArea->resize(view.right() + 1 + view.left(), view.bottom() + 1 + view.top());
}

// Passes on the zoom alone, without selecting the tool, loading the page or showing anything as
// zoomToSpinValue does.
void ZoomTab::applyZoomValue()
{
    zoomView->setZoomValue(zoomSpin->value());
}

void ZoomTab::closeForNewPage()
{
    viewing = false;
    zoomView->hide();
}

// Shows the view that closeForNewPage hid and returns it to 100 percent.
void ZoomTab::resetForNewPage()
{
    zoomView->setZoomValue(100);
    viewing = false;
    // If the box held another number, this runs zoomToSpinValue, which also selects the zoom tool.
    // If it already held 100 no signal comes, and the direct call above has set the zoom.
    zoomSpin->setValue(100);
    zoomView->show();
    zoomOnButton->setEnabled(true);
}

// The corner typed in the X and Y boxes goes into the Capture Box window,
// which is then shown.
void ZoomTab::takeTopLeftCorner()
{
    captureBox_->setTopLeft(centreXSpin->value(), centreYSpin->value());
    captureBox_->show();
}

// Reads the same X and Y boxes as takeTopLeftCorner, so the corners are typed and taken one after
// the other: 10, 10 and then 19, 19 span 10 x 10 pixels.
void ZoomTab::takeBottomRightCorner()
{
    // The typed pixel is the last one inside the box.
    captureBox_->setBottomRight(centreXSpin->value(), centreYSpin->value());
    captureBox_->show();
}
