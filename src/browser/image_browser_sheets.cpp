// Contact sheets of the selected files: shown one by one in the picture view
// and offered for saving.
#include "browser/image_browser.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

#include "app/jpegsaving.h"
#include "app/picturesaving.h"
#include "browser/contactsheets.h"
#include "browser/file_side_panel.h"
#include "browser/picturefilenames.h"
#include "browser/slide_show.h"
#include "browser/view_mode_row.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/localfiles.h"

using platform::ui::Answer;

// False means the user backed out, at the file name or at the overwrite question, and
// makeContactSheets passes that on to fillContactSheets. A bitmap that cannot be written is
// reported and still counts as true.
bool ImageBrowser::saveContactSheet(const QImage& sheet)
{
    platform::ui::FileDialogOptions options;
    options.confirmOverwrite = false; // asked below, once
    int filter = 2;
    const QString name = platform::ui::getSaveFileName(
        this, QString(), QStringLiteral("*.jpg"), QStringLiteral("Bitmap (*.bmp)|*.bmp|Jpeg (*.jpg)|*.jpg|GIF (*.gif)|*.gif"),
        &filter, options);
    if (name.isEmpty())
        return false;
    if (platform::localPathExists(name) &&
        platform::ui::confirm(this, QStringLiteral("OK to overwrite %1").arg(name), platform::ui::Buttons::YesNo) !=
            Answer::Yes)
        return false;
    // The extension typed decides the format, not the filter chosen: .JPG asks for a quality,
    // .JPEG is written progressive at 100, and a name with another extension or none is written as
    // a bitmap.
    const QString ext = upperExtension(name);
    if (ext == QLatin1String(".JPG"))
        saveJpegAskingQuality(*reach_.jpegQuality, this, sheet, name);
    else if (ext == QLatin1String(".JPEG"))
        writeProgressiveJpeg(this, sheet, name, 100);
    else if (ext == QLatin1String(".GIF"))
        saveOneFrameGif(this, sheet, name);
    else if (platform::CodecResult result; !platform::writeBmp(sheet, name, &result))
        platform::ui::showCannotCreate(this, name, result.message);
    return true;
}

void ImageBrowser::makeContactSheets()
{
    // The run lets events through while it works, so the command can arrive again before the first
    // run has ended.
    if (platform::ui::isBusy())
        return;
    // A show going on would load its slides over the sheets.
    if (slideShow->isPlaying() || slideShow->isShowing())
        slideShow->close();
    const platform::ui::BusyGuard busy;
    // Paired with giveBackStop() at the end; a return added between the two would leave the Stop
    // button lent.
    const bool slidePanelShown = slideShow->lendStop();
    // Cleared after the show is closed: a 1 left by an earlier stopAll() would end the run at its
    // first check.
    stopping = 0;

    if (sidePanel->hasFiles()) {
        viewModeRow->setDecodeScale(0);
        const QStringList paths = sidePanel->selectedFiles();

        fillContactSheets(
            paths,
            [this] {
                // Letting events run is what allows a press of Stop to reach stopAll(); the flag
                // it sets is read straight afterwards.
                platform::ui::letRun();
                return stopping == 0;
            },
            [this](const QImage& sheet) {
                // The sheet is put in the view before the question, so the user sees what would be
                // saved. No goes on to the next sheet, and an answer other than Yes or No gives
                // false.
                setPicture(sheet);
                switch (platform::ui::confirm(this, QStringLiteral("Save Thumbnails?"))) {
                case Answer::Yes:
                    return saveContactSheet(sheet);
                case Answer::No:
                    return true;
                default:
                    return false;
                }
            });
    }
    slideShow->giveBackStop(slidePanelShown);
}

void ImageBrowser::thumbnailIntoImages()
{
    // Setting a mode that is already set may not run the handler, so showCropZoomMode() is called
    // as well.
    viewModeRow->setMode(ViewMode::CropZoom);
    showCropZoomMode();
    makeContactSheets();
}
