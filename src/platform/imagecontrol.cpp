#include "platform/imagecontrol.h"

#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QTimer>

#include "platform/codecs/gifpicture.h"

#include "platform/raster/bitmap.h"

namespace platform {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

ImageControl::~ImageControl() = default;

void ImageControl::setBitmap(const QImage& image)
{
    dropAnimation();
    image_ = toPageBitmap(image);
    kind_ = image_.isNull() ? PictureKind::Empty : PictureKind::Bitmap;
    update();
}

bool ImageControl::loadGif(const QString& path)
{
    // The movie shows whatever it can of a damaged file; only a file whose
    // first frame decodes is taken.
    QImageReader reader(path, "gif");
    const QImage first = reader.read();
    if (first.isNull())
        return false;
    dropAnimation();
    movie_ = new QMovie(path, "gif", this);
    kind_ = PictureKind::Gif;
    image_ = toPageBitmap(first);
    connect(movie_, &QMovie::frameChanged, this, [this] {
        image_ = toPageBitmap(movie_->currentImage());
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
    for (const GifFrame& frame : gif.frames) {
        QImage onWhite(gif.size, QImage::Format_RGB32);
        onWhite.fill(Qt::white);
        QPainter(&onWhite).drawImage(0, 0, frame.image);
        gifFrames_.append(onWhite);
        // Browsers slow down frames that ask for no delay at all; so do we.
        gifDelaysMs_.append(frame.delayMs > 10 ? frame.delayMs : 100);
    }
    kind_ = PictureKind::Gif;
    showGifFrame(0);
    if (gifFrames_.size() > 1) {
        gifTimer_ = new QTimer(this);
        gifTimer_->setSingleShot(true);
        connect(gifTimer_, &QTimer::timeout, this, [this] {
            showGifFrame((gifFrame_ + 1) % int(gifFrames_.size()));
        });
        gifTimer_->start(gifDelaysMs_.first());
    }
}

void ImageControl::showGifFrame(int index)
{
    gifFrame_ = index;
    image_ = gifFrames_.at(index);
    if (gifTimer_)
        gifTimer_->start(gifDelaysMs_.at(index));
    update();
}

void ImageControl::clear()
{
    dropAnimation();
    image_ = QImage();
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
    gifFrames_.clear();
    gifDelaysMs_.clear();
}

void ImageControl::setStretch(bool on)
{
    stretch_ = on;
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter painter(this);
    if (stretch_)
        painter.drawImage(rect(), image_);
    else
        painter.drawImage(0, 0, image_);
}

} // namespace platform
