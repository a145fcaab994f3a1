// The capture box controls of the image browser: a box over the browser's
// picture whose area goes to the clipboard or to numbered bitmap files, so a
// box moved over a large picture makes animation frames.
#pragma once

#include <QWidget>

#include "browser/capboxspins.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CaptureBoxControls : public QWidget, public CapboxSpins {
    Q_OBJECT
public:
    explicit CaptureBoxControls(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;     // series name
    QSpinBox* SpinEdit5 = nullptr;  // the number of the next frame file
    QLabel* Label1 = nullptr;       // ".BMP"
    QPushButton* BitBtn1 = nullptr; // "Clipboard"
    QPushButton* BitBtn2 = nullptr; // "Disk"
    QPushButton* BitBtn3 = nullptr; // "Close"

    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeWindow();
    void placeBox();
    // The picture under the box; null when the box has no area.
    QImage capture() const;
};
