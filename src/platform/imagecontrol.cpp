#include "platform/imagecontrol.h"

#include <QMovie>
#include <QPainter>

namespace platform {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

ImageControl::~ImageControl() = default;

void ImageControl::setBitmap(const QImage& image)
{
    dropMovie();
    image_ = image.format() == QImage::Format_RGB32 ? image
                                                    : image.convertToFormat(QImage::Format_RGB32);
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
    image_ = movie_->currentImage().convertToFormat(QImage::Format_RGB32);
    connect(movie_, &QMovie::frameChanged, this, [this] {
        image_ = movie_->currentImage().convertToFormat(QImage::Format_RGB32);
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
