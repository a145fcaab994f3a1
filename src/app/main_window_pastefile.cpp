// Paste to file: the clipboard's picture written straight to a file, without
// touching the page.
#include "app/main_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>

#include "app/clipboard_unavailable_dialog.h"
#include "app/information_dialog.h"
#include "app/picturesaving.h"
#include "app/saveextension.h"
#include "paint/page_area.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"

namespace {

// Takes the clipboard's picture, puts it in the clip view and writes it to a file the user names,
// as BMP, JPEG or a one-frame GIF. A null image stands for no picture, and pasteToFile stops on it
// with a message before any dialog opens. The chosen name and filter then go through
// forceSaveExtension, and the extension it returns picks the writer.
QImage clipboardBitmap()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage())
        return QImage();
    return qvariant_cast<QImage>(data->imageData());
}

} // namespace

void MainWindow::pasteToFile()
{
    const QImage clip = platform::toPageBitmap(clipboardBitmap());
    // Tested after the conversion, so one check covers both an empty clipboard and a conversion
    // that yields nothing.
    if (clip.isNull()) {
        windows_.clipboardUnavailableDialog->setMessage(QStringLiteral("Clipboard Not Available or Empty"));
        windows_.clipboardUnavailableDialog->show();
        return;
    }
    pageArea_->clipView()->setBitmap(clip);
    pasteToFileButton->setEnabled(true);
    // The stored setting is moved up by one for the dialog, so a stored 1 goes in as 2. The dialog
    // gets the address and may change the value; forceSaveExtension sees what it is after the
    // call.
    int filterIndex = settings_.preferences.saveExtension + 1;
    const QString chosen = platform::ui::getSaveFileName(
        this, tr("Save Bitmap"), QStringLiteral("*.BMP;*.JPG;*.GIF"),
        QStringLiteral("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|GIf (*.gif)|*.gif"), &filterIndex,
        pictureSaveOptions(true));
    // Cancelling writes nothing, but the clip view keeps the clipboard's picture.
    if (chosen.isEmpty())
        return;
    platform::ui::letRun();
    const ForcedSaveName target = forceSaveExtension(chosen, filterIndex);
    // The comparison minds case, so it relies on the extension coming back in capitals. Whatever
    // is neither .JPG nor .GIF is written as BMP.
    if (target.extension == QLatin1String(".JPG")) {
        saveJpegAskingQuality(*windows_.jpegQualityDialog, this, clip, target.name);
        return;
    }
    if (target.extension == QLatin1String(".GIF")) {
        saveOneFrameGif(this, clip, target.name);
        return;
    }
    if (!platform::writeBmp(clip, target.name))
        windows_.informationDialog->mbox(tr("Unable to write to disk"), QString(), QString(), QString(), QString(),
                        InformationDialog::OkOnly);
}
