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

class CaptureBoxControls : public QWidget, private CapboxSpins {
    Q_OBJECT
public:
    explicit CaptureBoxControls(QWidget* parent = nullptr);

    void captureToClipboard();
    void captureToFile();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLineEdit* prefixEdit = nullptr;      // the series name the frame files start with
    QSpinBox* frameNumberSpin = nullptr;  // the number of the next frame file
    QLabel* extensionLabel = nullptr;     // ".BMP"
    QPushButton* clipboardButton = nullptr;
    QPushButton* diskButton = nullptr;
    QPushButton* closeButton = nullptr;

    void placeWindow();
    void placeBox();
    // The picture under the box; null when the box has no area.
    QImage capture() const;
};
