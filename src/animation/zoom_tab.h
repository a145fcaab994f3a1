// The Zoom tab: an enlarged view of the page around a chosen centre, and a
// capture box over the view whose content is saved as numbered frames while
// a camera run moves the box and zooms the view.
#pragma once

#include <QWidget>

class CaptureBox;
class FolderChooser;
class ImagePage;
class InformationDialog;
class PaintTools;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QToolButton;
class ScriptWriter;
class TZoomImage;

class ZoomTab : public QWidget {
    Q_OBJECT
public:
    // The typed corners go to the Capture Box window; the camera's frames go
    // to a folder the folder chooser names; a button opens the Script Writer.
    ZoomTab(ImagePage& page, PaintTools& tools, CaptureBox* const& capture, FolderChooser* const& folders,
            InformationDialog* const& information, ScriptWriter* const& writer, QWidget* parent = nullptr);

    // The tab became the current one: the view shows the page.
    void showView();
    bool isViewing() const { return viewing; }
    // Leaves the view for the Paint tab, as "Off" does.
    void leaveView();
    void hideViewPanel();
    void unsetViewCursor();
    void setOnButtonEnabled(bool enabled);

    // The page was refitted: the view takes its place and centres on it,
    // then takes the zoom.
    void fitToPage();
    void applyZoomValue();
    // A new page: the view is left before the page is made...
    void closeForNewPage();
    // ... and shown again at 100 once it is.
    void resetForNewPage();

signals:
    void paintTabRequested();
    // The step of the tab's boxes, which the mover boxes share.
    void stepChanged(int step);

private:
    void buildCaptureTools();
    void applyStep();
    void setToolCode(int code);
    void loadView();
    void zoomToSpinValue();
    void takeTopLeftCorner();
    void takeBottomRightCorner();

    void layBoxEdges(); // around the box's inside
    void fitViewArea(); // the scrolled area holds the view and its margin
    void moveBox(int dx, int dy);
    void takeTypedWidth();
    void takeTypedHeight();
    void showCaptureTools();
    void hideCaptureTools();
    void chooseFramesFolder();
    // The next frame's full name; the number moves on only once it is written.
    QString nextFrameName() const;
    // The box's content as the next frame; false (with a message naming the
    // file) when it could not be written.
    bool snapFrame();
    void stopCamera();
    void runCamera(bool capture);

    ImagePage& page_;
    PaintTools& tools_;
    CaptureBox* const& captureBox_;
    FolderChooser* const& folderChooser_;
    InformationDialog* const& informationDialog_;
    ScriptWriter* const& scriptWriter_;
    bool viewing = false;    // the view is active
    bool viewLoaded = false; // the view already holds the page

    // The view keeps the page's size and scrolls where the tab is smaller.
    QScrollArea* viewPanel = nullptr;
    QWidget* viewArea = nullptr; // what the panel scrolls: the view and the box's edges
    TZoomImage* zoomView = nullptr;
    QSpinBox* zoomSpin = nullptr;
    QSpinBox* centreXSpin = nullptr;
    QSpinBox* centreYSpin = nullptr;
    QSpinBox* stepSpin = nullptr;
    QSpinBox* captureBoxLeftSpin = nullptr;
    QSpinBox* captureBoxTopSpin = nullptr;
    QToolButton* zoomOnButton = nullptr;
    QToolButton* zoomOffButton = nullptr;
    QToolButton* topLeftButton = nullptr;
    QToolButton* bottomRightButton = nullptr;

    QToolButton* captureToolsButton = nullptr;
    QWidget* captureTools = nullptr; // sizes, naming and camera
    QToolButton* hideToolsButton = nullptr;
    // The box's four edges, hidden until the tools are shown.
    QToolButton* captureBoxLeftEdge = nullptr;
    QToolButton* captureBoxTopEdge = nullptr;
    QToolButton* captureBoxRightEdge = nullptr;
    QToolButton* captureBoxBottomEdge = nullptr;
    QSpinBox* captureBoxWidthSpin = nullptr;
    QSpinBox* captureBoxHeightSpin = nullptr;
    QLineEdit* captureBoxWidthEdit = nullptr;  // as typed
    QLineEdit* captureBoxHeightEdit = nullptr;
    QToolButton* smallSizeButton = nullptr;
    QToolButton* largeSizeButton = nullptr;
    QToolButton* fullSizeButton = nullptr;
    QToolButton* browseFolderButton = nullptr;
    QLabel* captureFolderLabel = nullptr;
    QLineEdit* captureSeriesEdit = nullptr;
    QSpinBox* captureNumberSpin = nullptr; // the next frame's
    QToolButton* rehearseButton = nullptr;
    QToolButton* goButton = nullptr;
    QToolButton* stopButton = nullptr;
    QComboBox* moveDirectionBox = nullptr;
    QComboBox* zoomDirectionBox = nullptr;
    QCheckBox* moveCheck = nullptr;
    QCheckBox* zoomCheck = nullptr;
    QLineEdit* moveStepEdit = nullptr;
    QLineEdit* zoomStepEdit = nullptr;
    QLineEdit* runFramesEdit = nullptr;
    QToolButton* scriptWriterButton = nullptr;
    bool stopped = false; // STOP was pressed during a camera run
};
