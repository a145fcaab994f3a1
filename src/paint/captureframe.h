// The outline of a capture box: a see-through rectangle whose one-pixel rim
// inverts what lies under it, so it shows on any picture and is never drawn
// into one. Mouse events pass through it to the picture.
#pragma once

#include <QWidget>

class CaptureFrame : public QWidget {
    Q_OBJECT
public:
    // rimWidth pixels of the frame are drawn on each side.
    explicit CaptureFrame(QWidget* parent, int rimWidth = 1);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rimWidth_;
};
