// The Capture Box window: places and sizes a box over the image page and
// captures what it frames to the clipboard or to numbered bitmap files, one
// frame after another.
#pragma once

#include <QRect>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class UpDown;

class CaptureBox : public QWidget {
    Q_OBJECT
public:
    explicit CaptureBox(QWidget* parent = nullptr);

    QSpinBox* spleft = nullptr;
    QSpinBox* sptop = nullptr;
    QSpinBox* spwid = nullptr;
    QSpinBox* sphit = nullptr;
    QCheckBox* CheckBox1 = nullptr; // "X 2"
    QCheckBox* CheckBox2 = nullptr; // "X 10"
    QLineEdit* Edit1 = nullptr;     // series name
    QLineEdit* Edit4 = nullptr;     // the frame number the user types
    UpDown* UpDown1 = nullptr;
    QSpinBox* SpinEdit5 = nullptr;  // hidden: the number of the next file
    QLabel* Label1 = nullptr;       // ".bmp"
    QPushButton* BitBtn1 = nullptr; // "Capture to the clipboard"
    QPushButton* BitBtn3 = nullptr; // "Capture the area to disk"
    QPushButton* BitBtn2 = nullptr; // "Close"

    // The box with its one-pixel outline, in page pixels.
    QRect box() const { return box_; }

    void BitBtn1Click();
    void BitBtn3Click();
    void Edit4Change();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setStep(int step);
    void placeBox();
    // The spin edits take the size the box really has, and the page's pixels
    // inside the box come back.
    QImage capture();

    QRect box_{-1, -1, 202, 202};
};
