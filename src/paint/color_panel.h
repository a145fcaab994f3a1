// The side panel's colour panel: a ribbon of colours, or a palette picture in
// its place, to pick the colours from with the mouse.
#pragma once

#include <QFrame>

class PaintTools;
namespace platform {
class ImageControl;
}

class ColorPanel : public QFrame {
    Q_OBJECT
public:
    explicit ColorPanel(PaintTools& tools, QWidget* parent = nullptr);

    void showPalette(const QImage& palette);

private:
    platform::ImageControl* colourRibbon = nullptr;
};
