// The image page itself: what it is made of, the interface the parts use,
// the refit after the page changed size, one-level undo and redo, the page's
// size in the status bar and the Capture Box window's box over it.
#include "paint/page_area.h"

#include <QGuiApplication>
#include <QScrollBar>

#include "paint/captureframe.h"
#include "paint/pagemouse.h"
#include "model/page.h"
#include "paint/pagetools.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

PageArea::PageArea(Page* page, PaintTools& tools, const Settings& settings, const PageAreaReach& reach,
                   QWidget* parent)
    : QScrollArea(parent), settings_(settings), reach_(reach), paintTools_(tools), page_(page)
{
    auto* content = new QWidget;
    setWidget(content);
    pagePicture = named(new platform::ImageControl(content), "pagePicture");
    pagePicture->showPicture(&page_->pixels());
    pagePicture->setGeometry(QRect(QPoint(10, 10), page_->picture().size()));
    // Later siblings lie above earlier ones in Qt, so this order of creation puts the clip over
    // the page and the capture frame over both.
    clipPicture = named(new platform::ImageControl(content), "clipPicture");
    clipPicture->hide();
    captureFrame = named(new CaptureFrame(content), "captureFrame");
    captureFrame->hide();
    refitScrollContent();

    pageTools = new PageTools(pagePicture, this);
    installPageMouse(this, pagePicture);
    buildFloatingClip();

    connect(page_, &Page::pictureChanged, pagePicture, qOverload<>(&QWidget::update));
    connect(page_, &Page::sizeChanged, this, &PageArea::refitView);
    page_->setClipSettler([this] { endFloating(); });
}

PageArea::~PageArea() = default;

platform::ImageControl* PageArea::pageView() const
{
    return pagePicture;
}

void PageArea::scrollToCorner()
{
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

Page& PageArea::page() const
{
    return *page_;
}

QImage PageArea::undoCopy() const
{
    return page_->undoPicture();
}

bool PageArea::isModified() const
{
    return page_->isModified();
}

QString PageArea::pageName() const
{
    return page_->name();
}

void PageArea::setPageName(const QString& name)
{
    page_->setName(name);
}

void PageArea::showProgressIn(QProgressBar* bar)
{
    progressBar_ = bar;
}

QProgressBar* PageArea::progressBar() const
{
    return progressBar_;
}

void PageArea::setMouseParts(PixelMovers* movers, ZoomSpots* spots)
{
    pixelMovers = movers;
    zoomSpots = spots;
}

// Does nothing until pageReady is set. The layout comes first and takeAsLoaded after it; if that
// fails the user is told, false is returned and refitFinished is not sent.
bool PageArea::refitPage()
{
    if (!pageReady)
        return false;
    layOutPage();
    if (!page_->takeAsLoaded()) {
        platform::ui::messageBox(this, tr("Not enough Resources"), tr("Error"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Error);
        return false;
    }
    emit refitFinished();
    return true;
}

// Runs when the Page reports a new size. It shares the layout with refitPage but leaves out
// takeAsLoaded.
void PageArea::refitView()
{
    if (!pageReady)
        return;
    layOutPage();
    emit refitFinished();
}

void PageArea::layOutPage()
{
    emit refitStarting();

    // Shrinking the page first lets the scroll box forget the old extent.
    pagePicture->setGeometry(10, 10, 10, 10);
    // Measures the children, so it has to follow the shrinking above and run again once the real
    // size is set.
    refitScrollContent();
    platform::ui::letRun();
    update();

    const QSize size = page_->picture().size();
    pagePicture->setGeometry(QRect(QPoint(10, 10), size));
    clipPicture->resize(size);
    // Sent before the second measuring, so that children of the scroll content which a listener
    // resizes are counted in it.
    emit pageSizeChanged();
    refitScrollContent();
    repaint();
    platform::ui::letRun();

    // The clip control keeps the page's size, but its old picture gives way to a single pixel.
    clipPicture->setBitmap(platform::makeBitmap(1, 1));
}

// The scroll box scrolls over whatever its children cover, as far as their
// right and bottom edges.
void PageArea::refitScrollContent()
{
    QWidget* content = widget();
    const QRect covered = content->childrenRect();
    // QRect::right() is left + width - 1, hence the + 1: a page 400 wide at x 10 ends at 409 and
    // needs a content width of 410. This includes the left margin, as the content starts at 0.
    // Hidden children do not count, and with none visible the rectangle is null and the content
    // shrinks to 1 by 1.
    content->resize(std::max(1, covered.right() + 1), std::max(1, covered.bottom() + 1));
}

void PageArea::undoPage()
{
    page_->undo();
}

void PageArea::redoPage()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    page_->redo();
    QGuiApplication::restoreOverrideCursor();
}

void PageArea::bringPaintTabForward()
{
    emit paintTabWanted();
}

void PageArea::announceClip()
{
    emit clipAvailable();
}

void PageArea::placeCaptureFrame(const QRect& box)
{
    // Page coordinates become content coordinates by adding the page control's position: with the
    // control at (10, 10), a box at (5, 5) is placed at (15, 15). Raising the frame keeps it above
    // the clip.
    captureFrame->setGeometry(box.translated(pagePicture->pos()));
    captureFrame->raise();
}

void PageArea::showCaptureFrame(bool shown)
{
    captureFrame->setVisible(shown);
}

platform::ImageControl* PageArea::clipView() const
{
    return clipPicture;
}
