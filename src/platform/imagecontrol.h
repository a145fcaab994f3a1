// An image control: a widget that holds one picture and paints it at its
// top-left corner. Most windows keep their pictures in such controls and read
// or replace the bitmap directly.
#pragma once

#include "platform/codecs/gifplayback.h"

#include <QImage>
#include <QWidget>
#include <memory>

class QMovie;
class QTimer;

namespace platform {

struct GifPicture;
class GifComposer;

class ImageControl : public QWidget {
    Q_OBJECT
public:
    // What the control holds: nothing, a bitmap, or an animated GIF that plays.
    enum class PictureKind { Empty, Bitmap, Gif };

    explicit ImageControl(QWidget* parent = nullptr);
    ~ImageControl() override;

    PictureKind pictureKind() const { return kind_; }

    // Always 32-bit (Format_RGB32) while a bitmap is held; for a GIF, its
    // current frame.
    const QImage& bitmap() const { return *image_; }
    // Mutable access for drawing in place; call update() afterwards.
    QImage& bitmap() { return *image_; }
    void setBitmap(const QImage& image);
    // Shows a picture held elsewhere (a document's) in place of one of its
    // own: bitmap() then reads and draws on that picture, which must outlive
    // the control or be handed back with nullptr. Only bitmaps are held so.
    void showPicture(QImage* picture);

    // Loads a GIF file and plays it; false (and nothing changed) when the
    // file cannot be read as a GIF.
    bool loadGif(const QString& path);
    // Takes a GIF read by the program's own reader and plays it as often as
    // its loop count says, composing each frame as it comes; a GIF with no
    // frame clears the control.
    void setGif(const GifPicture& gif);
    // Whether a GIF taken by setGif is still moving.
    bool isPlaying() const;

    void clear();

    // Stretched, the picture fills the whole control instead of sitting at
    // its top-left corner in its own size.
    bool stretch() const { return stretch_; }
    void setStretch(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void dropAnimation();
    void showGifFrame(int index);

    QImage own_;
    QImage* image_ = &own_;
    QMovie* movie_ = nullptr;
    QTimer* gifTimer_ = nullptr;
    std::unique_ptr<GifComposer> gifComposer_; // on white, in the page format
    GifPlayback gifPlayback_;
    PictureKind kind_ = PictureKind::Empty;
    bool stretch_ = false;
};

} // namespace platform
