// The print previewer: a copy of the image page on a white Letter or fax
// sheet, at full or half scale, moved and resized on it, prepared for faxing,
// copied to the clipboard and printed as one page. The page itself is never
// changed here.
#pragma once

#include <QWidget>
#include <memory>

#include "app/previewlayout.h"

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
    explicit PrintPreviewer(QWidget* parent = nullptr);
    ~PrintPreviewer() override;

    QFrame* Panel2 = nullptr;   // the button bar; every layout counts its height
    TLabel3d* Label3d1 = nullptr;
    QWidget* Shape1 = nullptr;  // the sheet outline
    platform::ImageControl* Image1 = nullptr; // the preview picture, stretched to its bounds
    QSpinBox* pwid = nullptr;   // hidden: the page picture at hand-over
    QSpinBox* phit = nullptr;
    QSpinBox* pgwid = nullptr;  // hidden: the sheet, upright
    QSpinBox* pghit = nullptr;
    QSpinBox* sizenum = nullptr; // pixels added to both sides of the picture
    QFrame* Panel1 = nullptr;    // the offsets
    QSpinBox* SpinEdit1 = nullptr; // "Top"
    QSpinBox* SpinEdit2 = nullptr; // "Left"
    QCheckBox* zoom = nullptr;      // hidden: ticked is full scale
    QCheckBox* landscape = nullptr; // hidden: the sheet turned
    QCheckBox* CheckBox1 = nullptr; // hidden: "Stretch"
    QCheckBox* stop = nullptr;      // hidden: ends the fax preparation
    QComboBox* ComboBox2 = nullptr; // the sheet choice
    QComboBox* ComboBox1 = nullptr; // "Fax Prep"
    QProgressBar* Gauge1 = nullptr;
    QPushButton* sbut = nullptr;    // "Stop"
    QPushButton* BitBtn1 = nullptr; // "Done"
    QPushButton* BitBtn2 = nullptr; // "Cancel"
    QPushButton* BitBtn3 = nullptr; // "Print Setup"
    QPushButton* BitBtn4 = nullptr; // "Print"
    QPushButton* BitBtn5 = nullptr; // "Normal"
    QToolButton* SpeedButton1 = nullptr; // "Copy image to clipboard"
    QToolButton* SpeedButton2 = nullptr; // help
    QToolButton* SpeedButton3 = nullptr; // "WYSIWYG and half"
    QToolButton* SpeedButton4 = nullptr; // "Stretch and Normal"

    // The main window's hand-over: the page is copied, fitted, and the window shown.
    void handOver(const QImage& page);

    void zoomit();      // picture placement
    void sheetLayout(); // the sheet outline and the window's size
    void dither(int style);
    void ComboBox1Select(int index); // the fax preparation
    void ComboBox2Change();
    void SpeedButton1Click(); // copy
    void SpeedButton3Click();
    void SpeedButton4Click();
    void BitBtn3Click(); // printer set-up
    void BitBtn4Click(); // print
    bool faxRunning() const { return faxRunning_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBar();
    void formShow();
    void resizePicture();
    void stretchChanged();
    void fillWindow();
    void fitSheet();
    void lockForFax(bool locked);
    preview::Placement placement() const;
    QPrinter* printer();

    QScrollArea* sheetView_ = nullptr; // the sheet under the bar
    QWidget* sheet_ = nullptr;         // holds the outline and the picture
    std::unique_ptr<QPrinter> printer_;
    bool paperChosen_ = false;  // the user picked the paper in the set-up
    bool faxRunning_ = false;
    bool closeAfterFax_ = false;
};
