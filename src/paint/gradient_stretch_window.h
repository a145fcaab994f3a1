// The gradient colour stretch window: the stretch between the Tools window's
// colours, the range markers that cut the gradient list from it, and its length.
#pragma once

#include <QWidget>

class MainFrame;
class PaintTools;
class QImage;
class QLabel;
class SelectionSlider;
namespace platform {
class ImageControl;
}

class GradientStretchWindow : public QWidget {
    Q_OBJECT
public:
    GradientStretchWindow(PaintTools& tools, MainFrame& frame, QWidget* parent = nullptr);

    int selStart = 0, selEnd = 0; // the slider's selection, following the markers
    int stretchlength = 20;

    void drawStretch();
    const QImage& stretch() const;
    // The Tools window's gradient colour list, cut from the stretch between
    // the markers.
    void updateGradientList();
    // A left click takes the pen colour and moves the start marker to it, a
    // right click the brush colour and the end marker.
    void pickFromStretch(Qt::MouseButton button, int x, int y);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PaintTools& tools_;
    MainFrame& frame_;
    platform::ImageControl* stretchPicture = nullptr;
    QLabel* startMarker = nullptr;                  // "L", start of the list's range
    QLabel* endMarker = nullptr;                    // "R", its end
    SelectionSlider* stretchLengthSlider = nullptr; // showing the markers' span
};
