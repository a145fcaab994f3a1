// The Preview window: one picture stretched over the whole window, above the
// program's other windows. The Animation Manager plays its frames here, and
// closing or clicking the window stops that preview.
#pragma once

#include <QWidget>

class AnimationManager;
class QImage;

namespace platform {
class ImageControl;
struct GifPicture;
}

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    // The Animation Manager is told when the window stops its preview.
    explicit PreviewWindow(AnimationManager* const& manager, QWidget* parent = nullptr);

    // The windows that show pictures here put them in and read them back.
    void showPicture(const QImage& picture);
    void showGif(const platform::GifPicture& gif);
    void clearPicture();
    const QImage& picture() const;

    // Shows the picture at this size (the window's client area).
    void setClientSize(int width, int height);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stopPreviewAndClose();

    AnimationManager* const& animationManager_;
    platform::ImageControl* pictureView = nullptr;
};
