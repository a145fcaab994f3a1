// The image page itself: what it is made of, the interface the parts use,
// the refit after the page changed size, one-level undo and redo, the page's
// size in the status bar and the Capture Box window's box over it.
#include "paint/page_area.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>

#include "paint/captureframe.h"
#include "paint/pagemouse.h"
#include "paint/pagetools.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

PageArea::PageArea(PaintTools& tools, const Settings& settings, QWidget* parent)
    : QScrollArea(parent), settings_(settings), paintTools_(tools)
{
    auto* content = new QWidget;
    setWidget(content);
    pagePicture = named(new platform::ImageControl(content), "pagePicture");
    clipPicture = named(new platform::ImageControl(content), "clipPicture");
    clipPicture->hide();
    undoPicture = named(new platform::ImageControl(content), "undoPicture");
    undoPicture->hide();
    redoPicture = named(new platform::ImageControl(content), "redoPicture");
    redoPicture->hide();
    captureFrame = named(new CaptureFrame(content), "captureFrame");
    captureFrame->hide();

    // The start picture: a blank 445 x 320 page.
    const QImage start = platform::makeBitmap(445, 320);
    pagePicture->setBitmap(start);
    pagePicture->setGeometry(10, 10, start.width(), start.height());
    refitScrollContent();

    pageTools = new PageTools(pagePicture, this);
    installPageMouse(this, pagePicture);
    buildFloatingClip();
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

QImage PageArea::undoCopy() const
{
    return undoPicture->bitmap();
}

void PageArea::keepUndoCopy(const QImage& before)
{
    undoPicture->setBitmap(before);
}

bool PageArea::isModified() const
{
    return modified_;
}

void PageArea::setModified(bool modified)
{
    modified_ = modified;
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

bool PageArea::refitPage()
{
    if (!pageReady)
        return false;
    emit refitStarting();

    // Shrinking the page first lets the scroll box forget the old extent.
    pagePicture->setGeometry(10, 10, 10, 10);
    refitScrollContent();
    platform::ui::letRun();
    update();

    const QSize size = pagePicture->bitmap().size();
    pagePicture->setGeometry(QRect(QPoint(10, 10), size));
    clipPicture->resize(size);
    emit pageSizeChanged();
    undoPicture->setGeometry(pagePicture->geometry());
    refitScrollContent();
    repaint();
    platform::ui::letRun();

    clipPicture->setBitmap(platform::makeBitmap(1, 1));
    undoPicture->setBitmap(pagePicture->bitmap().copy());
    if (undoPicture->bitmap().isNull() && !pagePicture->bitmap().isNull()) {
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
    const QSize oldSize = pagePicture->bitmap().size();
    pagePicture->setBitmap(copy);
    modified_ = true;
    if (pagePicture->bitmap().size() == oldSize)
        return;
    // A copy of another size (from before a turn) needs the page refitted,
    // but the refit must not take the snapshot that Undo and Redo swap with.
    const QImage snapshot = undoPicture->bitmap();
    refitPage();
    undoPicture->setBitmap(snapshot);
}

void PageArea::undoPage()
{
    emit redoAvailable(true);
    redoPicture->setBitmap(pagePicture->bitmap());
    takeUndoCopy(undoPicture->bitmap());
}

void PageArea::redoPage()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    takeUndoCopy(redoPicture->bitmap());
    emit redoAvailable(false);
    redoPicture->setBitmap(pagePicture->bitmap());
    emit undoAvailable(true);
    QGuiApplication::restoreOverrideCursor();
}

void PageArea::showPageSizeLong()
{
    const QImage& page = pagePicture->bitmap();
    if (sizeLabel_)
        sizeLabel_->setText(QStringLiteral("Width:%1 Height:%2").arg(page.width()).arg(page.height()));
}

void PageArea::showPageSizeShort()
{
    const QImage& page = pagePicture->bitmap();
    if (!page.isNull() && sizeLabel_)
        sizeLabel_->setText(QStringLiteral("   %1x%2").arg(page.width()).arg(page.height()));
}

void PageArea::placeCaptureFrame(const QRect& box)
{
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
