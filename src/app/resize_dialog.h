// The Resize dialog: a new width and height, with the starting size kept as
// the reference for the aspect ratio. Callers say whose size it starts from,
// and read the chosen size and halving after OK.
#pragma once

#include <QDialog>
#include <QSize>

class ImageBrowser;
class Page;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;
class TLabel3d;
class UpDown;

namespace platform {
class RadioGroup;
}

class ResizeDialog : public QDialog {
    Q_OBJECT
public:
    // The page and the image browser's picture are the sizes it starts from.
    ResizeDialog(const Page& page, ImageBrowser* const& imageBrowser, QWidget* parent = nullptr);

    // Whose size the fields take when the dialog is shown: none (they keep
    // what they hold), the page's, or the picture buffer's.
    enum class StartingSize { Kept, Page, PictureBuffer };
    void startFrom(StartingSize from);
    bool startsFromPage() const;

    QSize chosenSize() const;
    void offerSize(const QSize& size); // the fields before the dialog is shown
    bool bestQualityHalving() const;   // else halving for speed

    // Set by the resize command when it stretched the page; cleared at
    // creation and on every show.
    unsigned char resized = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void takeStartingSize();
    void settleOnPictureBuffer();
    void doubleSize();
    void halveSize();
    void adjustWidthToHeight();
    void adjustHeightToWidth();
    void sizeTyped(QLineEdit* box, QSpinBox* field);
    void setFields(int width, int height);
    void showFields();
    void setLocked(bool locked);

    const Page& page_;
    ImageBrowser* const& imageBrowser_;
    int ticks_ = 0;

    QSpinBox* widthField = nullptr;  // the new width
    QSpinBox* heightField = nullptr; // the new height
    QLineEdit* widthEdit = nullptr;  // the width as text
    QLineEdit* heightEdit = nullptr; // the height as text
    UpDown* widthUpDown = nullptr;
    UpDown* heightUpDown = nullptr;
    QLabel* referenceWidthLabel = nullptr; // the starting size, kept for the aspect ratio
    QLabel* referenceHeightLabel = nullptr;
    TLabel3d* widthLabel = nullptr;
    TLabel3d* heightLabel = nullptr;
    platform::RadioGroup* halvingChoice = nullptr; // 0 Best Quality, 1 Speed
    QCheckBox* fromPageCheck = nullptr;    // take the page's size when shown
    QCheckBox* fromPictureCheck = nullptr; // take the picture buffer's size when shown
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QToolButton* doubleButton = nullptr; // "X 2"
    QToolButton* halveButton = nullptr;  // "1 / 2"
    QPushButton* widthFromHeightButton = nullptr;
    QPushButton* heightFromWidthButton = nullptr;
    QTimer* settleTimer = nullptr;
};
