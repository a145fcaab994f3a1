// The "Image Fader and Transitioner": fades the page into a colour or into a
// second picture, strongest at one corner, and on OK puts the result into the
// page.
#pragma once

#include <QWidget>

#include "platform/raster/tcolor.h"

class QCheckBox;
class QColorDialog;
class QFrame;
class QLabel;
class QProgressBar;
class QSlider;
class QTextEdit;
class QToolButton;

namespace platform {
class ImageControl;
}

class ImageFader : public QWidget {
    Q_OBJECT
public:
    explicit ImageFader(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr; // the caption line
    platform::ImageControl* Image1 = nullptr; // the fade target and, after a fade, the result
    QFrame* Shape1 = nullptr; // fade colour swatch beside the picture
    QFrame* Shape4 = nullptr; // fade colour frame around the picture
    QSlider* TrackBar1 = nullptr; // area
    QSlider* TrackBar2 = nullptr; // strength
    QCheckBox* chktransparent = nullptr;
    QCheckBox* chkstretch = nullptr;
    QProgressBar* bg1 = nullptr;
    QFrame* Panel3 = nullptr; // help
    QTextEdit* Memo1 = nullptr;
    platform::ImageControl* Image4 = nullptr;
    QToolButton* BitBtn1 = nullptr; // the help panel's "OK"
    QToolButton* SpeedButton1 = nullptr; // "Choose fade color"
    QToolButton* SpeedButton2 = nullptr; // help
    QToolButton* SpeedButton3 = nullptr; // "Alternate fade"
    QToolButton* SpeedButton4 = nullptr; // "Fade image "
    QToolButton* SpeedButton5 = nullptr; // "Load image"
    QToolButton* SpeedButton6 = nullptr; // "New page"
    QToolButton* SpeedButton7 = nullptr; // "capture to clipboard"
    QToolButton* SpeedButton8 = nullptr; // "Save to disk"
    QToolButton* BitBtn2 = nullptr; // "=>>"
    QToolButton* BitBtn3 = nullptr; // "OK"
    QToolButton* BitBtn4 = nullptr; // "Cancel"
    QColorDialog* ColorDialog1 = nullptr;

    platform::TColor fadeColour() const { return fadecolour_; }
    void setFadeColour(platform::TColor colour);
    bool fadesToColour() const { return fadetocolor; }

    void dosoften(int Strength, bool Alternate);
    void opit();
    void SpeedButton1Click();
    void newPage();
    void BitBtn2Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void BitBtn3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildHelpPanel();
    bool fadetocolor = true;
    platform::TColor fadecolour_ = platform::colors::white;
};
