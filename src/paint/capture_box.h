// The Capture Box window: places and sizes a box over the image page and
// captures what it frames to the clipboard or to numbered bitmap files, one
// frame after another.
#pragma once

#include <QRect>
#include <QWidget>

class PageArea;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class UpDown;

class CaptureBox : public QWidget {
    Q_OBJECT
public:
    explicit CaptureBox(PageArea& page, QWidget* parent = nullptr);

    // The box with its one-pixel outline, in page pixels.
    QRect box() const { return box_; }
    void setTopLeft(int left, int top);
    // The box reaches to (right, bottom), that pixel inside it.
    void setBottomRight(int right, int bottom);

    void captureToClipboard();
    void captureToDisk();
    // A typed frame number becomes the number of the next file, kept within
    // what the up-down can reach.
    void takeFrameNumber();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setStep(int step);
    void placeBox();
    // The spin edits take the size the box really has, and the page's pixels
    // inside the box come back.
    QImage capture();

    PageArea& pageArea_;
    QRect box_{-1, -1, 202, 202};

    QSpinBox* leftSpin = nullptr;
    QSpinBox* topSpin = nullptr;
    QSpinBox* widthSpin = nullptr;
    QSpinBox* heightSpin = nullptr;
    QCheckBox* stepBy2Check = nullptr;
    QCheckBox* stepBy10Check = nullptr;
    QLineEdit* fileNamePrefixEdit = nullptr;
    QLineEdit* frameNumberEdit = nullptr; // the frame number the user types
    UpDown* frameNumberUpDown = nullptr;
    QSpinBox* nextFileNumberSpin = nullptr; // hidden
    QLabel* extensionLabel = nullptr;
    QPushButton* captureToClipboardButton = nullptr;
    QPushButton* captureToDiskButton = nullptr;
    QPushButton* closeButton = nullptr;
};
