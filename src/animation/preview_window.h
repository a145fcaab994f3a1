// The Preview window: one picture stretched over the whole window, above the
// program's other windows. The Animation Manager plays its frames here, and
// closing or clicking the window stops that preview.
#pragma once

#include <QWidget>

namespace platform {
class ImageControl;
}

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(QWidget* parent = nullptr);

    platform::ImageControl* pictureView = nullptr; // read and written by the windows that show pictures here

    // Shows the picture at this size (the window's client area).
    void setClientSize(int width, int height);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stopPreviewAndClose();
};
