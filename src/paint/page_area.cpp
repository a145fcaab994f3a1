// The image page itself: what it is made of, the interface the parts use,
// the refit after the page changed size, one-level undo and redo, the page's
// size in the status bar and the Capture Box window's box over it.
#include "paint/page_area.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include "paint/captureframe.h"
#include "paint/pagemouse.h"
#include "paint/pagetools.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

PageArea::PageArea(QWidget* parent) : QScrollArea(parent)
{
    auto* content = new QWidget;
    setWidget(content);
    ptbox1 = named(new platform::ImageControl(content), "ptbox1");
    clpmap1 = named(new platform::ImageControl(content), "clpmap1");
    clpmap1->hide();
    Image2 = named(new platform::ImageControl(content), "Image2");
    Image2->hide();
    redo = named(new platform::ImageControl(content), "redo");
    redo->hide();
    capbox = named(new CaptureFrame(content), "capbox");
    capbox->hide();

    // The start picture: a blank 445 x 320 page.
    const QImage start = platform::makeBitmap(445, 320);
    ptbox1->setBitmap(start);
    ptbox1->setGeometry(10, 10, start.width(), start.height());
    refitScrollContent();

    pagetools = new PageTools(ptbox1, this);
    installPageMouse(this, ptbox1);
    // Never started: its handler is called directly wherever the pen must be re-applied.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    buildFloatingClip();
}

PageArea::~PageArea() = default;

platform::ImageControl* PageArea::pageView() const
{
    return ptbox1;
}

void PageArea::scrollToCorner()
{
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

bool PageArea::refitPage()
{
    return initpages();
}

QImage PageArea::undoCopy() const
{
    return Image2->bitmap();
}

void PageArea::keepUndoCopy(const QImage& before)
{
    Image2->setBitmap(before);
}

bool PageArea::isModified() const
{
    return pagemodified;
}

void PageArea::setModified(bool modified)
{
    pagemodified = modified;
}

bool PageArea::askToSaveChanges()
{
    return checktosave();
}

bool PageArea::saveAs()
{
    return domysave();
}

// The page's name is the main window's title.
QString PageArea::pageName() const
{
    return window()->windowTitle();
}

void PageArea::setPageName(const QString& name)
{
    window()->setWindowTitle(name);
}

void PageArea::showSizeIn(QLabel* label)
{
    sizeLabel_ = label;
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

bool PageArea::initpages()
{
    if (!pagesready)
        return false;
    emit refitStarting();

    // Shrinking the page first lets the scroll box forget the old extent.
    ptbox1->setGeometry(10, 10, 10, 10);
    refitScrollContent();
    platform::ui::letRun();
    update();

    const QSize size = ptbox1->bitmap().size();
    ptbox1->setGeometry(QRect(QPoint(10, 10), size));
    clpmap1->resize(size);
    emit pageSizeChanged();
    Image2->setGeometry(ptbox1->geometry());
    refitScrollContent();
    repaint();
    platform::ui::letRun();

    clpmap1->setBitmap(platform::makeBitmap(1, 1));
    Image2->setBitmap(ptbox1->bitmap().copy());
    if (Image2->bitmap().isNull() && !ptbox1->bitmap().isNull()) {
        platform::ui::messageBox(this, tr("Not enough Resources"), tr("Error"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Error);
        return false;
    }
    emit undoAvailable(true);
    emit redoAvailable(true);
    // Every command that gives the page a new size refits it here.
    showPageSizeShort();
    emit refitFinished();
    return true;
}

// The scroll box scrolls over whatever its children cover, as far as their
// right and bottom edges.
void PageArea::refitScrollContent()
{
    QWidget* content = widget();
    const QRect covered = content->childrenRect();
    content->resize(std::max(1, covered.right() + 1), std::max(1, covered.bottom() + 1));
}

void PageArea::takeUndoCopy(const QImage& copy)
{
    const QSize oldSize = ptbox1->bitmap().size();
    ptbox1->setBitmap(copy);
    pagemodified = true;
    if (ptbox1->bitmap().size() == oldSize)
        return;
    // A copy of another size (from before a turn) needs the page refitted,
    // but the refit must not take the snapshot that Undo and Redo swap with.
    const QImage snapshot = Image2->bitmap();
    initpages();
    Image2->setBitmap(snapshot);
}

void PageArea::undoPage()
{
    emit redoAvailable(true);
    redo->setBitmap(ptbox1->bitmap());
    takeUndoCopy(Image2->bitmap());
}

void PageArea::redoPage()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    takeUndoCopy(redo->bitmap());
    emit redoAvailable(false);
    redo->setBitmap(ptbox1->bitmap());
    emit undoAvailable(true);
    QGuiApplication::restoreOverrideCursor();
}

void PageArea::showPageSizeLong()
{
    const QImage& page = ptbox1->bitmap();
    if (sizeLabel_)
        sizeLabel_->setText(QStringLiteral("Width:%1 Height:%2").arg(page.width()).arg(page.height()));
}

void PageArea::showPageSizeShort()
{
    const QImage& page = ptbox1->bitmap();
    if (!page.isNull() && sizeLabel_)
        sizeLabel_->setText(QStringLiteral("   %1x%2").arg(page.width()).arg(page.height()));
}

void PageArea::placeCaptureFrame(const QRect& box)
{
    capbox->setGeometry(box.translated(ptbox1->pos()));
    capbox->raise();
}

void PageArea::showCaptureFrame(bool shown)
{
    capbox->setVisible(shown);
}
