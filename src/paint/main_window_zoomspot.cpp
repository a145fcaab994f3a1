// Zoom spots: a square of the page edited magnified in the page's corner,
// then shrunk back into its place ("Apply") or thrown away ("Cancel").
#include "app/main_window.h"

#include <QBoxLayout>
#include <QFrame>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "app/information_dialog.h"
#include "app/windows.h"
#include "paint/tools_window.h"
#include "paint/pageoverlay.h"
#include "paint/pagetools.h"
#include "paint/tools/toolcodes.h"
#include "paint/tools/zoomspot.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"

namespace {

// The frame starts one pixel right of and below the origin, whereas dozoomspot hands the origin to
// openSpot unshifted.
QRect squareOf(QPoint origin, const zoomspot::Magnification& m)
{
    return QRect(origin + QPoint(1, 1), QSize(m.square, m.square));
}

} // namespace

// Builds the magnification menu and the Apply and Cancel panel. The panel stays hidden until
// dozoomspot opens a spot.
void MainWindow::buildZoomSpot()
{
    zoomPopup = new QMenu(this);
    zoomPopup->setObjectName(QStringLiteral("zoomPopup"));
    const struct {
        QAction** item;
        const char* name;
        const char* caption;
        int code;
    } items[] = {{&Zoomx81, "Zoomx81", "Zoom x 8", toolcodes::ZoomSpot8},
                 {&Zoomx41, "Zoomx41", "Zoom x 4", toolcodes::ZoomSpot4},
                 {&Zoomx21, "Zoomx21", "Zoom x 2", toolcodes::ZoomSpot2}};
    for (const auto& it : items) {
        *it.item = zoomPopup->addAction(tr(it.caption));
        (*it.item)->setObjectName(QString::fromLatin1(it.name));
        (*it.item)->setCheckable(true);
        // Copied to a local because the lambda outlives the items table.
        const int code = it.code;
        connect(*it.item, &QAction::triggered, this, [this, code] { armZoomSpot(code); });
    }

    panelzoomspot = new QFrame(Panel1);
    panelzoomspot->setObjectName(QStringLiteral("panelzoomspot"));
    auto* row = new QVBoxLayout(panelzoomspot);
    row->setContentsMargins(1, 1, 1, 1);
    SpeedButton59 = new QToolButton(panelzoomspot);
    SpeedButton59->setObjectName(QStringLiteral("SpeedButton59"));
    SpeedButton59->setText(tr("Apply"));
    SpeedButton60 = new QToolButton(panelzoomspot);
    SpeedButton60->setObjectName(QStringLiteral("SpeedButton60"));
    SpeedButton60->setText(tr("Cancel"));
    for (QToolButton* button : {SpeedButton59, SpeedButton60}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(button);
    }
    // Without a box layout on Panel1 the cast gives null and the panel is not added to a layout.
    if (auto* column = qobject_cast<QBoxLayout*>(Panel1->layout()))
        column->addWidget(panelzoomspot);
    panelzoomspot->hide();
    connect(SpeedButton59, &QToolButton::clicked, this, &MainWindow::SpeedButton59Click);
    connect(SpeedButton60, &QToolButton::clicked, this, &MainWindow::SpeedButton60Click);
    connect(butzoomspot, &QToolButton::clicked, this, &MainWindow::butzoomspotClick);
}

void MainWindow::butzoomspotClick()
{
    CoolBar1->show();
    const QSize size = ptbox1->bitmap().size();
    // Both sides must hold the corner in which the spot is edited, so one short side is enough to
    // ask.
    if (size.width() < zoomspot::kCorner || size.height() < zoomspot::kCorner) {
        // Only the answer 0 goes on to enlarge; anything else leaves the page as it was and opens
        // no menu.
        if (informationDialog->mbox(tr("Image canvas must be minimum 256x256"), tr("to use this zoom editing facility."),
                            tr("Enlarge image now?"), QString(), QString(), InformationDialog::YesNo)
            != 0)
            return;
        // Taking the larger value for each side means the page never shrinks: with a corner of
        // 256, a 300 x 100 page becomes 300 x 256.
        ptbox1->setBitmap(platform::resizedBitmap(ptbox1->bitmap(), std::max(size.width(), zoomspot::kCorner),
                                                  std::max(size.height(), zoomspot::kCorner),
                                                  platform::colors::white));
        initpages();
        pagemodified = true;
    }
    // Ends the mover mode before the menu offers another tool, since donepv sets the tool code to
    // None.
    if (toolcodes::isMover(toolsWindow->toolcode))
        donepv();
    // popup returns at once; the choice arrives later through the triggered signal, in
    // armZoomSpot.
    zoomPopup->popup(QPoint(x() + butzoomspot->x(), y() + butzoomspot->y() + butzoomspot->height() + 50));
}

// First of two steps: the tool is chosen here, and the spot is placed when the mouse is released
// in zoomSpotUp. A checkable action toggles itself when picked, so all three are cleared and the
// chosen one is set.
void MainWindow::armZoomSpot(int code)
{
    setZoomOnEnabled(false);
    for (QAction* item : {Zoomx81, Zoomx41, Zoomx21})
        item->setChecked(false);
    (code == toolcodes::ZoomSpot8 ? Zoomx81 : code == toolcodes::ZoomSpot4 ? Zoomx41 : Zoomx21)->setChecked(true);
    set_t(code);
    toolsWindow->toolcode = code;
    toolsWindow->prepareForTool(code);
    // The disabled button also records that a spot is armed; disarmZoomSpot reads it.
    butzoomspot->setEnabled(false);
}

void MainWindow::disarmZoomSpot()
{
    // Goes on only for a spot that is armed but not yet placed: zoomspotcode is still 0 and the
    // button is disabled. An open spot is left to Apply or Cancel.
    if (zoomspotcode || butzoomspot->isEnabled())
        return;
    for (QAction* item : {Zoomx81, Zoomx41, Zoomx21})
        item->setChecked(false);
    butzoomspot->setEnabled(true);
    setZoomOnEnabled(true);
    pagetools->overlay->clearFrame();
}

void MainWindow::zoomSpotMove(int x, int y)
{
    const zoomspot::Magnification m = zoomspot::magnificationOf(toolsWindow->toolcode);
    pagetools->overlay->setFrame(squareOf(zoomspot::spotOrigin(QPoint(x, y), m), m));
}

void MainWindow::zoomSpotUp(int x, int y)
{
    ptbox1->unsetCursor();
    const int code = toolsWindow->toolcode;
    mousedown = false;
    // The press began a stroke; the next shape starts where it is pressed.
    stroking = false;
    // Comes before the tool code is cleared and the view is scrolled to the page's top left.
    dozoomspot(x, y, code);
    toolsWindow->toolcode = toolcodes::None;
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
}

void MainWindow::dozoomspot(int x, int y, int code)
{
    const zoomspot::Magnification m = zoomspot::magnificationOf(code);
    const QPoint origin = zoomspot::spotOrigin(QPoint(x, y), m);
    spotleft = origin.x();
    spottop = origin.y();
    // A nonzero code marks a spot as open; Apply, Cancel and endZoomSpotOnNewPage do nothing
    // without it.
    zoomspotcode = code;
    // Taken before openSpot changes the page, and as a copy, so that closeSpot can later give
    // Image2 the page as it was before the zoom.
    zoomspotbefore = ptbox1->bitmap().copy();
    TabSheet3->setEnabled(true);
    zoomspotimage1 = zoomspot::openSpot(ptbox1->bitmap(), origin, m);
    pagemodified = true;
    ptbox1->update();
    panelzoomspot->show();
    pagetools->overlay->clearFrame();
    // While the spot is open, Image2 holds the page with the magnified corner in place, not the
    // page before it.
    Image2->setBitmap(ptbox1->bitmap());
}

namespace {

// What "Apply" and "Cancel" share once the corner is back.
void closeSpot()
{
    MainWindow* main = mainWindow;
    // Replaces the snapshot made during the spot with the page from before it, so the magnified
    // corner is not left in Image2.
    main->Image2->setBitmap(main->zoomspotbefore);
    main->zoomspotbefore = QImage();
    main->zoomspotimage1 = QImage();
    main->zoomspotcode = 0;
    main->TabSheet3->setEnabled(true);
    main->panelzoomspot->hide();
    main->butzoomspot->setEnabled(true);
    for (QAction* item : {main->Zoomx81, main->Zoomx41, main->Zoomx21})
        item->setChecked(false);
    main->setZoomOnEnabled(true);
    main->pagemodified = true;
    main->ptbox1->update();
}

} // namespace

void MainWindow::SpeedButton59Click()
{
    if (!zoomspotcode)
        return;
    setCursor(Qt::WaitCursor);
    // Must precede closeSpot, which drops zoomspotimage1 and zeroes the zoomspotcode used here.
    zoomspot::applySpot(ptbox1->bitmap(), zoomspotimage1, QPoint(spotleft, spottop),
                        zoomspot::magnificationOf(zoomspotcode));
    redoptb1->setEnabled(false);
    closeSpot();
    unsetCursor();
}

void MainWindow::SpeedButton60Click()
{
    if (!zoomspotcode)
        return;
    // Gives back the corner from zoomspotimage1 without shrinking the edit into its place.
    zoomspot::cancelSpot(ptbox1->bitmap(), zoomspotimage1);
    closeSpot();
}

// Drops an open spot without writing to the page or to Image2, because both the saved corner and
// zoomspotbefore belong to the page that was replaced. That is why closeSpot is not used here.
void MainWindow::endZoomSpotOnNewPage()
{
    if (!zoomspotcode)
        return;
    zoomspotimage1 = QImage();
    zoomspotcode = 0;
    zoomspotbefore = QImage();
    panelzoomspot->hide();
    butzoomspot->setEnabled(true);
    for (QAction* item : {Zoomx81, Zoomx41, Zoomx21})
        item->setChecked(false);
    setZoomOnEnabled(true);
}
