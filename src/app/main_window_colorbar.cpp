// The frame's side of the colour bar under the page and the colour panel of
// the side panel: where they go, and what the page's tools take from them.
#include "app/main_window.h"

#include <QBoxLayout>
#include <QSpinBox>
#include <QToolButton>

#include "paint/color_bar.h"
#include "paint/color_panel.h"
#include "paint/page_area.h"
#include "paint/pagetools.h"
#include "paint/pixel_movers.h"
#include "model/painttools.h"

void MainWindow::buildColorParts()
{
    colorBar = new ColorBar(paintTools_, windows_.toolsWindow, windows_.informationDialog, paintPage);
    // The Paint tab's column: the text bar, the page over the text area, and
    // the colour bar last.
    static_cast<QBoxLayout*>(paintPage->layout()->itemAt(0)->layout())->addWidget(colorBar);
    connect(&paintTools_, &PaintTools::penWidthChanged, this, &MainWindow::followPenWidth);

    colorPanel = new ColorPanel(paintTools_, windows_.toolsWindow, sidePanelColumn);
    auto* side = static_cast<QBoxLayout*>(sidePanelColumn->layout());
    side->insertWidget(side->indexOf(textAreaHeightButton) + 1, colorPanel, 100);
}

void MainWindow::followPenWidth(int width)
{
    pixelMovers->setBoxWidth(width);
    pageArea_->spraySize = width * 5;
    pageArea_->pageTools->canvas.setPenWidth(width);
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
