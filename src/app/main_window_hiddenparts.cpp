// The parts of the main window that are out of sight when it first shows:
// made once it is on the screen, in the order the frame's own parts need
// them, and wired to the parts made before.
#include "app/main_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QSplitter>

#include "animation/zoom_tab.h"
#include "app/buttonicons.h"
#include "paint/color_bar.h"
#include "paint/page_area.h"
#include "paint/pixel_movers.h"
#include "paint/zoom_spots.h"
#include "platform/screenplace.h"
#include "text/rich_text_pane.h"

void MainWindow::buildHiddenParts()
{
    buildSidePanelControls();
    static_cast<QBoxLayout*>(sidePanelColumn->layout())->addStretch(1);
    addTextArea();
    buildPaintTools();
    wireHiddenParts();
    buildTabButtons();
    buildTextTab();
    buildTextMenu();
    fitToolPanes();
    // A band 70 pixels wide, or as wide as its buttons need.
    sidePanel->setFixedWidth(std::max(70, sidePanel->minimumSizeHint().width()));
    applyIcons(this);
    loadCustomColours();
    // The window keeps room for every tab, as far as the screen allows.
    resize(size().expandedTo(contentMinimum().boundedTo(platform::screenSize())));
}

void MainWindow::addTextArea()
{
    richTextPane = new RichTextPane(pageTextSplitter);
    pageTextSplitter->addWidget(richTextPane);
    // 157 pixels and the few more that the tool bar's second row takes.
    pageTextSplitter->setSizes({400, 161});
    // The page gives and takes the room as the window changes size, so the
    // text area keeps its height.
    pageTextSplitter->setStretchFactor(0, 1);
    pageTextSplitter->setStretchFactor(1, 0);
}

void MainWindow::wireHiddenParts()
{
    pageArea_->setPastePanel(pastePanel);
    pageArea_->setMouseParts(pixelMovers, zoomSpots);
    // A maximised window is let down while the page is refitted and put back after.
    connect(pageArea_, &PageArea::refitStarting, this, [this] {
        zoomSpots->endOnNewPage();
        maximisedBeforeRefit = isMaximized();
        setWindowState(windowState() & ~Qt::WindowMaximized);
    });
    connect(zoomTab, &ZoomTab::stepChanged, pixelMovers, &PixelMovers::setBoxHeightStep);
    const std::pair<QAction*, QWidget*> paneItems[] = {{upperToolbarAction, pageToolBar},
                                                       {innerToolbarsAction, innerToolBar},
                                                       {innerColorbarAction, colorBar},
                                                       {sidePanelAction, sidePanel},
                                                       {textPanelAction, textPanel}};
    for (const auto& [action, pane] : paneItems)
        connect(action, &QAction::toggled, pane, &QWidget::setVisible);
}
