// The colour bar under the page: the colour box, the colour grid with the 16
// custom swatches over it, the gradient strip, "L" and "R", the pen width,
// the colour-file buttons and the pop-up panel of favourites. It shows the
// paint-tool state and sets it.
#pragma once

#include <QFrame>
#include <QList>
#include <array>

#include "paint/swatchcolors.h"
#include "platform/raster/tcolor.h"

class ColorGrid;
class InformationDialog;
class PaintTools;
class QCheckBox;
class QSpinBox;
class QToolButton;
class SwatchControl;
class ToolsWindow;

namespace platform {
class ImageControl;
}

class ColorBar : public QFrame {
    Q_OBJECT
public:
    // The windows are reached through their slots in the window table,
    // filled only after the bar is made.
    ColorBar(PaintTools& tools, ToolsWindow* const& toolsWindowSlot, InformationDialog* const& informationDialogSlot,
             QWidget* parent = nullptr);

    // An empty name means the program folder's "bin/pal.clrs".
    void loadCustomColours(const QString& fileName = QString());
    void saveCustomColours(const QString& fileName = QString());
    SwatchColors& customColours() { return customColours_; }
    SwatchColors& favouriteColours() { return favouriteColours_; }

private:
    void followTools();
    void showColours();
    void showGradient();
    void buildSwatches();
    void customSwatchClicked(Qt::MouseButton button, int index);
    void favouriteSwatchClicked(Qt::MouseButton button, int index);
    void loadColoursFromFile();
    void saveColoursToFile();
    void showFavourites();
    void closeFavourites(); // keeps them in "bin/smpal.fle"
    void reportWriteFailure();

    PaintTools& tools_;
    ToolsWindow* const& toolsWindow_;
    InformationDialog* const& informationDialog_;
    platform::ImageControl* colourBox = nullptr;
    ColorGrid* colourGrid = nullptr;
    platform::ImageControl* gradientStrip = nullptr;
    QToolButton* leftColourButton = nullptr;  // "L"
    QToolButton* rightColourButton = nullptr; // "R"
    QSpinBox* penWidthSpin = nullptr;

    QFrame* customSwatchPanel = nullptr; // over the colour grid
    std::array<SwatchControl*, SwatchColors::CustomCount> customSwatches{};
    QCheckBox* replaceCustomCheck = nullptr; // "Replace"
    QToolButton* loadColoursButton = nullptr;
    QToolButton* saveColoursButton = nullptr;
    QToolButton* favouritesButton = nullptr;    // "Auxillary favorite colors"
    QToolButton* colourGridButton = nullptr;    // "Windows colors"
    QToolButton* customColoursButton = nullptr; // the custom swatches again
    QFrame* favouritesPanel = nullptr;          // hidden until asked for
    std::array<SwatchControl*, SwatchColors::FavouriteCount> favouriteSwatches{};
    QCheckBox* replaceFavouriteCheck = nullptr; // "Replace"
    QToolButton* closeFavouritesButton = nullptr;

    SwatchColors customColours_;                                 // kept in "bin/pal.clrs"
    SwatchColors favouriteColours_ = SwatchColors::favourites(); // kept in "bin/smpal.fle"
};
