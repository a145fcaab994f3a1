// The Zoom tab's enlarged view of the page.
#include "app/main_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>

#include "app/framebuilding.h"
#include "app/windows.h"
#include "controls/zoomimage.h"
#include "paint/pixel_movers.h"
#include "paint/tools_window.h"
#include "platform/imagecontrol.h"
#include "platform/ui/flowlayout.h"
#include "platform/ui/letrun.h"

using platform::ui::named;

// Builds the row of controls above the zoom view and connects it. zmpanel1, zm1 and zm1spin are
// used here without being created, so they must exist before the call.
void MainWindow::buildZoomTab()
{
    auto* column = new QVBoxLayout(TabSheet3);
    column->setContentsMargins(4, 4, 4, 4);
    // One row where the tab is wide enough, more where it is not: every box
    // keeps the width its largest number needs.
    auto* controls = new QWidget(TabSheet3);
    auto* row = new platform::ui::FlowLayout(controls);
    column->addWidget(controls);
    column->addWidget(zmpanel1, 1);

    // The range is set before the value because QSpinBox clamps a value to the range it has at
    // that moment, 0 to 99 by default.
    const auto spin = [this](const char* name, int low, int high, int value) {
        auto* box = named(new QSpinBox(TabSheet3), name);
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
    spinedit1 = spin("spinedit1", 1, 100000, 1);
    SpinEdit2 = spin("SpinEdit2", 1, 100000, 1);
    zsnum = spin("zsnum", 1, 100, 4);
    // The capture box may go past the view's left and top edges.
    spbox1 = spin("spbox1", INT_MIN, INT_MAX, 0);
    spbox2 = spin("spbox2", INT_MIN, INT_MAX, 0);
    zmbuton = speedButton(TabSheet3, "zmbuton", QStringLiteral("On"));
    zmbutoff = speedButton(TabSheet3, "zmbutoff", QStringLiteral("Off"));
    Button6 = speedButton(TabSheet3, "Button6", QStringLiteral("Top L"));
    Button7 = speedButton(TabSheet3, "Button7", QStringLiteral("Bottom R"));
    labelled("Zoom", zm1spin);
    labelled("X", spinedit1);
    labelled("Y", SpinEdit2);
    labelled("Step", zsnum);
    for (QWidget* control : std::initializer_list<QWidget*>{zmbuton, zmbutoff, spbox1, spbox2, Button6, Button7})
        row->addWidget(control);

    // The connections come after the starting values, so filling the boxes above runs none of
    // these handlers.
    connect(zm1spin, &QSpinBox::valueChanged, this, &MainWindow::zm1spinChange);
    connect(spinedit1, &QSpinBox::valueChanged, zm1, &TZoomImage::setXCenter);
    connect(SpinEdit2, &QSpinBox::valueChanged, zm1, &TZoomImage::setYCenter);
    connect(zsnum, &QSpinBox::valueChanged, this, &MainWindow::applyZoomStep);
    connect(zmbutoff, &QToolButton::clicked, this, &MainWindow::zmbutoffClick);
    connect(Button6, &QToolButton::clicked, this, &MainWindow::Button6Click);
    connect(Button7, &QToolButton::clicked, this, &MainWindow::Button7Click);
    buildZoomCapture();
}

// Gives the position, zoom and capture boxes the step held in zsnum: at 4, one arrow click moves a
// value by 4. Boxes not made yet are skipped, but zsnum and pixelMovers are used unchecked and
// must exist.
void MainWindow::applyZoomStep()
{
    for (QSpinBox* box : {spinedit1, SpinEdit2, zm1spin, spbox1, spbox2})
        if (box)
            box->setSingleStep(zsnum->value());
    pixelMovers->setBoxHeightStep(zsnum->value());
}

// Does nothing while there is no tools window, so callers need not check for one.
void MainWindow::setToolCode(int code)
{
    if (toolsWindow)
        toolsWindow->toolcode = code;
}

// Opens the zoom view on a fresh copy of the page, centred on the page's middle. The spin boxes,
// the view and the tool code are all brought into step here, whatever state they were in.
void MainWindow::zoom_it()
{
    // This has to be asked before show() below, after which the panel no longer counts as hidden.
    if (zmpanel1->isHidden())
        zoomloaded = false;
    zmpanel1->show();
    pastepanel1->hide();
    zoomview = true;
    zm1->zoomcode = TZoomImage::ZoomToolCode;
    setToolCode(TZoomImage::ZoomToolCode);
    // Set before the boxes change, so that a zoom change from here on does not copy the page a
    // second time.
    zoomloaded = true;
    const QImage& page = ptbox1->bitmap();
    // A deep copy: later drawing on the page does not reach the view until the page is copied
    // again.
    zm1->setBitmap(page.copy());
    if (!page.isNull()) {
        // A 640 x 480 page gives 320 and 240. A page one pixel wide gives 0, which the box raises
        // to its minimum of 1. With a null page the boxes keep their earlier numbers.
        spinedit1->setValue(page.width() / 2);
        SpinEdit2->setValue(page.height() / 2);
    }
    // Passed on directly as well, because a spin box sends valueChanged only when its value really
    // changes. If the box already held 320, the view would otherwise never hear of it.
    zm1->setXCenter(spinedit1->value());
    zm1->setYCenter(SpinEdit2->value());
    zm1->show();
    ptbox1->show();
    zm1->setZoomValue(zm1spin->value());
    repaint();
}

// Leaves the zoom view: resets its tool code, hides the panel and returns to the first tab sheet.
void MainWindow::zmbutoffClick()
{
    // Override cursors form a stack and each restore removes just one, so the loop runs until none
    // is left.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    zm1->zoomcode = 0;
    zmpanel1->hide();
    zoomview = false;
    // A null image lets go of the view's copy of the page.
    zm1->setBitmap(QImage());
    PageControl1->setCurrentWidget(TabSheet1);
    platform::ui::letRun();
}

// Applies a new zoom value. The page is copied only if zoomloaded says the view has none yet, so
// stepping through values does not copy a large page each time.
void MainWindow::zm1spinChange()
{
    if (!zoomloaded) {
        zm1->setBitmap(ptbox1->bitmap().copy());
        zoomloaded = true;
    }
    setToolCode(TZoomImage::ZoomToolCode);
    zm1->show();
    ptbox1->show();
    zm1->setZoomValue(zm1spin->value());
}
