// The commands that replace or save the whole page: Open, a dropped file,
// Browse Images, New page, Save and Save As.
#include "app/main_window.h"

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "app/new_image_size_dialog.h"
#include "app/pagesavename.h"
#include "app/preferences_window.h"
#include "app/saveaswrite.h"
#include "app/saveextension.h"
#include "browser/image_browser.h"
#include "browser/picturefilenames.h"
#include "model/page.h"
#include "paint/page_area.h"
#include "model/painttools.h"
#include "paint/pagetools.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/imagelimits.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/raster/bitmap.h"
#include "platform/startfolder.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/waitcursor.h"
#include "platform/localfiles.h"

namespace {

// What the picture buffer holds, as a plain bitmap for the page.
QImage bufferBitmap(ImageBrowser& browser)
{
    if (browser.holdsGif())
        browser.convertToBitmap();
    return browser.picture().copy();
}

// The picture file into the picture buffer, when it is no larger than maxSide
// wide and high (*overLimit set when it is, and nothing said). The buffer
// names the files it cannot open and the damaged GIFs itself; any other
// damaged picture would leave the buffer empty without a word, so the user
// is told here.
bool openIntoBuffer(ImageBrowser& browser, QWidget* parent, const QString& name, int maxSide, bool* overLimit)
{
    if (browser.openPictureFileWithin(name, maxSide, overLimit))
        return true;
    if (!*overLimit && upperExtension(name) != QLatin1String(".GIF") && platform::isLocalReadable(name))
        platform::ui::messageBox(parent,
                                 QObject::tr("Cannot open file \"%1\". The picture in it is damaged; "
                                             "the page is unchanged.")
                                     .arg(QDir::toNativeSeparators(name)),
                                 QObject::tr("Error"), platform::ui::Buttons::Ok, platform::ui::Icon::Error);
    return false;
}

} // namespace

bool MainWindow::openPictureWithDialog()
{
    const QString name = platform::ui::getOpenFileName(this, QString(), QString(), openPictureFilter());
    if (name.isEmpty())
        return false;
    const QString ext = upperExtension(name);
    if (ext == QLatin1String(".JPG") || ext == QLatin1String(".JPEG"))
        windows_.imageBrowser->setDecodeScale(0);
    static const QStringList readable = {".JPG", ".JPEG", ".GIF", ".BMP", ".EMF", ".ICO", ".WMF"};
    if (!readable.contains(ext))
        return false;
    // Asked before the read: a Save As from the question fills the picture
    // buffer with the page.
    if (!pageArea_->askToSaveChanges())
        return false;
    // A picture the page will refuse is known from its header: it is read
    // only as the browser shows it, not first at full size as well.
    bool overLimit = false;
    if (!openIntoBuffer(*windows_.imageBrowser, this, name, ImageBrowser::kPageLimit, &overLimit)) {
        if (overLimit)
            windows_.imageBrowser->refuseForPage(name);
        return false;
    }
    // The browser's hand-over keeps its size limit for every way in.
    return windows_.imageBrowser->handToPage();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    const QString name = urls.first().toLocalFile();
    const QString ext = upperExtension(name);
    if (ext != QLatin1String(".JPG") && ext != QLatin1String(".BMP"))
        return;
    if (!pageArea_->askToSaveChanges())
        return;
    // An unreadable file leaves the page as it was rather than blank.
    bool overLimit = false;
    if (!openIntoBuffer(*windows_.imageBrowser, this, name, platform::kMaxImageSide, &overLimit))
        return;
    const QImage picture = bufferBitmap(*windows_.imageBrowser);
    if (picture.isNull())
        return;
    pageArea_->pageView()->setBitmap(picture);
    page_->setName(QStringLiteral("temp.bmp"));
    pageArea_->refitPage();
}

void MainWindow::browseImages()
{
    platform::ui::normalCursor();
    if (pageArea_->isModified() && !pageArea_->askToSaveChanges())
        return;
    windows_.imageBrowser->show();
    platform::ui::letRun();
}

namespace {

// The page made a fresh white width x height bitmap with the zoom reset.
void makeNewPage(MainWindow* main, PageArea& area, const PaintTools& tools, int width, int height)
{
    area.setPageName(QStringLiteral("TEMP.BMP"));
    area.pageView()->setBitmap(platform::makeBitmap(width, height));
    area.pageView()->setGeometry(10, 10, width, height);
    main->resetZoomForNewPage();
    area.pageTools->canvas.setBrushColor(tools.backColour() & 0xFFFFFF);
    area.refitPage();
    area.pageView()->show();
    main->showPaintTab();
}

bool readyForNewPage(MainWindow* main, PageArea& area)
{
    platform::ui::normalCursor();
    if (area.isModified() && !area.askToSaveChanges())
        return false;
    main->closeZoomForNewPage();
    return true;
}

} // namespace

void MainWindow::newPageOfAskedSize()
{
    if (!readyForNewPage(this, *pageArea_))
        return;
    if (windows_.newImageSizeDialog->exec() != QDialog::Accepted)
        return;
    const int width = std::clamp(windows_.newImageSizeDialog->chosenSize().width(), 10, 4000);
    const int height = std::clamp(windows_.newImageSizeDialog->chosenSize().height(), 10, 4000);
    makeNewPage(this, *pageArea_, paintTools_, width, height);
}

void MainWindow::newStandardPage()
{
    if (readyForNewPage(this, *pageArea_))
        makeNewPage(this, *pageArea_, paintTools_, 850, 1100);
}

void MainWindow::saveImage()
{
    // The messages name the whole path: the user has to find the file.
    const QString name = QDir::toNativeSeparators(
        QDir(platform::userStartFolder()).absoluteFilePath(plainSaveName(windowTitle())));
    // A failed write must not be reported as saved: the page stays modified.
    if (platform::CodecResult result; !platform::writeBmp(pageArea_->pageView()->bitmap(), name, &result)) {
        platform::ui::showCannotCreate(this, name, result.message);
        return;
    }
    page_->markSaved();
    platform::ui::messageBox(this, QStringLiteral("Saved as ") + name, QStringLiteral("Saved"));
}
