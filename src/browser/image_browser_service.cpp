#include "browser/image_browser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QSlider>
#include <QToolButton>

#include "app/jpegsaving.h"
#include "app/jpeg_quality_dialog.h"
#include "app/windows.h"
#include "browser/picturefilenames.h"
#include "platform/codecs/filebytes.h"
#include "platform/codecs/gifwriter.h"
#include "platform/codecs/picturereader.h"
#include "platform/imagecontrol.h"
#include "platform/ui/messagebox.h"

namespace {

QComboBox* hiddenCombo(QWidget* parent, const char* name, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    box->setCurrentIndex(0);
    box->hide();
    return box;
}

QCheckBox* hiddenCheck(QWidget* parent, const char* name, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->hide();
    return box;
}

} // namespace

void ImageBrowser::buildDecodeOptions()
{
    PixelFormat = hiddenCombo(this, "PixelFormat", {"True Color", "256 Colors"});
    Scale = hiddenCombo(this, "Scale", {"1:1", "1:2", "1:4", "1:8"});
    ColorSpace = hiddenCombo(this, "ColorSpace", {"RGB", "Grayscale"});
    Performance = hiddenCombo(this, "Performance", {"Quality", "Speed"});
    ProgressiveDisplay = hiddenCheck(this, "ProgressiveDisplay", QStringLiteral("Progressive JPEG"));
    IncrementalDisplay = hiddenCheck(this, "IncrementalDisplay", QStringLiteral("Incremental Display"));
    // Scale's own click reloads the picture as well; that is the browser's.
    for (QComboBox* box : {PixelFormat, ColorSpace, Performance})
        connect(box, &QComboBox::activated, this, &ImageBrowser::SetJPEGOptions);
    for (QCheckBox* box : {ProgressiveDisplay, IncrementalDisplay})
        connect(box, &QCheckBox::clicked, this, &ImageBrowser::SetJPEGOptions);
}

void ImageBrowser::showFileError(const QString& action, const QString& fileName, const QString& reason)
{
    platform::ui::messageBox(this, QStringLiteral("%1 \"%2\". %3").arg(action, QDir::toNativeSeparators(fileName), reason),
                             QStringLiteral("Error"), platform::ui::Buttons::Ok, platform::ui::Icon::Error);
}

bool ImageBrowser::openthefile(const QString& givenName)
{
    const QString FileName = givenName.isEmpty() ? selectedFileListFile() : givenName;
    const QString Ext = upperExtension(FileName);

    if (Ext == QLatin1String(".GIF")) {
        const platform::PictureFile file = platform::readPicture(FileName);
        if (!file.ok()) {
            showFileError(QStringLiteral("Cannot open file"), FileName, file.result.message);
            return false;
        }
        if (file.gif.isNull())
            return false;
        Image1->setGif(file.gif);
        SpeedButton3->setEnabled(true);
        curfile = FileName;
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
        if (!platform::readWholeFile(FileName, &picture.data, &result) ||
            !platform::jpegClaimFitsData(picture.data, &result)) {
            showFileError(QStringLiteral("Cannot open file"), FileName, result.message);
            return false;
        }
        Image1->clear();
        bufferJpeg_ = picture;
    } else {
        const platform::PictureFile file = platform::readPicture(FileName);
        // A picture refused for its size says so; a damaged one leaves the buffer empty.
        if (file.result.status == platform::CodecStatus::CannotOpen ||
            file.result.status == platform::CodecStatus::TooLarge) {
            showFileError(QStringLiteral("Cannot open file"), FileName, file.result.message);
            return false;
        }
        Image1->setBitmap(file.bitmap); // a damaged file leaves the buffer empty
    }
    curfile = FileName;
    if (jpeg)
        SetJPEGOptions();
    cnvtbit();
    const bool loaded = Image1->pictureKind() != platform::ImageControl::PictureKind::Empty;
    curfile = loadedPictureName(FileName);
    setWindowTitle(curfile);
    recordCaptionFile(curfile, FileName);
    fitPicture();
    return loaded;
}

void ImageBrowser::cnvtbit()
{
    shownJpeg_.reset();
    if (bufferJpeg_) {
        const QImage drawn = decodeAhead_.take(bufferJpeg_->data, bufferJpeg_->options);
        Image1->setBitmap(drawn.isNull() ? bufferJpeg_->draw() : drawn);
        if (Image1->pictureKind() == platform::ImageControl::PictureKind::Bitmap)
            shownJpeg_ = ShownJpeg{*std::move(bufferJpeg_), Image1->bitmap().cacheKey()};
        bufferJpeg_.reset();
    } else {
        Image1->setBitmap(Image1->bitmap().copy());
    }
}

void ImageBrowser::SetJPEGOptions()
{
    Scale->setEnabled(true);
    const bool jpeg = bufferJpeg_.has_value();
    if (jpeg)
        bufferJpeg_->options = jpegDecodeOptions(PixelFormat->currentIndex(), Scale->currentIndex(),
                                                 ColorSpace->currentIndex(), Performance->currentIndex());
    PixelFormat->setEnabled(jpeg);
    ColorSpace->setEnabled(jpeg);
    Performance->setEnabled(jpeg);
    ProgressiveDisplay->setEnabled(jpeg && bufferJpeg_->isProgressive());
}

bool ImageBrowser::saveasjpg(const QString& FileName)
{
    jpegQualityDialog->cancelledCheck->setChecked(false);
    jpegQualityDialog->exec();
    // Only Cancel marks the save as unwanted: the close box saves as OK does.
    if (jpegQualityDialog->cancelledCheck->isChecked())
        return false;
    return writeProgressiveJpeg(this, Image1->bitmap(), FileName, jpegQualityDialog->qualitySlider->value());
}

bool ImageBrowser::savejpg(const QString& FileName)
{
    return writeProgressiveJpeg(this, Image1->bitmap(), FileName, 100);
}

bool ImageBrowser::saveasgif(const QString& FileName)
{
    platform::CodecResult result;
    if (platform::writeGif(Image1->bitmap(), FileName, &result))
        return true;
    platform::ui::showCannotCreate(this, FileName, result.message);
    return false;
}
