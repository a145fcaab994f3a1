// The second row of the image browser's tool bar: which view shows the
// picture, whether a drag crops or zooms it, the scale JPEGs are decoded at,
// and the commands on many files at once.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QToolButton;

// Preview: the web view with the picture's page; CropZoom: the picture view.
enum class ViewMode { Preview, CropZoom };

class ViewModeRow : public QWidget {
    Q_OBJECT
public:
    explicit ViewModeRow(QWidget* parent);

    ViewMode mode() const;
    // Ticks the mode's button; the window hears of it when the mode changes.
    void setMode(ViewMode mode);
    // Ticks the mode's button without telling the window.
    void markMode(ViewMode mode);

    bool cropping() const; // "Crop "
    void setCropping(bool on);
    bool zooming() const; // "Zoom"
    void setZooming(bool on);

    // The index of the JPEG decode scale (0 is 1:1, 1 is 1:2, 2 is 1:4, 3 is 1:8).
    int decodeScale() const;
    void setDecodeScale(int index);
    // The scale box is offered only where a JPEG can be drawn at it.
    void offerDecodeScale(bool offered);
    void showDecodeScale(bool shown);
    void enableDecodeScale();

signals:
    void previewModeChosen();
    void cropZoomModeChosen();
    void croppingToggled();
    void zoomingToggled();
    void decodeScaleChosen();
    void thumbnailsAsked();
    void slidesAsked();
    void pageListAsked();

private:
    QRadioButton* previewModeButton = nullptr; // "Preview Mode": the web view
    QRadioButton* cropZoomModeButton = nullptr; // "Crop and Zoom Box": the picture view
    QCheckBox* cropBox = nullptr; // "Crop "
    QCheckBox* zoomBox = nullptr; // "Zoom"
    QComboBox* scaleBox = nullptr;
    QToolButton* thumbnailsButton = nullptr;
    QToolButton* slidesButton = nullptr; // "View marked files as a Slide Show"
    QToolButton* pageListButton = nullptr;
};
