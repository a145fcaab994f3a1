#include "platform/imagecontrol.h"

#include <QFileInfo>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QTimer>

#include "platform/codecs/gifcomposer.h"

#include "platform/raster/bitmap.h"
#include "platform/localnames.h"

namespace platform {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

ImageControl::~ImageControl() = default;

void ImageControl::setBitmap(const QImage& image)
{
    dropAnimation();
    *image_ = toPageBitmap(image);
    kind_ = image_->isNull() ? PictureKind::Empty : PictureKind::Bitmap;
    update();
}

bool ImageControl::loadGif(const QString& path)
{
    // The movie shows whatever it can of a damaged file; only a file whose
    // first frame decodes is taken.
    // A pipe or device under the name would hold the reader forever.
    if (!platform::isLocalFile(path))
        return false;
    auto file = std::make_unique<QFile>();
    if (QString error; !openLocalFile(*file, path, &error))
        return false;
    QImageReader reader(file.get(), "gif");
    const QImage first = reader.read();
    if (first.isNull() || !file->seek(0))
        return false;
    dropAnimation();
    movie_ = new QMovie(file.get(), "gif", this);
    file.release()->setParent(movie_); // read by the movie as long as it plays
    kind_ = PictureKind::Gif;
    *image_ = toPageBitmap(first);
    connect(movie_, &QMovie::frameChanged, this, [this] {
        *image_ = toPageBitmap(movie_->currentImage());
        update();
    });
    movie_->start();
    update();
    return true;
}

void ImageControl::setGif(const GifPicture& gif)
{
    dropAnimation();
    if (gif.isNull()) {
        clear();
        return;
    }
    gifComposer_ = std::make_unique<GifComposer>(gif, qRgb(255, 255, 255));
    gifPlayback_ = GifPlayback(gifComposer_->frameCount(), gif.loopCount);
    kind_ = PictureKind::Gif;
    if (gif.isAnimated()) {
        gifTimer_ = new QTimer(this);
        gifTimer_->setSingleShot(true);
        connect(gifTimer_, &QTimer::timeout, this, [this] {
            if (gifPlayback_.advance())
                showGifFrame(gifPlayback_.frame());
        });
    }
    showGifFrame(0);
}

bool ImageControl::isPlaying() const
{
    return gifTimer_ && gifTimer_->isActive();
}

void ImageControl::showGifFrame(int index)
{
    // Letting go of the shown frame first spares the composer a copy.
    *image_ = QImage();
    *image_ = gifComposer_->frame(index);
    if (gifTimer_) {
        // Browsers slow down frames that ask for no delay at all; so do we.
        const int delayMs = gifComposer_->delayMs(index);
        gifTimer_->start(delayMs > 10 ? delayMs : 100);
    }
    update();
}

void ImageControl::clear()
{
    dropAnimation();
    *image_ = QImage();
    kind_ = PictureKind::Empty;
    update();
}

void ImageControl::dropAnimation()
{
    if (movie_) {
        movie_->stop();
        movie_->deleteLater();
        movie_ = nullptr;
    }
    if (gifTimer_) {
        gifTimer_->stop();
        gifTimer_->deleteLater();
        gifTimer_ = nullptr;
    }
    gifComposer_.reset();
}

void ImageControl::showPicture(QImage* picture)
{
    dropAnimation();
    image_ = picture ? picture : &own_;
    kind_ = image_->isNull() ? PictureKind::Empty : PictureKind::Bitmap;
    update();
}

void ImageControl::setStretch(bool on)
{
    stretch_ = on;
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (image_->isNull())
        return;
    QPainter painter(this);
    if (stretch_)
        painter.drawImage(rect(), *image_);
    else
        painter.drawImage(0, 0, *image_);
}

} // namespace platform
