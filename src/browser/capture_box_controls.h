// The capture box controls of the image browser: a box over the browser's
// picture whose area goes to the clipboard or to numbered bitmap files, so a
// box moved over a large picture makes animation frames.
#pragma once

#include <QWidget>

#include "browser/capboxspins.h"

class ImageBrowser;
class InformationDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CaptureBoxControls : public QWidget, private CapboxSpins {
    Q_OBJECT
public:
    // Works on the picture in the browser's view.
    CaptureBoxControls(ImageBrowser* const& browser, InformationDialog* const& information, QWidget* parent = nullptr);

    void captureToClipboard();
    void captureToFile();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    ImageBrowser* const& imageBrowser_;
    InformationDialog* const& informationDialog_;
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
