#include "platform/imagecontrol.h"

#include <QImageReader>
#include <QMovie>
#include <QPainter>

#include "platform/raster/bitmap.h"

namespace platform {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

ImageControl::~ImageControl() = default;

void ImageControl::setBitmap(const QImage& image)
{
    dropMovie();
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
    dropMovie();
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

void ImageControl::clear()
{
    dropMovie();
    image_ = QImage();
    kind_ = PictureKind::Empty;
    update();
}

void ImageControl::dropMovie()
{
    if (movie_) {
        movie_->stop();
        movie_->deleteLater();
        movie_ = nullptr;
    }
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
