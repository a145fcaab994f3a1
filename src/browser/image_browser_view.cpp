// The two views of the browser and how they switch; the window's show, paint
// and close; stop-all; and the reloads that follow the decode options.
#include "browser/image_browser.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPointer>

#include "app/jpegsaving.h"
#include "browser/address_bar.h"
#include "browser/browser_menu_bar.h"
#include "browser/file_side_panel.h"
#include "browser/page_writer.h"
#include "model/settings.h"
#include "browser/picture_tool_row.h"
#include "browser/picturefilenames.h"
#include "browser/slide_show.h"
#include "browser/view_mode_row.h"
#include "platform/desktopopen.h"
#include "platform/keeponscreen.h"
#include "platform/imagecontrol.h"
#include "platform/memorystatus.h"
#include "platform/programfolder.h"
#include "platform/screenplace.h"
#include "platform/ui/heldstatus.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/webview.h"
#include "platform/localnames.h"

namespace {

const QColor kCream = QColor(0xFF, 0xFB, 0xF0); // 0xF0FBFF with red in the low byte

} // namespace

void ImageBrowser::applyViewColours(bool pictureView)
{
    const QColor colour = pictureView ? QPalette().color(QPalette::Base) : kCream;
    sidePanel->colourLists(colour);
}

// Clearing the box makes its effect last for one showing: prepareForShow() would otherwise choose
// the picture view again next time.
void ImageBrowser::showCropZoomMode()
{
    reopenedReducedBox->setChecked(false);
    viewModeRow->showDecodeScale(viewModeRow->mode() == ViewMode::CropZoom);
    viewSwitch();
}

void ImageBrowser::showPreviewMode()
{
    openPicturePage(captionFile());
    viewSwitch();
}

// Brings panels, colours and menu items in line with the mode held by viewModeRow. It does not
// change the mode, so the mode must be set before the call.
void ImageBrowser::viewSwitch()
{
    const bool pictureView = viewModeRow->mode() == ViewMode::CropZoom;
    applyViewColours(pictureView);
    webPanel->setVisible(!pictureView);
    pictureBox->setVisible(pictureView);
    mainMenu->enableClip(!pictureView);
    pictureToolRow->enableLoad(pictureView);
    if (!pictureView) {
        addressBar->enableWebSteps();
    }
    if (pictureView)
        fitPicture();
}

// showCropZoomMode() has to run even when the mode is already right, because the web panel may
// have been shown without a change of mode.
void ImageBrowser::selectPictureView()
{
    if (viewModeRow->mode() != ViewMode::CropZoom)
        viewModeRow->setMode(ViewMode::CropZoom); // runs its handler
    else
        showCropZoomMode();
}

void ImageBrowser::showPictureView()
{
    pictureBox->show();
    webPanel->hide();
    viewModeRow->setMode(ViewMode::CropZoom);
    fitPicture();
}

void ImageBrowser::showWebView()
{
    pictureBox->hide();
    webPanel->show();
    viewModeRow->setMode(ViewMode::Preview);
}

// Both boxes work on the picture itself, so either one calls for the picture view.
void ImageBrowser::zoomBoxesChanged()
{
    if (viewModeRow->cropping() || viewModeRow->zooming())
        showPictureView();
    else
        showWebView();
}

// Opens the file behind the caption again, then restores the view. In Preview mode the page is
// written by a direct call, because setting the same mode again would not bring it about.
void ImageBrowser::reloadImage()
{
    // Read before opening, which records a new caption.
    const QString file = captionFile();
    if (platform::isLocalFile(file))
        openPictureFile(file);
    if (viewModeRow->cropping() || viewModeRow->zooming()) {
        showPictureView();
    } else if (viewModeRow->mode() == ViewMode::Preview) {
        showPreviewMode();
    } else {
        viewModeRow->setMode(ViewMode::Preview); // its handler writes and shows the page
    }
}

// The options act only while decoding, so the file has to be read again. The first match wins: the
// slide on show, the chosen file, the caption's file when no row of the list is shown, and last
// the selected file. With a show running, the chosen file is therefore not looked at.
void ImageBrowser::redrawWithJpegOptions()
{
    applyJpegOptions();
    const QString chosen = chosenFileLabel->text();
    if (slideShow->isShowing()) {
        if (platform::isLocalFile(slideShow->shownSlide()))
            openPictureFile(slideShow->shownSlide());
    } else if (!chosen.isEmpty() && platform::isLocalFile(chosen)) {
        openPictureFile(chosen);
        selectPictureView();
    } else if (sidePanel->shownRow() < 1) {
        const QString file = captionFile();
        if (platform::isLocalFile(file)) {
            const bool webMode = viewModeRow->mode() == ViewMode::Preview;
            openPictureFile(file);
            if (webMode)
                selectPictureView();
        }
    } else if (platform::isLocalFile(selectedFileListFile())) {
        // An empty name makes loadPicture() take the file selected in the list.
        openPictureFile(QString());
        selectPictureView();
    }
    fitPicture();
}

// The decode scale works on JPEGs only, so the picture is first written out as one at quality 100
// and that copy is opened reduced. This way a bitmap can be shown smaller too.
void ImageBrowser::openChosenAtHalfSize()
{
    const QString chosen = chosenFileLabel->text();
    if (!platform::isLocalFile(chosen))
        return;
    openPictureFile(chosen);
    const QString temporary = platform::programFolder() + QStringLiteral("clpcache/$Temp$.jpg");
    if (!writeProgressiveJpeg(this, pictureBox->bitmap(), temporary, 100))
        return;
    // Set before the second opening, which reads the scale, and after the first, so that the copy
    // is written from a picture opened at the scale in force before.
    viewModeRow->setDecodeScale(1);
    openPictureFile(temporary);
    setWindowTitle(QStringLiteral("Temp.bmp"));
    fitPicture();
}

void ImageBrowser::stopAll()
{
    // A show stopped leaves the slide on show as the picture the commands
    // act on, the decode scale's reload too.
    if (slideShow->isShowing() && !slideShow->shownSlide().isEmpty())
        chosenFileLabel->setText(slideShow->shownSlide());
    slideShow->end();
    convertToBitmap();
    numberedSetNameList->clear();
    // Work that lets events run sees this flag and ends. It stays up until something starts
    // afresh, such as playSlides(), makeContactSheets() or the next showing of the window.
    stopping = 1;
    webView->stop();
    platform::ui::letRun();
}

void ImageBrowser::stopProcess()
{
    stopAll();
    if (!webPanel->isHidden())
        selectPictureView();
}

// Sizes the view to the bitmap, one pixel to one. With no picture the size is 0 x 0, and the sheet
// is still kept at 1 x 1.
void ImageBrowser::fitPicture()
{
    const QSize size = pictureBox->bitmap().size();
    pictureBox->setGeometry(QRect(QPoint(0, 0), size));
    if (QWidget* sheet = pictureScroller->widget())
        sheet->resize(size.expandedTo(QSize(1, 1)));
}

// The file behind the window title. If the title is still the one last recorded, the path stored
// with it is the answer; a title set since then is itself taken as the file.
QString ImageBrowser::captionFile() const
{
    const QString caption = windowTitle();
    return caption == captionShown_ ? captionSource_ : caption;
}

void ImageBrowser::recordCaptionFile(const QString& caption, const QString& file)
{
    captionShown_ = caption;
    captionSource_ = file;
}

void ImageBrowser::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only now has the layout given the window its real size; later shows
    // keep the place the user gave it.
    if (!centred_) {
        centred_ = true;
        platform::centreOnScreen(this);
        // Centred, but still off the menus and tool bars of the windows shown.
        platform::bringOnScreen(this);
    }
    prepareForShow();
}

void ImageBrowser::prepareForShow()
{
    pageWriter->setPictureWidths(settings_.preferences.previewWidth, settings_.preferences.thumbnailWidth);
    stopping = 0;
    sidePanel->keepToDrive();
    sidePanel->followFolderMemory();
    databaseStateChanged();
    // folder() is asked only after the two calls on sidePanel, so the list gets the folder they
    // have settled on.
    setFileListFolder(folder());
    applyJpegOptions();
    webPanel->show();
    // Comes after the web panel is shown, because choosing the picture view hides that panel
    // again.
    if (reopenedReducedBox->isChecked())
        selectPictureView();
}

void ImageBrowser::showMemoryStatus()
{
    const std::optional<platform::MemoryStatus> memory = platform::memoryStatus();
    // Without a reading the status line keeps the text it had.
    if (!memory)
        return;
    // English grouping whatever the user's locale, so 8388608 reads "8,388,608 KB". In the last
    // piece only %1 is replaced and the lone % stays, giving "42 %".
    const QString text = QStringLiteral("Total physical memory available:") +
                         QLocale(QLocale::English).toString(memory->totalKb) + QStringLiteral(" KB") +
                         QString(5, QLatin1Char(' ')) + QStringLiteral("memory in use: ") +
                         QStringLiteral("%1 %").arg(memory->loadPercent);
    status_->showStanding(text);
}

void ImageBrowser::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The reading is taken anew with each paint; there is no timer here for it.
    showMemoryStatus();
    mainMenu->enableClip(viewModeRow->mode() == ViewMode::Preview);
}

void ImageBrowser::closeEvent(QCloseEvent* event)
{
    stopAll();
    stopProcess();
    slideShow->end();
    numberedSetNameList->clear();
    slideShow->enableStop(false);
    // Raised before events run once more, so that a loop still going ends now; prepareForShow()
    // lowers it when the window is shown again.
    stopping = 1;
    platform::ui::letRun();
    event->accept();
}

void ImageBrowser::browseTo(const QString& address)
{
    webView->navigate(address);
}

void ImageBrowser::showStartPage()
{
    webPanel->show();
    webView->navigateWhenShown(startPage);
}

void ImageBrowser::openFolderInFileManager()
{
    // The folder opens in a window of the desktop's own file manager; a
    // desktop without one is said over the window the user asked from.
    const QString shown = folder();
    // The callback may run after that window is gone. QPointer then turns null and the message
    // falls back to the browser, as it does when no window was active.
    QPointer<QWidget> askedFrom = QApplication::activeWindow();
    platform::openWithDesktop(shown, this, [this, shown, askedFrom] {
        platform::ui::messageBox(askedFrom ? askedFrom.data() : this,
                                 tr("The desktop could not open the folder \"%1\": no file manager is set up "
                                    "to show folders.")
                                     .arg(QDir::toNativeSeparators(shown)),
                                 tr("File Manager"), platform::ui::Buttons::Ok, platform::ui::Icon::Warning);
    });
}
