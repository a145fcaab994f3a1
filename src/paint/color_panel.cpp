/*
 * Shows a tall colour ribbon in a scroll area and turns mouse events on it into colours. Moving
 * over the ribbon sets the tools' hover colour from the pixel under the mouse; releasing a button
 * asks the tools window to pick. The hook reads the control's current bitmap each time, so a
 * picture set by showPalette() is used at once.
 */
#include "paint/color_panel.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "model/painttools.h"
#include "paint/eventhook.h"
#include "paint/tools/colorbox.h"
#include "paint/tools_window.h"
#include "platform/imagecontrol.h"
#include "platform/ui/named.h"

ColorPanel::ColorPanel(PaintTools& tools, ToolsWindow* const& toolsWindowSlot, QWidget* parent)
    : QFrame(parent), toolsWindow_(toolsWindowSlot)
{
    setObjectName(QStringLiteral("colorPanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // As tall as it can be up to 220 pixels: with the hold-paste holder
    // under it the side panel has less room, and the ribbon scrolls.
    setMaximumHeight(220);
    auto* inside = new QVBoxLayout(this);
    inside->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    inside->addWidget(scroll);
    // Made without a parent because setWidget() below hands its ownership to the scroll area.
    colourRibbon = platform::ui::named(new platform::ImageControl, "colourRibbon");
    colourRibbon->setBitmap(colorbox::makeColorRibbon(40, 1000));
    colourRibbon->resize(40, 1000);
    colourRibbon->setCursor(Qt::CrossCursor);
    // Needed for the hover colour to follow the mouse with no button held.
    colourRibbon->setMouseTracking(true);
    scroll->setWidget(colourRibbon);
    EventHook::install(colourRibbon, [this, &tools](QEvent* event) {
        if (event->type() == QEvent::MouseMove) {
            const QImage& ribbon = colourRibbon->bitmap();
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            // A drag can go on outside the ribbon, and a palette may be smaller than the control;
            // pixel() is valid only inside the image.
            if (ribbon.rect().contains(p))
                tools.setHoverColour(platform::fromQRgb(ribbon.pixel(p)));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            toolsWindow_->pickFromRibbon(static_cast<QMouseEvent*>(event)->button());
        }
    });
}

void ColorPanel::showPalette(const QImage& palette)
{
    colourRibbon->setBitmap(palette);
}
