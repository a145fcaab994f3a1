// What lies over the image browser's picture view: the dotted selection
// rectangle a drag draws to crop or zoom the picture (and, with "Crop to
// Clip", to copy the result), a picture pasted over the view inside that
// dotted frame, and the capture box controls' box. The picture view itself
// stays the window's: it is the program's picture buffer.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <functional>

class CaptureFrame;
class InformationDialog;
class PastePositioner;
class QCheckBox;
class QEvent;
class QMouseEvent;
class QWidget;
class SelectionFrame;
class SlideShow;
class ViewModeRow;

namespace platform {
class ImageControl;
}

class PictureOverlays : public QObject {
    Q_OBJECT
public:
    // What the overlays ask of the window they lie in.
    struct Window {
        std::function<QImage()> pictureBitmap; // the view's picture as a bitmap, a GIF drawn first
        std::function<void(const QImage&)> setPicture; // the view shows the picture at its size
    };

    // The selection and the paste lie on picture; the capture box on viewport,
    // the scroller's viewport. A click on picture pauses slideShow while it
    // plays; viewMode says whether a drag crops or zooms. A paste goes on in
    // the paste positioner.
    PictureOverlays(QWidget* parent, platform::ImageControl* picture, QWidget* viewport, SlideShow* slideShow,
                    const ViewModeRow* viewMode, InformationDialog* const& information,
                    PastePositioner* const& positioner, Window hooks);

    // The next selection's picture also goes on the clipboard.
    void cropNextToClipboard();
    // No selection is shown or being dragged.
    void clearSelection();

    QRect captureBoxArea() const;
    void placeCaptureBox(const QRect& area);
    void showCaptureBox(bool shown);

    // The clipboard's picture pasted over the view in its frame, for the paste positioner.
    void pasteIntoPicture();
    // The clipboard's picture handed to the paste positioner, without a frame.
    void pasteOntoImage();
    QImage pastedImage() const;
    void setPastedImage(const QImage& picture);
    QRect pasteArea() const;
    void placePaste(const QRect& area); // the paste and its dotted frame around it
    void hidePasteFrame();
    void endPaste(); // the paste and its frame go away

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::ImageControl* pictureBox;
    SlideShow* slideShow;
    const ViewModeRow* viewModeRow;
    InformationDialog* const& informationDialog_;
    PastePositioner* const& pastePositioner_;
    Window window;
    SelectionFrame* selectionFrame = nullptr; // the dotted selection rectangle
    platform::ImageControl* pastedPicture = nullptr; // a picture pasted over the view
    CaptureFrame* captureFrame = nullptr; // the capture box controls' box
    QCheckBox* pastingBox = nullptr; // hidden: a picture is pasted over the view
    QPoint dragStart_;
    bool cropToClipboard = false;
    bool boxDragging = false;

    void pictureMousePress(QMouseEvent* event);
    void pictureMouseMove(QMouseEvent* event);
    void pictureMouseRelease(QMouseEvent* event);
    void finishSelection();
};
