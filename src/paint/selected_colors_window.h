// The "Selected Colors" window: the colour map of a picture, its count, a pen
// or brush colour picked from it, and a palette strip made from it.
#pragma once

#include <QWidget>

class MainFrame;
class PageArea;
class PaintTools;
class QFrame;
class QImage;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace platform {
class ImageControl;
}

class SelectedColorsWindow : public QWidget {
    Q_OBJECT
public:
    SelectedColorsWindow(PaintTools& tools, MainFrame& frame, PageArea& page, QWidget* parent = nullptr);

    // The map redrawn from its own colours and counted.
    void countColors();
    void setMap(const QImage& map);
    // Shows the count of the map as it stands and the window.
    void showCount(int count);
    void createPalette();
    void copyMap();
    void saveMap();
    void openMap();
    void clearAndClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PaintTools& tools_;
    MainFrame& frame_;
    PageArea& pageArea_; // its progress bar
    QRgb mapColorAt(QPoint p) const;
    void showSwatch(QRgb colour);

    platform::ImageControl* colorMap = nullptr;
    QSpinBox* colorCountSpin = nullptr;
    QFrame* hoverSwatch = nullptr; // the colour under the mouse
    QLabel* paletteNoteLabel = nullptr;
    QPushButton* createPaletteButton = nullptr;
    QPushButton* closeButton = nullptr;
    QToolButton* copyButton = nullptr;
    QToolButton* saveButton = nullptr;
    QToolButton* openButton = nullptr;
};
