// The colour bar's colour box, colour grid, gradient strip, "L" and "R" and
// pen width; its swatches are in color_bar_swatches.cpp.
#include "paint/color_bar.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QSpinBox>
#include <QToolButton>

#include "model/painttools.h"
#include "paint/colorgrid.h"
#include "paint/eventhook.h"
#include "paint/toolbuttongrid.h"
#include "paint/tools/colorbox.h"
#include "paint/tools_window.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

// The colour chosen in a colour dialog, if it was confirmed.
bool askColour(QWidget* parent, platform::TColor current, platform::TColor& chosen)
{
    // exec() blocks until the dialog closes. On cancel, chosen is left unset, so callers may use
    // it only when this returns true.
    QColorDialog dialog(platform::toQColor(current), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    chosen = platform::fromQColor(dialog.selectedColor());
    return true;
}

} // namespace

// Places the controls at fixed positions, without a layout. buildSwatches() comes after the grid,
// "L" and the pen width because it measures from them, and followTools() comes last because it
// draws at once.
ColorBar::ColorBar(PaintTools& tools, ToolsWindow* const& toolsWindowSlot,
                   InformationDialog* const& informationDialogSlot, QWidget* parent)
    : QFrame(parent), tools_(tools), toolsWindow_(toolsWindowSlot), informationDialog_(informationDialogSlot)
{
    setObjectName(QStringLiteral("colorBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFixedHeight(32);

    colourBox = named(new platform::ImageControl(this), "colourBox");
    colourBox->setToolTip(tr("Click here for more colors"));
    colourBox->setGeometry(2, 0, 40, 32);
    colourBox->setBitmap(platform::makeBitmap(40, 40));
    // Acts on release, for whichever button it was, and passes the position within the box. The
    // tools window is looked up at that moment, so its slot must be filled before the first click.
    EventHook::install(colourBox, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint p = mouse->position().toPoint();
            toolsWindow_->colourBoxClicked(mouse->button(), p.x(), p.y());
        }
    });

    colourGrid = named(new ColorGrid(this), "colourGrid");
    colourGrid->setGeometry(44, 2, 96, 28);
    // Either colour changing in the grid sends both to the tools together.
    connect(colourGrid, &ColorGrid::changed, this,
            [this] { tools_.setColours(colourGrid->foregroundColor(), colourGrid->backgroundColor()); });

    gradientStrip = named(new platform::ImageControl(this), "gradientStrip");
    gradientStrip->setToolTip(tr("Gradient Color Manager"));
    gradientStrip->setGeometry(142, 5, 117, 22);
    gradientStrip->setBitmap(platform::makeBitmap(117, 22));
    EventHook::install(gradientStrip, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease)
            toolsWindow_->showGradientColorManager();
    });

    leftColourButton = named(makeToolButton(this, QStringLiteral("L"), tr("Left or draw color")), "leftColourButton");
    leftColourButton->setGeometry(262, 5, 20, 22);
    // "L" sets the background colour, as it always has, whatever its hint says.
    connect(leftColourButton, &QToolButton::clicked, this, [this] {
        platform::TColor chosen;
        // Cancelling the dialog leaves the tools' colour untouched.
        if (askColour(window(), tools_.backColour(), chosen))
            tools_.setBackColour(chosen);
    });
    rightColourButton =
        named(makeToolButton(this, QStringLiteral("R"), tr("Right or fill color")), "rightColourButton");
    rightColourButton->setGeometry(284, 5, 20, 22);
    connect(rightColourButton, &QToolButton::clicked, this, [this] {
        platform::TColor chosen;
        if (askColour(window(), tools_.foreColour(), chosen))
            tools_.setForeColour(chosen);
    });

    penWidthSpin = named(new QSpinBox(this), "penWidthSpin");
    penWidthSpin->setToolTip(tr("Line thickness"));
    penWidthSpin->setRange(0, 999); // typed values above 90 are set back to 90
    // Set before valueChanged is connected, so this starting value is not pushed into the tools.
    penWidthSpin->setValue(1);
    // At least 48 x 22, and larger where the style or font needs more room.
    penWidthSpin->setGeometry(QRect(QPoint(306, 5), penWidthSpin->minimumSizeHint().expandedTo(QSize(48, 22))));
    // A width typed above the limit goes back to the width the tools took.
    connect(penWidthSpin, &QSpinBox::valueChanged, this, [this](int value) {
        // If the tools hold another width than the one typed, setValue() below runs this handler
        // again with the tools' own width. That second pass finds the two equal and stops.
        tools_.setPenWidth(value);
        if (penWidthSpin->value() != tools_.penWidth())
            penWidthSpin->setValue(tools_.penWidth());
    });

    buildSwatches();
    // Its controls keep their places: the bar is as wide as they reach.
    setMinimumWidth(childrenRect().right() + 1 + frameWidth());
    followTools();
}

// Connects the tools' signals to the controls, so changes made elsewhere show here as well.
void ColorBar::followTools()
{
    connect(&tools_, &PaintTools::coloursChanged, this, &ColorBar::showColours);
    // This closes a circle with the spin box's own handler. It ends because setValue() emits
    // nothing when the value is unchanged.
    connect(&tools_, &PaintTools::penWidthChanged, penWidthSpin, &QSpinBox::setValue);
    connect(&tools_, &PaintTools::gradientChanged, this, &ColorBar::showGradient);
    // Only the colour box is drawn straight away; the gradient strip keeps its starting bitmap
    // until gradientChanged arrives.
    showColours();
}

void ColorBar::showColours()
{
    // Paints straight into the control's own bitmap, so the control has to be told to repaint
    // afterwards.
    colorbox::drawColorBox(colourBox->bitmap(), tools_);
    colourBox->update();
}

void ColorBar::showGradient()
{
    colorbox::drawGradientStrip(gradientStrip->bitmap(), tools_.gradientColours());
    gradientStrip->update();
}
