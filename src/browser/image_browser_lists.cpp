// The page list (the pictures shown as pages, kept as a play list) and the
// batch list (the pictures collected for the batch commands).
#include "browser/image_browser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "animation/animation_manager.h"
#include "animation/playlist.h"
#include "app/information_dialog.h"
#include "browser/address_bar.h"
#include "browser/addressbox.h"
#include "browser/batch_panel.h"
#include "browser/browser_menu_bar.h"
#include "browser/page_list_panel.h"
#include "browser/page_writer.h"
#include "browser/pagepaths.h"
#include "browser/picturefilenames.h"
#include "browser/slide_show.h"
#include "browser/view_mode_row.h"
#include "platform/radiogroup.h"
#include "platform/ui/messagebox.h"
#include "platform/localnames.h"

// Moves names and pictures between two list panels and the window's views. The page list is filled
// from a play list file and written back to one, and a page chosen in it goes to the page writer
// for display. The batch list takes the address bar's file once its form, its presence on disk and
// its extension have been checked, and hands an entry back to be opened as a picture or a page.
// connectSlidesAndLists ties the panels' signals to these handlers.
void ImageBrowser::showListedPage()
{
    const QString page = pageListPanel->chosenPage();
    if (page.isEmpty())
        return;
    pageWriter->showFilePage(page);
    selectWebViewOnly(); // the page comes into sight whichever view was on show
    pageListPanel->hide();
}

// The panel is touched only after the file has been read without error, so a cancelled dialog or a
// failed read leaves the listed pages as they were.
void ImageBrowser::loadFileList()
{
    const QString name = reach_.animations->choosePlayListToOpen(this);
    if (name.isEmpty())
        return;
    const PlayListRead read = readPlayList(name);
    if (!read.ok()) {
        platform::ui::messageBox(this, read.error, QStringLiteral("Error"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Error);
        return;
    }
    pageListPanel->setPages(read.entries);
}

void ImageBrowser::saveFileList()
{
    const QString name = reach_.animations->choosePlayListToSave(this);
    if (name.isEmpty())
        return;
    if (QString reason; !writePlayList(name, pageListPanel->pages(), &reason))
        platform::ui::showCannotCreate(this, name, reason);
}

void ImageBrowser::addToBatchList()
{
    QString address = addressBar->address();
    if (address.size() < 3)
        return;
    // Web addresses are turned away before the disk test, because that test returns silently and
    // the user would get no hint to save the picture first.
    if (isWebAddress(address)) {
        reach_.information->mbox(QStringLiteral("File does not appear to be on disk"),
                        QStringLiteral("save the file first by right clicking"),
                        QStringLiteral("on the image, and select SAVE AS"), QString(), QString(), InformationDialog::OkOnly);
        return;
    }
    // The tests below and the batch entry work on a plain path, so a file URL is converted first.
    if (address.contains(QLatin1String("file://")))
        address = fileofurl(address);
    if (!platform::isLocalFile(address))
        return;
    const QString ext = upperExtension(address);
    // The comparison uses upper-case extensions with their dot: a .gif passes, while a .png ends
    // here with the message.
    if (ext != QLatin1String(".JPG") && ext != QLatin1String(".JPEG") && ext != QLatin1String(".GIF") &&
        ext != QLatin1String(".BMP")) {
        reach_.information->mbox(QStringLiteral("Click on image first"), QStringLiteral("This is for image files only"),
                        QStringLiteral("JPG JPEG BMP or GIF"), QString(), QString(), InformationDialog::OkOnly);
        return;
    }
    resizeAllPanel->addEntry(address);
    // The batch list's row sits in the tool bar's panel, which grows with it.
    resizeAllPanel->show();
}

void ImageBrowser::openBatchFile()
{
    const QString file = resizeAllPanel->chosenEntry();
    // An entry can outlive its file, since the disk was last checked when it was added.
    if (!platform::isLocalFile(file)) {
        reach_.information->mbox(QStringLiteral("File not found"), QString(), QString(), QString(), QString(),
                        InformationDialog::OkOnly);
        return;
    }
    openPictureFile(file);
    chosenFileLabel->setText(file);
    // While cropping or zooming, the picture view has to stay in front; otherwise the file is
    // shown as a page and the mode goes back to Preview.
    if (viewModeRow->cropping() || viewModeRow->zooming()) {
        selectPictureView();
        fitPicture();
    } else {
        openPicturePage(file);
        viewModeRow->setMode(ViewMode::Preview);
    }
}

void ImageBrowser::connectSlidesAndLists()
{
    connect(viewModeRow, &ViewModeRow::slidesAsked, slideShow, &SlideShow::start);
    connect(mainMenu, &BrowserMenuBar::slideShowMenuAsked, this, [this] {
        selectPictureView();
        // The menu opens 100 right of and 50 below the window's corner: a window at (200, 150)
        // gets it at (300, 200).
        slideShow->popUpMenu(geometry().topLeft() + QPoint(100, 50));
    });

    connect(viewModeRow, &ViewModeRow::pageListAsked, this, [this] {
        pageListPanel->raise();
        pageListPanel->show();
    });
    connect(pageListPanel, &PageListPanel::pageChosen, this, &ImageBrowser::showListedPage);
    connect(pageListPanel, &PageListPanel::loadAsked, this, &ImageBrowser::loadFileList);
    connect(pageListPanel, &PageListPanel::saveAsked, this, &ImageBrowser::saveFileList);

    connect(addressBar, &AddressBar::addToBatchAsked, this, &ImageBrowser::addToBatchList);
    connect(resizeAllPanel, &BatchPanel::openEntryAsked, this, &ImageBrowser::openBatchFile);
}
