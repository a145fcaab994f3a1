// The Animation Transfer tab: a copy of the page saved as numbered frames by
// button or by drag and drop, or given back to the page.
#pragma once

#include <QWidget>

class JpegQualityDialog;
class AnimationManager;
class FrameCreator;
class ImageDragSource;
class ImageDropSite;
class ImagePage;
class InformationDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

class TransferTab : public QWidget {
    Q_OBJECT
public:
    // The copy goes to the frame creator; the Animation Manager shows, and
    // follows the folder of a frame saved by button.
    TransferTab(ImagePage& page, InformationDialog* const& information, AnimationManager* const& manager,
                FrameCreator* const& creator, JpegQualityDialog* const& jpegQuality, QWidget* parent = nullptr);

signals:
    // The copy went back into the page, which the Paint tab shows.
    void paintTabRequested();

private:
    void takePageCopy();
    void sendCopyToFrameCreator();
    void loadCopyBack();
    void takeTypedFrameNumber();
    void saveCopyAsFrame();
    void saveDroppedFrame(const QImage& image);
    void loadDroppedImage(const QImage& image);
    // false when the user kept the page (Cancel, or the save did not happen)
    bool replacePage(const QImage& image);
    // The next numbered frame written from source; false on Cancel or a failed
    // write. The button's save moves the Animation Manager to the frame's folder.
    bool saveFrame(const QImage& source, bool managerFollows);

    ImagePage& page_;
    InformationDialog* const& informationDialog_;
    AnimationManager* const& animationManager_;
    FrameCreator* const& frameCreator_;
    JpegQualityDialog* const& jpegQualityDialog_;
    ImageDragSource* pageCopy = nullptr; // dragged from here
    QToolButton* getFromPaintButton = nullptr;
    QToolButton* loadBackButton = nullptr;
    QToolButton* sendToCreationButton = nullptr;
    QToolButton* saveFrameButton = nullptr;
    QToolButton* previewButton = nullptr;
    QToolButton* savePanelButton = nullptr;
    QFrame* savePanel = nullptr;
    ImageDropSite* saveDropSite = nullptr; // shows the last saved frame
    ImageDropSite* loadBackDropSite = nullptr;
    QLineEdit* seriesNameEdit = nullptr;
    QLineEdit* frameNumberEdit = nullptr; // as typed
    QSpinBox* frameNumberSpin = nullptr; // hidden: the number taken
    QLabel* savedWidthLabel = nullptr;
    QLabel* savedHeightLabel = nullptr;
};
