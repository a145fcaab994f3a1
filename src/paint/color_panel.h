// The side panel's colour panel: a ribbon of colours, or a palette picture in
// its place, to pick the colours from with the mouse.
#pragma once

#include <QFrame>

class PaintTools;
class ToolsWindow;
namespace platform {
class ImageControl;
}

class ColorPanel : public QFrame {
    Q_OBJECT
public:
    // A pick goes to the Tools window of its slot in the window table, filled
    // only after the panel is made.
    ColorPanel(PaintTools& tools, ToolsWindow* const& toolsWindowSlot, QWidget* parent = nullptr);

    void showPalette(const QImage& palette);

private:
    ToolsWindow* const& toolsWindow_;
    platform::ImageControl* colourRibbon = nullptr;
};
