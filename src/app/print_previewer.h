// The print previewer: a copy of the image page on a white Letter or fax
// sheet, at full or half scale, moved and resized on it, prepared for faxing,
// copied to the clipboard and printed as one page. The page itself is never
// changed here.
#pragma once

#include <QWidget>
#include <memory>

#include "app/previewlayout.h"

class MainFrame;
class QCheckBox;
class QComboBox;
class QFrame;
class QImage;
class QPrinter;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class TLabel3d;

namespace platform {
class ImageControl;
}

class PrintPreviewer : public QWidget {
    Q_OBJECT
public:
    // Its help button brings the main window back to the front.
    explicit PrintPreviewer(MainFrame& frame, QWidget* parent = nullptr);
    ~PrintPreviewer() override;

    // The main window's hand-over: the page is copied, fitted, and the window shown.
    void handOver(const QImage& page);

    void positionPicture();
    void sheetLayout(); // the sheet outline and the window's size
    void dither(int style);
    void prepareForFax(int index);
    void chooseSheet();
    void copyToClipboard();
    void toggleFullScale();
    void toggleStretch();
    void setUpPrinter();
    void printSheet();
    bool faxRunning() const { return faxRunning_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBar();
    void refreshSheet();
    void resizePicture();
    void stretchChanged();
    void fillWindow();
    void fitSheet();
    void lockForFax(bool locked);
    preview::Placement placement() const;
    QPrinter* printer();

    MainFrame& frame_;
    QFrame* buttonBar = nullptr; // every layout counts its height
    TLabel3d* titleLabel = nullptr;
    QWidget* sheetOutline = nullptr;
    platform::ImageControl* previewImage = nullptr; // stretched to its bounds
    QSpinBox* pageWidth = nullptr;   // hidden: the page picture at hand-over
    QSpinBox* pageHeight = nullptr;
    QSpinBox* sheetWidth = nullptr;  // hidden: the sheet, upright
    QSpinBox* sheetHeight = nullptr;
    QSpinBox* resizeSpin = nullptr;  // pixels added to both sides of the picture
    QFrame* offsetsPanel = nullptr;
    QSpinBox* topOffset = nullptr;
    QSpinBox* leftOffset = nullptr;
    QCheckBox* fullScaleCheck = nullptr; // hidden
    QCheckBox* landscapeCheck = nullptr; // hidden: the sheet turned
    QCheckBox* stretchCheck = nullptr;   // hidden
    QCheckBox* stopFaxCheck = nullptr;   // hidden: ends the fax preparation
    QComboBox* sheetChoice = nullptr;
    QComboBox* faxPrepChoice = nullptr;
    QProgressBar* faxProgress = nullptr;
    QPushButton* stopButton = nullptr; // stops the fax preparation
    QPushButton* doneButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* printSetupButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* normalSizeButton = nullptr; // takes back what resizeSpin added
    QToolButton* copyButton = nullptr;
    QToolButton* helpButton = nullptr;
    QToolButton* fullScaleButton = nullptr; // "WYSIWYG and half"
    QToolButton* stretchButton = nullptr;   // "Stretch and Normal"

    QScrollArea* sheetView_ = nullptr; // the sheet under the bar
    QWidget* sheet_ = nullptr;         // holds the outline and the picture
    std::unique_ptr<QPrinter> printer_;
    bool paperChosen_ = false;  // the user picked the paper in the set-up
    bool faxRunning_ = false;
    bool closeAfterFax_ = false;
};
