// The main window's frame: page toolbar, tabs, Paint tab panes, side panel,
// status bar and progress bar.
#include "app/main_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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
#include "paint/captureframe.h"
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
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel3 = panel(central, "Panel3");
    // As high as its two rows of picture buttons need (a few pixels over 49).
    Panel3->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Panel3->installEventFilter(this); // the banner behind the buttons covers the band
    Image14 = named(new platform::ImageControl(Panel3), "Image14");
    Image14->setGeometry(0, 0, 600, 49);
    buildPageToolbar();
    column->addWidget(Panel3);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    PageControl1 = named(new PageControl(central), "PageControl1");
    const struct {
        QWidget** sheet;
        const char* name;
        const char* caption;
    } tabs[] = {
        {&TabSheet1, "TabSheet1", "Paint"},
        {&TabSheet2, "TabSheet2", "Animation Transfer"},
        {&TabSheet3, "TabSheet3", "Zoom"},
        {&TabSheet4, "TabSheet4", "Text"},
        {&TabSheet5, "TabSheet5", "Add ons"},
        {&TabSheet6, "TabSheet6", "Scramble"},
        {&TabSheet8, "TabSheet8", "Workgroup"},
        {&TabSheet7, "TabSheet7", "Animation Methods"},
    };
    for (const auto& tab : tabs) {
        *tab.sheet = named(new QWidget, tab.name);
        PageControl1->addTab(*tab.sheet, QString::fromLatin1(tab.caption));
    }
    middle->addWidget(PageControl1, 1);
    buildSidePanel();
    middle->addWidget(CoolBar1);
    column->addLayout(middle, 1);
    setCentralWidget(central);

    buildPaintTab();
    buildPaintTools();

    addonsTab = named(new AddonsTab(TabSheet5), "addonsTab");
    auto* addons = new QVBoxLayout(TabSheet5);
    addons->setContentsMargins(0, 0, 0, 0);
    addons->addWidget(addonsTab);

    zoomTab = new ZoomTab(*this, TabSheet3);
    putInTab(TabSheet3, zoomTab);
    connect(zoomTab, &ZoomTab::paintTabRequested, this, [this] { PageControl1->setCurrentWidget(TabSheet1); });
    connect(zoomTab, &ZoomTab::stepChanged, pixelMovers, &PixelMovers::setBoxHeightStep);

    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->installEventFilter(this);
    setStatusBar(StatusBar1);
    // A permanent panel: the status tips of menus and buttons come and go in
    // the bar's message area without taking the page size with them.
    pagesizepanel = named(new QLabel(StatusBar1), "pagesizepanel");
    StatusBar1->addPermanentWidget(pagesizepanel, 1);
    bg1 = named(new QProgressBar(StatusBar1), "bg1");
    bg1->hide();
    StatusBar1->addPermanentWidget(bg1);

    pathname1 = named(new QLineEdit(this), "pathname1");
    pathname1->hide();
    tempdir1 = named(new QLineEdit(this), "tempdir1");
    tempdir1->hide();

    Timer2 = named(new QTimer(this), "Timer2");
    Timer2->setInterval(1000);
    // Each tick realised the page palette for displays of 256 colours or
    // fewer; every display is true colour now, so a tick has nothing to do.

    buildTabButtons();
    buildMainMenu();
    buildTextTab();
    buildTextMenu();
    giveStandardKeys();
    // No window of the program opens over the menus or the page tool bar.
    platform::keepWindowsOnScreen();
    platform::keepClearOf(Panel3);
    fitToolPanes();
    // A band 70 pixels wide, or as wide as its buttons need.
    CoolBar1->setFixedWidth(std::max(70, CoolBar1->minimumSizeHint().width()));
    // The window is never narrower than its controls need; rolled up, it
    // keeps little more than its menu.
    central->setMinimumHeight(1);
}

TextFileDialog* MainWindow::textFileDialog(TextFileDialog::Kind kind) const
{
    return richTextPane->fileDialog(kind);
}

// What the frame needs, whatever the window's own minimum height allows.
QSize MainWindow::contentMinimum() const
{
    const QSize central = centralWidget()->layout()->totalMinimumSize();
    return QSize(central.width(), menuBar()->sizeHint().height() + central.height() + StatusBar1->sizeHint().height());
}

void MainWindow::buildPaintTab()
{
    auto* row = new QHBoxLayout(TabSheet1);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);

    paneltext = panel(TabSheet1, "paneltext");
    paneltext->setFixedHeight(33);
    column->addWidget(paneltext);

    Splitter1 = named(new QSplitter(Qt::Vertical, TabSheet1), "Splitter1");
    ScrollBox1 = named(new QScrollArea(Splitter1), "ScrollBox1");
    auto* content = new QWidget;
    ScrollBox1->setWidget(content);
    ptbox1 = named(new platform::ImageControl(content), "ptbox1");
    clpmap1 = named(new platform::ImageControl(content), "clpmap1");
    clpmap1->hide();
    Image2 = named(new platform::ImageControl(content), "Image2");
    Image2->hide();
    redo = named(new platform::ImageControl(content), "redo");
    redo->hide();
    capbox = named(new CaptureFrame(content), "capbox");
    capbox->hide();

    // The start picture: a blank 445 x 320 page.
    const QImage start = platform::makeBitmap(445, 320);
    ptbox1->setBitmap(start);
    ptbox1->setGeometry(10, 10, start.width(), start.height());
    refitScrollContent();

    richTextPane = new RichTextPane(Splitter1);
    Splitter1->addWidget(ScrollBox1);
    Splitter1->addWidget(richTextPane);
    // 157 pixels and the few more that the tool bar's second row takes.
    Splitter1->setSizes({400, 161});
    // The page gives and takes the room as the window changes size, so the
    // text area keeps its height.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    column->addWidget(Splitter1, 1);

    row->addLayout(column, 1);
    paneltools = panel(TabSheet1, "paneltools");
    paneltools->setFixedWidth(62);
    row->addWidget(paneltools);
}

void MainWindow::buildSidePanel()
{
    CoolBar1 = panel(this, "CoolBar1");
    auto* layout = new QVBoxLayout(CoolBar1);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel1 = panel(CoolBar1, "Panel1");
    layout->addWidget(Panel1);
    auto* buttons = new QVBoxLayout(Panel1);
    buttons->setContentsMargins(2, 2, 2, 2);
    buttons->setSpacing(2);
    undoptb1 = named(new QToolButton(Panel1), "undoptb1");
    undoptb1->setText(tr("Undo"));
    redoptb1 = named(new QToolButton(Panel1), "redoptb1");
    redoptb1->setText(tr("Redo"));
    buttons->addWidget(undoptb1);
    buttons->addWidget(redoptb1);
    coord1 = named(new QLabel(Panel1), "coord1");
    buttons->addWidget(coord1);
    buildSidePanelControls();
    buttons->addStretch(1);
    connect(undoptb1, &QToolButton::clicked, this, &MainWindow::undoptb1Click);
    connect(redoptb1, &QToolButton::clicked, this, &MainWindow::redoptb1Click);
    CoolBar1->hide();
}

// The inner tool bar's panes lie one over another below its page buttons;
// the bar is as tall as the tallest of them.
void MainWindow::fitToolPanes()
{
    paneltools->setMinimumHeight(toolPanes->fitPages());
}

// The scroll box scrolls over whatever its children cover, as far as their
// right and bottom edges.
void MainWindow::refitScrollContent()
{
    QWidget* content = ScrollBox1->widget();
    const QRect covered = content->childrenRect();
    content->resize(std::max(1, covered.right() + 1), std::max(1, covered.bottom() + 1));
}
