// What each control and menu item of the browser does when used.
#include "browser/image_browser.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "animation/animation_manager.h"
#include "app/information_dialog.h"
#include "app/main_frame.h"
#include "app/preferences_window.h"
#include "app/image_page.h"
#include "browser/address_bar.h"
#include "browser/batch_panel.h"
#include "browser/browser_menu_bar.h"
#include "browser/capture_box_controls.h"
#include "browser/file_side_panel.h"
#include "browser/jpeg_decode_boxes.h"
#include "browser/page_writer.h"
#include "browser/pagepaths.h"
#include "browser/picture_overlays.h"
#include "browser/picture_tool_row.h"
#include "browser/picturefilenames.h"
#include "browser/slide_show.h"
#include "browser/view_mode_row.h"
#include "platform/ui/heldstatus.h"
#include "platform/imagecontrol.h"
#include "platform/webview.h"
#include "platform/localnames.h"

namespace {

// upperExtension() gives the comparison upper case, so ".jpg" and ".Jpg" count alike.
bool isJpeg(const QString& path)
{
    const QString ext = upperExtension(path);
    return ext == QLatin1String(".JPG") || ext == QLatin1String(".JPEG");
}

} // namespace

// Clipboard text is taken as the name of a picture file to open; without text, the clipboard goes
// to a new page and the browser shows that. The window closes in each case, even when the text
// names no file that opens.
void ImageBrowser::pasteIntoPaint()
{
    scratchText->clear();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText() || data->text().isEmpty()) {
        selectPictureView();
        setWindowTitle(QStringLiteral("temp.bmp"));
        frame_.pasteAsNewPage();
        // copy() gives the view pixels of its own, so drawing on the page does not alter what the
        // browser holds.
        setPicture(page_.picture().copy());
        close();
        return;
    }
    scratchText->setPlainText(data->text());
    // Only the first line counts: "a.jpg", line break, "b.jpg" gives a.jpg. Passing through the
    // text box turns each kind of line end into a plain newline, so no carriage return is left on
    // the name.
    const QString file = fileofurl(scratchText->toPlainText().section(QLatin1Char('\n'), 0, 0));
    scratchText->clear();
    // The empty name must be ruled out first, since openPictureFile() would read it as the file
    // selected in the list.
    if (!file.isEmpty() && platform::isLocalFile(file) && openPictureFile(file)) {
        selectPictureView();
        loadIntoPaint();
    }
    close();
}

// To be run once, after the panels and rows it names have been created. A second run would connect
// each signal again, and a toggle would then undo itself.
void ImageBrowser::connectCommands()
{
    connect(pageWriter, &PageWriter::buttonPressed, this, &ImageBrowser::runPageCommand);
    connect(pageWriter, &PageWriter::webPanelAsked, this, &ImageBrowser::showWebPanel);
    connect(pageWriter, &PageWriter::webViewOnlyAsked, this, &ImageBrowser::selectWebViewOnly);
    // Title and path are recorded as the same text, so captionFile() gives back this file until
    // the title changes.
    connect(pageWriter, &PageWriter::captionAsked, this, [this](const QString& file) {
        setWindowTitle(file);
        recordCaptionFile(file, file);
    });

    // Views.
    connect(viewModeRow, &ViewModeRow::previewModeChosen, this, &ImageBrowser::showPreviewMode);
    connect(viewModeRow, &ViewModeRow::cropZoomModeChosen, this, &ImageBrowser::showCropZoomMode);
    // The picture is read from its file again before the view is chosen. Zooming, below, only
    // chooses the view.
    connect(viewModeRow, &ViewModeRow::croppingToggled, this, [this] {
        reloadImage();
        zoomBoxesChanged();
    });
    connect(viewModeRow, &ViewModeRow::zoomingToggled, this, &ImageBrowser::zoomBoxesChanged);
    // The scale takes effect while decoding, so a new one means loading the file again and not
    // just repainting.
    connect(viewModeRow, &ViewModeRow::decodeScaleChosen, this, &ImageBrowser::redrawWithJpegOptions);

    // Tool bar.
    connect(pictureToolRow, &PictureToolRow::loadAsked, this, &ImageBrowser::loadIntoPaint);
    connect(pictureToolRow, &PictureToolRow::saveAsked, this, &ImageBrowser::savePicture);
    connect(pictureToolRow, &PictureToolRow::resizeAsked, this, [this] { resizePicture(); });
    connect(resizeAllPanel, &BatchPanel::resizeAllAsked, this, &ImageBrowser::resizeAll);
    connect(resizeAllPanel, &BatchPanel::moveFilesAsked, this, &ImageBrowser::moveFiles);
    connect(pictureToolRow, &PictureToolRow::copyAsked, this, &ImageBrowser::copyPicture);
    connect(pictureToolRow, &PictureToolRow::pasteAsked, pictureOverlays, &PictureOverlays::pasteIntoPicture);
    connect(pictureToolRow, &PictureToolRow::reloadAsked, this, &ImageBrowser::reloadImage);
    connect(pictureToolRow, &PictureToolRow::animateAsked, this, &ImageBrowser::createAnimation);
    // Stop on the address bar leaves the view as it is, while the slide show's Stop, below, also
    // goes to the picture view.
    connect(addressBar, &AddressBar::stopAsked, this, &ImageBrowser::stopAll);
    connect(slideShow, &SlideShow::stopAsked, this, &ImageBrowser::stopProcess);
    connect(viewModeRow, &ViewModeRow::thumbnailsAsked, pageWriter, &PageWriter::createThumbnails);
    connect(sidePanel, &FileSidePanel::thumbnailsAsked, pageWriter, &PageWriter::thumbnailSelectedFiles);
    connect(sidePanel, &FileSidePanel::contactSheetsAsked, this,
            &ImageBrowser::thumbnailIntoImages);
    connect(pictureToolRow, &PictureToolRow::foldersAsked, this, &ImageBrowser::openFolderInFileManager);
    connect(pictureToolRow, &PictureToolRow::prepareAsked, this, &ImageBrowser::selectPictureView);
    connect(pictureToolRow, &PictureToolRow::captureAsked, this, [this] {
        // The capture box lies over the picture view; in the web view, or
        // with no picture, there is nothing for it to capture.
        if (viewModeRow->mode() == ViewMode::Preview)
            reach_.information->mbox(tr("Capture works on the picture itself."),
                            tr("Choose \"Crop and Zoom Box\" to show the picture,"), tr("then press Capture again."),
                            QString(), QString(), 1);
        else if (pictureBox->pictureKind() != platform::ImageControl::PictureKind::Bitmap)
            reach_.information->mbox(tr("There is no picture to capture from."),
                            tr("Choose a picture in the file list first."), QString(), QString(), QString(), 1);
        else
            reach_.captureControls->show();
    });
    connect(pictureToolRow, &PictureToolRow::zoomCropAsked, this, [this] { viewModeRow->setZooming(true); });
    connect(pictureToolRow, &PictureToolRow::cropToClipAsked, this, [this] {
        viewModeRow->setCropping(true);
        pictureOverlays->cropNextToClipboard();
    });
    // Running work is stopped before the reload, so that no slide is loaded over the picture to be
    // zoomed. zooming() is then asked back, and the view changes only if the box is really on.
    connect(pictureToolRow, &PictureToolRow::zoomCursorAsked, this, [this] {
        stopAll();
        reloadImage();
        viewModeRow->setZooming(true);
        if (viewModeRow->zooming())
            selectPictureView();
    });
    // Cropping and zooming end up opposite: button down gives cropping on and zooming off, button
    // up the reverse. The second is set from what the row holds after the first, not from the
    // button.
    connect(pictureToolRow, &PictureToolRow::clipAreaToggled, this, [this](bool down) {
        stopAll();
        viewModeRow->setCropping(down);
        viewModeRow->setZooming(!viewModeRow->cropping());
        if (viewModeRow->cropping())
            selectPictureView();
    });
    connect(pictureToolRow, &PictureToolRow::previewToggled, this, [this](bool down) {
        if (down)
            viewModeRow->setMode(ViewMode::Preview);
        else
            viewModeRow->setMode(ViewMode::CropZoom);
        // Called here as well, so panels and menu items match the mode even if it was already set
        // and no handler ran.
        viewSwitch();
    });
    connect(pictureToolRow, &PictureToolRow::fileListAsked, this, [this] {
        // Shown before the browser closes, so this hand-over does not leave the program without a
        // window; by default Qt quits when the last one closes.
        reach_.animations->show();
        close();
    });
    connect(pictureToolRow, &PictureToolRow::preferencesAsked, this, [this] { reach_.preferences->show(); });
    connect(addressBar, &AddressBar::refreshAsked, this, [this] {
        // The panel may be hidden behind the picture view, and the page refreshed should be seen.
        webPanel->show();
        webView->refresh();
    });
    connect(addressBar, &AddressBar::backAsked, webView, &platform::WebView::goBack);
    connect(addressBar, &AddressBar::nextAsked, webView, &platform::WebView::goForward);
    connect(webView, &platform::WebView::downloadsRefused, this, [this] {
        status_->showMessage(QStringLiteral("Downloads from this page are refused until you go to another page"));
    });

    // Folders and files.
    connect(sidePanel, &FileSidePanel::fileChosen, this, &ImageBrowser::showSelectedFile);
    // A show or contact-sheet run is stopped first, so it does not change the picture while the
    // menu is open.
    connect(sidePanel, &FileSidePanel::fileListMenuOpening, this, &ImageBrowser::stopAll);
    connect(sidePanel, &FileSidePanel::fileRecalled, this, &ImageBrowser::openPictureFile);

    // The file menu.
    connect(sidePanel, &FileSidePanel::scaleChosen, this, [this](int index) {
        const QString file = selectedFileListFile();
        if (!platform::isLocalFile(file))
            return;
        openPictureFile(file);
        // Other kinds are only opened: the decode scale has no effect on them.
        if (!isJpeg(file))
            return;
        viewModeRow->setMode(ViewMode::CropZoom);
        webPanel->hide();
        // Must come before the redraw, which copies the row's scale into the JPEG options.
        viewModeRow->setDecodeScale(index);
        redrawWithJpegOptions();
    });
    connect(sidePanel, &FileSidePanel::enlargementChosen, this, [this](int factor) {
        // The mode is set first because its handler writes a page of its own, which would
        // otherwise replace the enlarged one.
        viewModeRow->setMode(ViewMode::Preview);
        webPanel->show();
        pageWriter->openEnlargedPage(selectedFileListFile(), factor);
    });
    connect(sidePanel, &FileSidePanel::colourSpaceChosen, this, [this](int index) {
        // Set before the file is loaded, since loading reads its options from these boxes.
        jpegDecodeBoxes->setColorSpace(index);
        viewModeRow->setCropping(true);
        showSelectedFile();
    });

    // Menus.
    connect(mainMenu, &BrowserMenuBar::fileMenuOpening, this,
            [this] { mainMenu->enableSaveAs(viewModeRow->mode() == ViewMode::CropZoom); });
    connect(mainMenu, &BrowserMenuBar::loadIntoPaintAsked, this, &ImageBrowser::openFileIntoPaint);
    connect(mainMenu, &BrowserMenuBar::loadIntoPaintAreaAsked, this, &ImageBrowser::loadIntoPaintArea);
    connect(mainMenu, &BrowserMenuBar::saveAsAsked, this, &ImageBrowser::savePicture);
    connect(mainMenu, &BrowserMenuBar::copyImageAsked, this, &ImageBrowser::copyImage);
    connect(mainMenu, &BrowserMenuBar::pasteOntoImageAsked, pictureOverlays, &PictureOverlays::pasteOntoImage);
    connect(mainMenu, &BrowserMenuBar::copyFilePathAsked, sidePanel, &FileSidePanel::copyFilePath);
    connect(mainMenu, &BrowserMenuBar::clipAsked, this, &ImageBrowser::clipWebView);
    connect(mainMenu, &BrowserMenuBar::pasteIntoPaintAsked, this, &ImageBrowser::pasteIntoPaint);
    connect(mainMenu, &BrowserMenuBar::fileManagerAsked, this, &ImageBrowser::openFolderInFileManager);
    connect(mainMenu, &BrowserMenuBar::animationCreationAsked, this, &ImageBrowser::openAnimationCreation);
    // Goes through closeEvent(), so running work is stopped on this way out too.
    connect(mainMenu, &BrowserMenuBar::exitAsked, this, &QWidget::close);
    connect(mainMenu, &BrowserMenuBar::listToAnimatedGifAsked, this, [this] {
        reach_.animations->show();
        close();
    });
    // isHidden() tells whether the panel itself was put away. isVisible() would also be false
    // while the whole window is hidden, and the ticks would be wrong.
    auto markPanels = [this] {
        mainMenu->markPanelsShown(!sidePanel->isHidden(), !toolBarPanel->isHidden(), !resizeAllPanel->isHidden());
    };
    // Other commands may show or hide panels without touching the menu, so the ticks are read
    // afresh at each opening.
    connect(mainMenu, &BrowserMenuBar::viewMenuOpening, this, markPanels);
    using Toggle = std::pair<void (BrowserMenuBar::*)(), QWidget*>;
    // Each signal is paired with the panel it switches, so another panel needs only another entry
    // here, besides its tick in markPanels.
    for (auto [toggled, panel] : {Toggle{&BrowserMenuBar::sidePanelToggled, sidePanel},
                                  Toggle{&BrowserMenuBar::toolBarToggled, toolBarPanel},
                                  Toggle{&BrowserMenuBar::resizeAllPanelToggled, resizeAllPanel}}) {
        // markPanels and the panel pointer are captured by value, because both are locals of this
        // call while the connection lives on.
        connect(mainMenu, toggled, this, [markPanels, panel] {
            // Flips the panel: a hidden one gives true and is shown, a shown one gives false and
            // is hidden.
            panel->setVisible(panel->isHidden());
            markPanels();
        });
    }
    // The request comes from the menu bar, so the list's menu opens at a fixed offset into the
    // window and not at the mouse: with the window at (200, 150) it appears at (300, 210).
    connect(mainMenu, &BrowserMenuBar::selectedFilesMenuAsked, this,
            [this] { sidePanel->popUpFileListMenu(geometry().topLeft() + QPoint(100, 60)); });
}
