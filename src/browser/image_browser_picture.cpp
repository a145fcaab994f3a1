// The picture view's commands: resize, save, copy, and the clip of the web
// view.
#include "browser/image_browser.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>

#include "app/information_dialog.h"
#include "app/picturesaving.h"
#include "app/resize_dialog.h"
#include "app/saveaswrite.h"
#include "browser/jpeg_decode_boxes.h"
#include "browser/pictureedits.h"
#include "browser/pictureresize.h"
#include "browser/picturefilenames.h"
#include "browser/view_mode_row.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/radiogroup.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/waitcursor.h"
#include "platform/webview.h"

using Kind = platform::ImageControl::PictureKind;

// Carries out the picture view's commands: resizing, saving, copying and clipping the web view.
// Commands that need pixels get them through pictureBitmap, which first turns a GIF into a plain
// bitmap, and new pictures go in through setPicture, which also fits the view. shownJpeg_ links
// the bitmap on show to the JPEG data it was drawn from, so resizing can decode again instead of
// shrinking pixels. A finished resize leads on to the save question, and a clip goes on to the
// image page.
QImage ImageBrowser::pictureBitmap()
{
    if (pictureBox->pictureKind() == Kind::Gif)
        convertToBitmap();
    return pictureBox->bitmap();
}

void ImageBrowser::setPicture(const QImage& picture)
{
    pictureBox->setBitmap(picture);
    fitPicture();
}

// Draws the JPEG again from its kept data with its own load options. Callers must have checked
// that shownJpeg_ is set; if drawing fails, the box keeps its picture.
void ImageBrowser::showJpegAsLoaded()
{
    const QImage drawn = shownJpeg_->picture.draw();
    if (drawn.isNull())
        return;
    setPicture(drawn);
    // The key is read back after setPicture because it must be that of the image the box now
    // holds. Altering an image's pixels changes its cacheKey.
    shownJpeg_->bitmapKey = pictureBox->bitmap().cacheKey();
    shownJpeg_->drawnScale = shownJpeg_->picture.options.scale;
}

// Returns false only when the dialog is not accepted; a GIF or an empty box gives true without
// asking.
bool ImageBrowser::resizePicture()
{
    if (pictureBox->pictureKind() != Kind::Bitmap)
        return true;
    // The resize dialog is shared, so its starting size is switched for this run and put back
    // right after it closes.
    const bool fromPageWas = reach_.resizer->startsFromPage();
    reach_.resizer->startFrom(ResizeDialog::StartingSize::PictureBuffer);
    // Nothing returns between here and normalCursor; an early return added there would leave the
    // wait cursor up.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int answer = reach_.resizer->exec();
    reach_.resizer->startFrom(fromPageWas ? ResizeDialog::StartingSize::Page : ResizeDialog::StartingSize::Kept);
    // A JPEG shown reduced serves only the Speed copy it was drawn for; for
    // anything else the picture is what it was loaded as.
    const auto reduction = reach_.resizer->bestQualityHalving() ? Reduction::BestQuality : Reduction::Speed;
    const bool reducedShown = shownJpeg_ && shownJpeg_->showsReduced(pictureBox->bitmap());
    if (reducedShown && (answer != QDialog::Accepted || reduction == Reduction::BestQuality))
        showJpegAsLoaded();
    if (answer == QDialog::Accepted) {
        const QSize wanted = resizeTarget(reach_.resizer->chosenSize().width(), reach_.resizer->chosenSize().height());
        // The full picture must be back in the box by now. For a 4000 wide JPEG shown at 2000 with
        // 1000 wanted, the ratio is then four to one, not two to one.
        const int scale =
            reduction == Reduction::BestQuality ? reductionScaleIndex(pictureBox->bitmap().size(), wanted) : 0;
        const QString temporary = platform::programFolder() + QStringLiteral("bin/$TEMP$.JPG");
        const platform::JpegDecodeOptions decode = jpegDecodeBoxes->options(scale);
        platform::CodecResult result;
        QImage resized;
        // Decoding from the data is right only while the box still holds this JPEG's own bitmap;
        // edits made since would be lost.
        if (reduction == Reduction::Speed && shownJpeg_ && shownJpeg_->shows(pictureBox->bitmap())) {
            const JpegPicture& shown = shownJpeg_->picture;
            resized = speedResizedJpeg(shown.data, wanted, shown.options, nullptr, pictureBox->bitmap(),
                                       shownJpeg_->drawnScale);
            if (decoderCanReduce(shown.data, wanted, shown.options))
                speedWanted_ = wanted;
        }
        // Null means the speed path was not taken or gave nothing. A reduced copy is drawn in full
        // first, so the resize does not start from pixels already thrown away.
        if (resized.isNull()) {
            if (shownJpeg_ && shownJpeg_->showsReduced(pictureBox->bitmap()))
                showJpegAsLoaded();
            resized = resizedPicture(pictureBox->bitmap(), wanted, reduction, temporary, decode, &result);
        }
        setPicture(resized);
        if (!result.ok())
            platform::ui::showCannotCreate(this, temporary, result.message);
        else if (scale != 0)
            viewModeRow->setDecodeScale(scale);
        setWindowTitle(currentFile);
    }
    platform::ui::normalCursor();
    if (answer != QDialog::Accepted)
        return false;
    if (reach_.information->mbox(QStringLiteral("Save Resized Image?"), QString(), QString(), QString(), QString(),
                        InformationDialog::YesNo) == 0)
        savePicture();
    return true;
}

void ImageBrowser::savePicture()
{
    if (pictureBox->pictureKind() == Kind::Empty)
        return;
    const QString captionExt = upperExtension(windowTitle());
    // Filters count from 1 in the order of the dialog's string: a caption ending in .jpg
    // preselects 2, and one with no known extension stays at 1, bitmap.
    int filter = 1;
    if (captionExt == QLatin1String(".JPG") || captionExt == QLatin1String(".JPEG"))
        filter = 2;
    else if (captionExt == QLatin1String(".GIF"))
        filter = 3;
    // The chosen filter's extension is added below, where the name is fixed up.
    platform::ui::FileDialogOptions options;
    options.confirmOverwrite = true;
    const QString chosen = platform::ui::getSaveFileName(
        this, QString(), currentFile, QStringLiteral("Bitmap (*.bmp)|*.bmp|Jpeg (*.jpg)|*.jpg|GIF (*.gif)|*.gif"),
        &filter, options);
    if (chosen.isEmpty())
        return;
    QString name = chosen;
    QString ext = upperExtension(name);
    // The extension is appended, not exchanged: photo.gif saved as JPEG becomes photo.gif.jpg,
    // while photo.jpeg stays as it is.
    if (filter == 2 && ext != QLatin1String(".JPG") && ext != QLatin1String(".JPEG"))
        name += QStringLiteral(".jpg");
    else if (filter == 3 && ext != QLatin1String(".GIF"))
        name += QStringLiteral(".gif");
    else if (filter == 1 && ext != QLatin1String(".BMP"))
        name += QStringLiteral(".bmp");
    // The dialog asked about the name as typed; a name that grew an
    // extension is asked about here.
    if (name != chosen && !overwriteConfirmed(this, name))
        return;
    ext = upperExtension(name);
    // This converts a GIF in the box, so it waits until the name is settled; a cancelled save
    // leaves the GIF alone.
    const QImage picture = pictureBitmap();
    if (ext == QLatin1String(".JPG") || ext == QLatin1String(".JPEG")) {
        saveJpegAskingQuality(*reach_.jpegQuality, this, picture, name);
    } else if (ext == QLatin1String(".GIF")) {
        saveOneFrameGif(this, picture, name);
    } else {
        platform::CodecResult result;
        if (!platform::writeBmp(picture, name, &result)) {
            platform::ui::showCannotCreate(this, name, result.message);
            return;
        }
        currentFile = name;
        setWindowTitle(name);
    }
    setFileListFolder(fileListFolder());
    update();
}

void ImageBrowser::copyPicture()
{
    if (pictureBox->pictureKind() == Kind::Empty)
        return;
    // Copying a GIF also leaves the box holding its converted bitmap.
    QGuiApplication::clipboard()->setImage(pictureBitmap());
}

void ImageBrowser::copyImage()
{
    pictureBox->update();
    copyPicture();
}

void ImageBrowser::clipWebView()
{
    showMaximized();
    // Lets pending events run so the maximized layout can take effect before the size is read.
    platform::ui::letRun();
    const QSize size = webView->size();
    // Leaves out the top 10 rows and the right 30 columns: a 1000 by 700 view gives 970 by 690,
    // and one 30 wide or less gives nothing.
    const QRect grab(0, 10, size.width() - 30, size.height() - 10);
    if (grab.width() <= 0 || grab.height() <= 0)
        return;
    // Every row of the grab is copied: the picture is exactly the grab's size.
    setPicture(webView->grab(grab).toImage().convertToFormat(QImage::Format_RGB32));
    selectPictureView();
    // handToPage names the page after the caption, so this must be set before it runs.
    setWindowTitle(QStringLiteral("temp.bmp"));
    convertToBitmap();
    if (handToPage())
        close();
}
