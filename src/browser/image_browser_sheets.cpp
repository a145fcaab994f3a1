// Contact sheets of the selected files: shown one by one in the picture view
// and offered for saving.
#include "browser/image_browser.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "browser/contactsheets.h"
#include "browser/file_side_panel.h"
#include "browser/picturefilenames.h"
#include "browser/slide_show_panel.h"
#include "browser/view_mode_row.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"

using platform::ui::Answer;

bool ImageBrowser::saveContactSheet()
{
    platform::ui::FileDialogOptions options;
    options.confirmOverwrite = false; // asked below, once
    int filter = 2;
    const QString name = platform::ui::getSaveFileName(
        this, QString(), QStringLiteral("*.jpg"), QStringLiteral("Bitmap (*.bmp)|*.bmp|Jpeg (*.jpg)|*.jpg|GIF (*.gif)|*.gif"),
        &filter, options);
    if (name.isEmpty())
        return false;
    if (QFileInfo::exists(name) &&
        platform::ui::confirm(this, QStringLiteral("OK to overwrite %1").arg(name), platform::ui::Buttons::YesNo) !=
            Answer::Yes)
        return false;
    const QString ext = upperExtension(name);
    if (ext == QLatin1String(".JPG"))
        saveAsJpeg(name);
    else if (ext == QLatin1String(".JPEG"))
        saveJpeg(name);
    else if (ext == QLatin1String(".GIF"))
        saveAsGif(name);
    else if (platform::CodecResult result; !platform::writeBmp(pictureBox->bitmap(), name, &result))
        platform::ui::showCannotCreate(this, name, result.message);
    return true;
}

void ImageBrowser::makeContactSheets()
{
    if (platform::ui::isBusy())
        return;
    // The slide show reads the same list.
    if (slideTimer->isActive() || slideShowing)
        closeSlideShow();
    const platform::ui::BusyGuard busy;
    const bool slidePanelShown = !slideShowPanel->isHidden();
    slideShowPanel->show(); // it holds the stop button
    slideShowPanel->enableStop(true);
    stopping = 0;

    if (sidePanel->hasFiles()) {
        viewModeRow->setDecodeScale(0);
        slideList->clear();
        slideList->addItems(sidePanel->selectedFiles());
        QStringList paths;
        for (int i = 0; i < slideList->count(); ++i)
            paths << slideList->item(i)->text();

        fillContactSheets(
            paths,
            [this] {
                platform::ui::letRun();
                return stopping == 0;
            },
            [this](const QImage& sheet) {
                setPicture(sheet);
                switch (platform::ui::confirm(this, QStringLiteral("Save Thumbnails?"))) {
                case Answer::Yes:
                    return saveContactSheet();
                case Answer::No:
                    return true;
                default:
                    return false;
                }
            });
    }
    slideList->clear();
    slideShowPanel->enableStop(false);
    slideShowPanel->setVisible(slidePanelShown);
}

void ImageBrowser::thumbnailIntoImages()
{
    viewModeRow->setMode(ViewMode::CropZoom);
    showCropZoomMode();
    makeContactSheets();
}
