/*
 * Loads a picture file into the picture view and keeps a JPEG's bytes beside the bitmap drawn from
 * them. The public openers all go through loadPicture, which hands a GIF to pictureBox, decodes
 * the other kinds at once and parks a JPEG undecoded in bufferJpeg_. applyJpegOptions then writes
 * the chosen decode options into that buffer, and convertToBitmap draws it and moves the bytes to
 * shownJpeg_. That order matters, because the drawing uses the options stored in the buffer and
 * leaves the buffer empty.
 */
#include "browser/image_browser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QSlider>
#include <QToolButton>

#include "app/jpegsaving.h"
#include "app/jpeg_quality_dialog.h"
#include "browser/jpeg_decode_boxes.h"
#include "browser/picturefilenames.h"
#include "browser/slide_show.h"
#include "browser/view_mode_row.h"
#include "platform/codecs/filebytes.h"
#include "platform/codecs/gifwriter.h"
#include "platform/codecs/imagelimits.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/codecs/picturereader.h"
#include "platform/imagecontrol.h"
#include "platform/ui/messagebox.h"

bool ImageBrowser::openPictureFile(const QString& givenName)
{
    bool overLimit = false;
    return openPictureFileWithin(givenName, platform::kMaxImageSide, &overLimit);
}

bool ImageBrowser::openPictureFileWithin(const QString& givenName, int maxSide, bool* overLimit)
{
    return loadPicture(givenName, maxSide, overLimit, Failure::Shown);
}

// Loads without a message. On failure both JPEG records go together with the picture, so nothing
// of the file shown before can be taken for the chosen one.
void ImageBrowser::loadChosenFile(const QString& file)
{
    bool overLimit = false;
    if (loadPicture(file, platform::kMaxImageSide, &overLimit, Failure::Quiet))
        return;
    bufferJpeg_.reset();
    shownJpeg_.reset();
    pictureBox->clear();
}

// A size over maxSide returns false with *overLimit set and no message, even for Failure::Shown,
// so the caller has to look at the flag.
bool ImageBrowser::loadPicture(const QString& givenName, int maxSide, bool* overLimit, Failure failure)
{
    const QString FileName = givenName.isEmpty() ? selectedFileListFile() : givenName;
    auto cannotOpen = [&](const QString& reason) {
        if (failure == Failure::Shown)
            platform::ui::showCannotOpen(this, FileName, reason);
    };
    const QString Ext = upperExtension(FileName);
    *overLimit = false;

    if (Ext == QLatin1String(".GIF")) {
        const platform::PictureFile file = platform::readPicture(FileName, {}, maxSide);
        *overLimit = file.result.status == platform::CodecStatus::OverLimit;
        if (*overLimit)
            return false;
        if (!file.ok()) {
            cannotOpen(file.result.message);
            return false;
        }
        if (file.gif.isNull())
            return false;
        pictureBox->setGif(file.gif);
        slideShow->enableStop(true);
        currentFile = FileName;
        setWindowTitle(FileName);
        recordCaptionFile(FileName, FileName);
        fitPicture();
        return true;
    }
    if (!isConvertedPictureKind(Ext))
        return false;

    const bool jpeg = Ext == QLatin1String(".JPG") || Ext == QLatin1String(".JPEG");
    if (jpeg) {
        JpegPicture picture;
        platform::CodecResult result;
        // Both checks come before pictureBox is touched, so a JPEG that cannot be read leaves the
        // present picture in place.
        if (!platform::readWholeFile(FileName, &picture.data, &result) ||
            !platform::jpegClaimFitsData(picture.data, &result)) {
            cannotOpen(result.message);
            return false;
        }
        // Decoded only when it is shown, at the scale chosen then; the size
        // it will come out at is known from its header.
        const QSize drawn = platform::jpegScaledSize(platform::jpegSize(picture.data),
                                                     jpegDecodeBoxes->options(viewModeRow->decodeScale()).scale);
        *overLimit = !platform::withinSide(drawn.width(), drawn.height(), maxSide);
        if (*overLimit)
            return false;
        pictureBox->clear();
        bufferJpeg_ = picture;
    } else {
        const platform::PictureFile file = platform::readPicture(FileName, {}, maxSide);
        *overLimit = file.result.status == platform::CodecStatus::OverLimit;
        if (*overLimit)
            return false;
        // A picture refused for its size says so; a damaged one leaves the buffer empty.
        if (file.result.status == platform::CodecStatus::CannotOpen ||
            file.result.status == platform::CodecStatus::TooLarge) {
            cannotOpen(file.result.message);
            return false;
        }
        pictureBox->setBitmap(file.bitmap); // a damaged file leaves the buffer empty
    }
    currentFile = FileName;
    if (jpeg)
        applyJpegOptions();
    convertToBitmap();
    // A damaged file gets this far: the caption already names it, but the empty view makes the
    // result false.
    const bool loaded = pictureBox->pictureKind() != platform::ImageControl::PictureKind::Empty;
    currentFile = loadedPictureName(FileName);
    setWindowTitle(currentFile);
    // The title may differ from the path that was opened; keeping both lets captionFile() lead
    // back to the file.
    recordCaptionFile(currentFile, FileName);
    fitPicture();
    return loaded;
}

// With no JPEG parked, the view's bitmap is replaced by a deep copy, which is how stopAll and
// stampPaste turn a GIF into a plain bitmap.
void ImageBrowser::convertToBitmap()
{
    shownJpeg_.reset();
    if (bufferJpeg_) {
        // A drawing made ahead is used if there is one for these bytes and options; a null picture
        // means it has to be drawn now.
        JpegDrawing drawn = decodeAhead_.take(bufferJpeg_->data, bufferJpeg_->options);
        if (drawn.picture.isNull())
            drawn = {bufferJpeg_->draw(), bufferJpeg_->options};
        pictureBox->setBitmap(drawn.picture);
        if (pictureBox->pictureKind() == platform::ImageControl::PictureKind::Bitmap)
            shownJpeg_ = ShownJpeg{*std::move(bufferJpeg_), pictureBox->bitmap().cacheKey(), drawn.options.scale};
        // Moving from the optional does not empty it; without this reset the next conversion would
        // draw from the moved-out bytes.
        bufferJpeg_.reset();
    } else {
        pictureBox->setBitmap(pictureBox->bitmap().copy());
    }
}

void ImageBrowser::applyJpegOptions()
{
    viewModeRow->enableDecodeScale();
    const bool jpeg = bufferJpeg_.has_value();
    if (jpeg)
        bufferJpeg_->options = jpegDecodeBoxes->options(viewModeRow->decodeScale());
    // The && keeps isProgressive() from being asked of an empty buffer.
    jpegDecodeBoxes->enableFor(jpeg, jpeg && bufferJpeg_->isProgressive());
}
