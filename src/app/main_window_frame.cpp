// The main window's frame: page toolbar, tabs, Paint tab panes, side panel,
// status bar and progress bar.
#include "app/main_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "animation/zoom_tab.h"
#include "app/addons_tab.h"
#include "app/framebuilding.h"
#include "app/framecentre.h"
#include "model/page.h"
#include "paint/page_area.h"
#include "paint/pixel_movers.h"
#include "paint/tool_panes.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/keeponscreen.h"
#include "platform/ui/named.h"
#include "text/rich_text_pane.h"

using platform::ui::named;

void MainWindow::buildFrame()
{
    frameCentre = named(new FrameCentre(this), "frameCentre");
    QWidget* central = frameCentre;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    pageToolBar = panel(central, "pageToolBar");
    // As high as its two rows of picture buttons need (a few pixels over 49).
    pageToolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    pageToolBar->installEventFilter(this); // the banner behind the buttons covers the band
    toolBarBanner = named(new platform::ImageControl(pageToolBar), "toolBarBanner");
    toolBarBanner->setGeometry(0, 0, 600, 49);
    buildPageToolbar();
    column->addWidget(pageToolBar);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    tabs = named(new PageControl(central), "tabs");
    const struct {
        QWidget** sheet;
        const char* name;
        const char* caption;
    } pages[] = {
        {&paintPage, "paintPage", "Paint"},
        {&animationTransferPage, "animationTransferPage", "Animation Transfer"},
        {&zoomPage, "zoomPage", "Zoom"},
        {&textPage, "textPage", "Text"},
        {&addonsPage, "addonsPage", "Add ons"},
        {&scramblePage, "scramblePage", "Scramble"},
        {&workgroupPage, "workgroupPage", "Workgroup"},
        {&animationMethodsPage, "animationMethodsPage", "Animation Methods"},
    };
    for (const auto& page : pages) {
        *page.sheet = named(new QWidget, page.name);
        tabs->addTab(*page.sheet, QString::fromLatin1(page.caption));
    }
    middle->addWidget(tabs, 1);
    buildSidePanel();
    middle->addWidget(sidePanel);
    column->addLayout(middle, 1);
    frameCentre->setParts(tabs, sidePanel);
    setCentralWidget(central);

    buildPaintTab();

    addonsTab = named(new AddonsTab({windows_.imageBrowser, windows_.preferencesWindow, windows_.informationDialog,
                                     windows_.linkFinder},
                                    addonsPage),
                      "addonsTab");
    auto* addons = new QVBoxLayout(addonsPage);
    addons->setContentsMargins(0, 0, 0, 0);
    addons->addWidget(addonsTab);

    zoomTab = new ZoomTab(*pageArea_, paintTools_, windows_.captureBox, windows_.folderChooser, windows_.informationDialog, windows_.scriptWriter, zoomPage);
    putInTab(zoomPage, zoomTab);
    connect(zoomTab, &ZoomTab::paintTabRequested, this, &MainWindow::showPaintTab);

    pageStatusBar = named(new QStatusBar(this), "pageStatusBar");
    pageStatusBar->setSizeGripEnabled(false);
    pageStatusBar->installEventFilter(this);
    setStatusBar(pageStatusBar);
    // A permanent panel: the status tips of menus and buttons come and go in
    // the bar's message area without taking the page size with them.
    pageSizeLabel = named(new QLabel(pageStatusBar), "pageSizeLabel");
    pageStatusBar->addPermanentWidget(pageSizeLabel, 1);
    progressBar = named(new QProgressBar(pageStatusBar), "progressBar");
    progressBar->hide();
    pageStatusBar->addPermanentWidget(progressBar);

    paletteTimer = named(new QTimer(this), "paletteTimer");
    paletteTimer->setInterval(1000);
    // Each tick realised the page palette for displays of 256 colours or
    // fewer; every display is true colour now, so a tick has nothing to do.

    wirePage();
    connect(tabs, &PageControl::currentChanged, this, &MainWindow::tabChanged);
    buildMainMenu();
    giveStandardKeys();
    // No window of the program opens over the menus or the page tool bar.
    platform::keepWindowsOnScreen();
    platform::keepClearOf(pageToolBar);
    // Every menu title stays in sight: none folds away into a button.
    menuBar()->setMinimumWidth(menuBar()->sizeHint().width());
}

TextFileDialog* MainWindow::textFileDialog(TextFileDialog::Kind kind) const
{
    return richTextPane->fileDialog(kind);
}

// What the frame needs, rolled up or not.
QSize MainWindow::contentMinimum() const
{
    const QSize central = frameCentre->minimumSizeHint();
    return QSize(std::max(central.width(), menuBar()->minimumWidth()),
                 menuBar()->sizeHint().height() + central.height() + pageStatusBar->sizeHint().height());
}

void MainWindow::buildPaintTab()
{
    auto* row = new QHBoxLayout(paintPage);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);

    textPanel = panel(paintPage, "textPanel");
    textPanel->setFixedHeight(33);
    column->addWidget(textPanel);

    pageTextSplitter = named(new QSplitter(Qt::Vertical, paintPage), "pageTextSplitter");
    // The start picture: a blank 445 x 320 page.
    page_ = new Page(platform::makeBitmap(445, 320), QStringLiteral("TEMP.BMP"), this);
    pageArea_ = named(new PageArea(page_, paintTools_, settings_,
                                  {windows_.informationDialog, windows_.clipboardUnavailableDialog, windows_.imageBrowser, windows_.fadeWorker,
                                   windows_.polygonOptions, windows_.selectedColors, windows_.gradientStretch, windows_.segmorphAboutBox,
                                   windows_.jpegQualityDialog},
                                  pageTextSplitter),
                     "pageArea");

    pageTextSplitter->addWidget(pageArea_);
    column->addWidget(pageTextSplitter, 1);

    row->addLayout(column, 1);
    innerToolBar = panel(paintPage, "innerToolBar");
    innerToolBar->setFixedWidth(62);
    row->addWidget(innerToolBar);
}

void MainWindow::buildSidePanel()
{
    sidePanel = panel(this, "sidePanel");
    auto* layout = new QVBoxLayout(sidePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    sidePanelColumn = panel(sidePanel, "sidePanelColumn");
    layout->addWidget(sidePanelColumn);
    auto* buttons = new QVBoxLayout(sidePanelColumn);
    buttons->setContentsMargins(2, 2, 2, 2);
    buttons->setSpacing(2);
    undoButton = named(new QToolButton(sidePanelColumn), "undoButton");
    undoButton->setText(tr("Undo"));
    redoButton = named(new QToolButton(sidePanelColumn), "redoButton");
    redoButton->setText(tr("Redo"));
    buttons->addWidget(undoButton);
    buttons->addWidget(redoButton);
    mousePositionLabel = named(new QLabel(sidePanelColumn), "mousePositionLabel");
    buttons->addWidget(mousePositionLabel);
    sidePanel->hide();
}

// The inner tool bar's panes lie one over another below its page buttons;
// the bar is as tall as the tallest of them.
void MainWindow::fitToolPanes()
{
    innerToolBar->setMinimumHeight(toolPanes->fitPages());
}

void MainWindow::setLowColourPalette(bool on)
{
    if (on)
        paletteTimer->start();
    else
        paletteTimer->stop();
}
