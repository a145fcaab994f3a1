// The first row of the image browser's tool bar: the picture commands, then
// the buttons that open the animation windows, the Preferences and the folders.
#pragma once

#include <QWidget>

class QToolButton;

class PictureToolRow : public QWidget {
    Q_OBJECT
public:
    explicit PictureToolRow(QWidget* parent);

    // "Load" hands a picture to the image page only while there is one to hand.
    void enableLoad(bool enabled);
    bool canLoad() const;

signals:
    void loadAsked();
    void saveAsked();
    void resizeAsked();
    void copyAsked();
    void pasteAsked();
    void captureAsked();
    void zoomCropAsked();
    void cropToClipAsked();
    void zoomCursorAsked();
    void clipAreaToggled(bool down);
    void previewToggled(bool down);
    void prepareAsked();
    void reloadAsked();
    void animateAsked();
    void fileListAsked(); // the Animation Manager
    void preferencesAsked();
    void foldersAsked();

private:
    QToolButton* loadIntoPaintButton = nullptr;
    QToolButton* saveButton = nullptr; // "Save Image to disk"
    QToolButton* resizeButton = nullptr;
    QToolButton* copyButton = nullptr;
    QToolButton* pasteButton = nullptr;
    QToolButton* captureButton = nullptr; // "Capture an area of the current image"
    QToolButton* zoomCropButton = nullptr;
    QToolButton* cropToClipButton = nullptr; // "Capture and crop an area of an image"
    QToolButton* zoomCursorButton = nullptr; // "Zoom and crop cursor"
    QToolButton* clipAreaButton = nullptr; // "Clip an area of an image "
    QToolButton* previewButton = nullptr; // "Preview Images in Browser Style Window"
    QToolButton* prepareButton = nullptr; // "Prepare Image for Paint Area"
    QToolButton* reloadImageButton = nullptr;
    QToolButton* animateButton = nullptr;
    QToolButton* animationManagerButton = nullptr;
    QToolButton* preferencesButton = nullptr;
    QToolButton* foldersButton = nullptr; // "Web Style Folders and thumbnails."
};
