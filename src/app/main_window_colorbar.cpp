// The frame's side of the colour bar under the page and the colour panel of
// the side panel: where they go, and what the page's tools take from them.
#include "app/main_window.h"

#include <QBoxLayout>
#include <QSpinBox>
#include <QToolButton>

#include "app/windows.h"
#include "paint/color_bar.h"
#include "paint/color_panel.h"
#include "paint/page_area.h"
#include "paint/pagetools.h"
#include "paint/pixel_movers.h"
#include "paint/tools_window.h"

void MainWindow::buildColorParts()
{
    colorBar = new ColorBar(paintPage);
    // The Paint tab's column: the text bar, the page over the text area, and
    // the colour bar last.
    static_cast<QBoxLayout*>(paintPage->layout()->itemAt(0)->layout())->addWidget(colorBar);
    connect(colorBar, &ColorBar::penWidthChanged, this, &MainWindow::followPenWidth);

    colorPanel = new ColorPanel(sidePanelColumn);
    auto* side = static_cast<QBoxLayout*>(sidePanelColumn->layout());
    side->insertWidget(side->indexOf(textAreaHeightButton) + 1, colorPanel, 100);
}

void MainWindow::followPenWidth(int width)
{
    pixelMovers->setBoxWidth(width);
    if (!toolsWindow)
        return;
    toolsWindow->penwidth = width;
    pageArea->spraySize = width * 5;
    toolsWindow->strokewidth = toolsWindow->penwidth;
    pageArea->pageTools->canvas.setPenWidth(width);
    if (width > 0)
        toolsWindow->showPenWidth();
}

void MainWindow::showColours(platform::TColor fore, platform::TColor back, int brushStyle)
{
    colorBar->showColours(fore, back, brushStyle);
}

void MainWindow::showGradient(const QList<platform::TColor>& colours, QSize size)
{
    colorBar->showGradient(colours, size);
}

int MainWindow::penWidth() const
{
    return colorBar->penWidth();
}

void MainWindow::setPenWidth(int width)
{
    colorBar->setPenWidth(width);
}

int MainWindow::colorBarTop() const
{
    return colorBar->mapToGlobal(QPoint(0, 0)).y();
}

void MainWindow::loadCustomColours()
{
    colorBar->loadCustomColours();
}

void MainWindow::saveCustomColours()
{
    colorBar->saveCustomColours();
}

void MainWindow::showColorPanel()
{
    colorPanel->show();
}

void MainWindow::showPalette(const QImage& palette)
{
    colorPanel->showPalette(palette);
}

void MainWindow::showColorDisplayButton()
{
    if (colorDisplayButton->isHidden())
        colorDisplayButton->show();
}
