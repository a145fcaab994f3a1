// The options window of the polygon-area operations: what to do with the
// area a special capture just cut.
#pragma once

#include <QDialog>

class ColorTintWindow;
class ImageBrowser;
class MainFrame;
class MorfShapesWindow;
class PageArea;
class PaintTools;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class ToolsWindow;

// The windows the options open or read, each by its slot in the window
// table: the slots are filled only after the options window is made.
struct PolygonOptionsReach {
    ToolsWindow* const& toolsWindow;
    MorfShapesWindow* const& morfShapesWindow;
    ColorTintWindow* const& colorTint;
    ImageBrowser* const& imageBrowser;
};

class PolygonOptionsWindow : public QDialog {
    Q_OBJECT
public:
    PolygonOptionsWindow(PaintTools& tools, MainFrame& frame, PageArea& page, const PolygonOptionsReach& reach,
                         QWidget* parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int item);

    void applyOption();
    void cancelOptions();
    void showOptions();
    // The steps row shows only for the options that take steps.
    void showStepsForOption();
    void loadBrowserFileAsClip();

protected:
    void showEvent(QShowEvent* event) override;

private:
    PaintTools& tools_;
    MainFrame& frame_;
    PageArea& pageArea_;
    const PolygonOptionsReach reach_;
    QLabel* morfNoteLabel = nullptr;
    QFrame* optionsPanel = nullptr;
    QGroupBox* optionsGroup = nullptr;
    QButtonGroup* radioItems = nullptr;
    QFrame* stepsPanel = nullptr;
    QSpinBox* stepsSpin = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* pasteClipToFileButton = nullptr;
    QPushButton* clipFromBrowserButton = nullptr; // hidden: the browser's selected file into the clip
};
