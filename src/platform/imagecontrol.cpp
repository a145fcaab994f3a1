#include "platform/imagecontrol.h"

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
    auto* movie = new QMovie(path, "gif", this);
    if (!movie->isValid() || !movie->jumpToFrame(0)) {
        delete movie;
        return false;
    }
    dropMovie();
    movie_ = movie;
    kind_ = PictureKind::Gif;
    image_ = toPageBitmap(movie_->currentImage());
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

void ImageControl::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

} // namespace platform
