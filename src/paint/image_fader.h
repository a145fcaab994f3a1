// The "Image Fader and Transitioner": fades the page into a colour or into a
// second picture, strongest at one corner, and on OK puts the result into the
// page.
#pragma once

#include <QWidget>

#include "platform/raster/tcolor.h"

class ImagePage;
class JpegQualityDialog;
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
    // The JPEG quality comes from the quality window of its slot in the
    // window table, filled only after this window is made.
    ImageFader(ImagePage& page, JpegQualityDialog* const& jpegQualityDialogSlot, QWidget* parent = nullptr);

    platform::TColor fadeColour() const { return fadecolour_; }
    void setFadeColour(platform::TColor colour);
    bool fadesToColour() const { return fadetocolor; }

    void fadePage(int Strength, bool Alternate);
    void loadTargetPicture();
    void chooseFadeColour();
    void newPage();
    void grabPage();
    void copyToClipboard();
    void saveToDisk();
    void putIntoPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildHelpPanel();

    ImagePage& page_;
    JpegQualityDialog* const& jpegQualityDialog_;
    bool fadetocolor = true;
    platform::TColor fadecolour_ = platform::colors::white;

    QLabel* introLabel = nullptr;
    platform::ImageControl* targetPicture = nullptr; // the fade target and, after a fade, the result
    QFrame* fadeColourSwatch = nullptr;              // beside the picture
    QFrame* fadeColourFrame = nullptr;               // around the picture
    QSlider* areaSlider = nullptr;
    QSlider* strengthSlider = nullptr;
    QCheckBox* whiteTransparentCheck = nullptr;
    QCheckBox* stretchToPageCheck = nullptr;
    QProgressBar* fadeProgress = nullptr;
    QFrame* helpPanel = nullptr;
    QTextEdit* helpText = nullptr;
    platform::ImageControl* samplePicture = nullptr;
    QToolButton* helpOkButton = nullptr;
    QToolButton* chooseFadeColourButton = nullptr;
    QToolButton* helpButton = nullptr;
    QToolButton* alternateFadeButton = nullptr;
    QToolButton* fadeButton = nullptr;
    QToolButton* loadImageButton = nullptr;
    QToolButton* newPageButton = nullptr;
    QToolButton* copyToClipboardButton = nullptr; // "capture to clipboard"
    QToolButton* saveToDiskButton = nullptr;
    QToolButton* grabPageButton = nullptr; // "=>>"
    QToolButton* okButton = nullptr;
    QToolButton* cancelButton = nullptr;
    QColorDialog* colourDialog = nullptr;
};
