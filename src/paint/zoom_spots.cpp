/*
 * Lets part of the page be edited enlarged: a magnification is chosen from a menu, a frame follows
 * the mouse, and placing it opens the spot, which Apply or Cancel ends. arm sets armed_, then
 * placeAt leads to openSpot, which records the code, the origin, the earlier page and the saved
 * corner that apply and cancel work from. editedCode_ is nonzero while a spot is open, and armed_
 * stays true from the menu choice until the spot is closed or dropped. Each of these endings
 * unticks the menu and emits finished.
 */
#include "paint/zoom_spots.h"

#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

#include "app/image_page.h"
#include "app/information_dialog.h"
#include "model/page.h"
#include "model/painttools.h"
#include "paint/pageoverlay.h"
#include "paint/pagetools.h"
#include "paint/pixel_movers.h"
#include "paint/tools/toolcodes.h"
#include "paint/tools/zoomspot.h"
#include "paint/tools_window.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

// The frame starts one pixel right of and below the origin: with origin (10, 20) and a square of
// 32 it covers x 11 to 42 and y 21 to 52.
QRect squareOf(QPoint origin, const zoomspot::Magnification& m)
{
    return QRect(origin + QPoint(1, 1), QSize(m.square, m.square));
}

} // namespace

ZoomSpots::ZoomSpots(ImagePage& page, PageTools& tools, PaintTools& paintTools, PixelMovers& movers,
                     ToolsWindow* const& toolsWindowSlot, InformationDialog* const& informationDialogSlot,
                     QWidget* parent)
    : QFrame(parent),
      page_(page),
      tools_(tools),
      paintTools_(paintTools),
      movers_(movers),
      toolsWindow_(toolsWindowSlot),
      informationDialog_(informationDialogSlot)
{
    magnificationMenu = named(new QMenu(this), "magnificationMenu");
    const struct {
        QAction** item;
        const char* name;
        const char* caption;
        int code;
    } items[] = {{&zoomTimes8Action, "zoomTimes8Action", "Zoom x 8", toolcodes::ZoomSpot8},
                 {&zoomTimes4Action, "zoomTimes4Action", "Zoom x 4", toolcodes::ZoomSpot4},
                 {&zoomTimes2Action, "zoomTimes2Action", "Zoom x 2", toolcodes::ZoomSpot2}};
    for (const auto& it : items) {
        *it.item = magnificationMenu->addAction(tr(it.caption));
        (*it.item)->setObjectName(QString::fromLatin1(it.name));
        (*it.item)->setCheckable(true);
        // A copy for the lambda to capture, since items and it are gone by the time the action is
        // triggered.
        const int code = it.code;
        connect(*it.item, &QAction::triggered, this, [this, code] { arm(code); });
    }

    auto* row = new QVBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    applyZoomSpotButton = named(new QToolButton(this), "applyZoomSpotButton");
    applyZoomSpotButton->setText(tr("Apply"));
    cancelZoomSpotButton = named(new QToolButton(this), "cancelZoomSpotButton");
    cancelZoomSpotButton->setText(tr("Cancel"));
    for (QToolButton* button : {applyZoomSpotButton, cancelZoomSpotButton}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(button);
    }
    hide();
    connect(applyZoomSpotButton, &QToolButton::clicked, this, &ZoomSpots::apply);
    connect(cancelZoomSpotButton, &QToolButton::clicked, this, &ZoomSpots::cancel);
}

void ZoomSpots::offerMagnifications(QWidget* button)
{
    platform::ImageControl* view = page_.pageView();
    const QSize size = view->bitmap().size();
    // One side below kCorner is enough to ask. An answer of 0 goes on to enlarge the page;
    // anything else leaves without showing the menu.
    if (size.width() < zoomspot::kCorner || size.height() < zoomspot::kCorner) {
        if (informationDialog_->mbox(tr("Image canvas must be minimum 256x256"),
                                     tr("to use this zoom editing facility."), tr("Enlarge image now?"), QString(),
                                     QString(), InformationDialog::YesNo)
            != 0)
            return;
        page_.page().change(Page::Undo::After, [&size](QImage& page) {
            // Each side only grows: if kCorner is the 256 named in the message, a 300 x 100 page
            // becomes 300 x 256, with white passed as the fill colour.
            page = platform::resizedBitmap(page, std::max(size.width(), zoomspot::kCorner),
                                           std::max(size.height(), zoomspot::kCorner), platform::colors::white);
        });
    }
    movers_.endMoverMode();
    const QWidget* window = button->window();
    magnificationMenu->popup(
        QPoint(window->x() + button->x(), window->y() + button->y() + button->height() + 50));
}

void ZoomSpots::uncheckMagnifications()
{
    for (QAction* item : {zoomTimes8Action, zoomTimes4Action, zoomTimes2Action})
        item->setChecked(false);
}

void ZoomSpots::arm(int code)
{
    // Must be set before prepareForTool, which keeps an armed spot when it is given a zoom code.
    armed_ = true;
    emit armed(code);
    // A click toggles a checkable action by itself, so choosing the ticked item again would untick
    // it. Clearing all three and ticking the chosen one leaves exactly one ticked.
    uncheckMagnifications();
    (code == toolcodes::ZoomSpot8   ? zoomTimes8Action
     : code == toolcodes::ZoomSpot4 ? zoomTimes4Action
                                    : zoomTimes2Action)
        ->setChecked(true);
    paintTools_.setTool(code);
    toolsWindow_->prepareForTool(code);
}

void ZoomSpots::dropUnplacedSpot()
{
    // armed_ is still true while a spot is open, so editedCode_ is tested too; otherwise choosing
    // a pen to draw inside the open spot would end it.
    if (editedCode_ || !armed_)
        return;
    armed_ = false;
    uncheckMagnifications();
    emit finished();
    tools_.overlay()->clearFrame();
}

void ZoomSpots::followMouse(int x, int y)
{
    // The magnification comes from the current tool, so this relies on a zoom code being stored
    // there.
    const zoomspot::Magnification m = zoomspot::magnificationOf(paintTools_.tool());
    tools_.overlay()->setFrame(squareOf(zoomspot::spotOrigin(QPoint(x, y), m), m));
}

void ZoomSpots::placeAt(int x, int y)
{
    page_.pageView()->unsetCursor();
    // The spot opens before the tool becomes None, because the code is read from the tool.
    // Afterwards editedCode_ holds it, and the tool is free for drawing.
    openSpot(x, y, paintTools_.tool());
    paintTools_.setTool(toolcodes::None);
}

void ZoomSpots::openSpot(int x, int y, int code)
{
    const zoomspot::Magnification m = zoomspot::magnificationOf(code);
    spotOrigin_ = zoomspot::spotOrigin(QPoint(x, y), m);
    editedCode_ = code;
    // Taken before the corner is overwritten, so that apply and cancel can hand this picture to
    // the page's change.
    pageBefore_ = page_.picture();
    // Undo inside the spot goes back to the spot as it opened.
    page_.page().change(Page::Undo::After,
                        [this, m](QImage& page) { savedCorner_ = zoomspot::openSpot(page, spotOrigin_, m); });
    show();
    tools_.overlay()->clearFrame();
}

// What "Apply" and "Cancel" share once the corner is back.
void ZoomSpots::closeSpot()
{
    // apply and cancel have to finish with the saved pictures and the code before they call this.
    // With editedCode_ at 0, a further apply or cancel does nothing.
    pageBefore_ = QImage();
    savedCorner_ = QImage();
    editedCode_ = 0;
    armed_ = false;
    hide();
    uncheckMagnifications();
    emit finished();
}

void ZoomSpots::apply()
{
    if (!editedCode_)
        return;
    window()->setCursor(Qt::WaitCursor);
    page_.page().change(pageBefore_, [this](QImage& page) {
        zoomspot::applySpot(page, savedCorner_, spotOrigin_, zoomspot::magnificationOf(editedCode_));
    });
    // Emitted while the spot's state is still set; closeSpot clears it and then emits finished, so
    // listeners get applied first.
    emit applied();
    closeSpot();
    window()->unsetCursor();
}

void ZoomSpots::cancel()
{
    if (!editedCode_)
        return;
    page_.page().change(pageBefore_, [this](QImage& page) { zoomspot::cancelSpot(page, savedCorner_); });
    closeSpot();
}

// Forgets the spot without writing savedCorner_ back, since that corner belongs to the page
// before. A spot that is armed but not yet placed stays armed.
void ZoomSpots::endOnNewPage()
{
    if (!editedCode_)
        return;
    savedCorner_ = QImage();
    editedCode_ = 0;
    pageBefore_ = QImage();
    armed_ = false;
    hide();
    uncheckMagnifications();
    emit finished();
}
