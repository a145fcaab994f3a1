/*
 * Builds the browser window's widget tree and hands the helper objects the widgets, callbacks and
 * window slots they work with. The constructor is one fixed sequence: tool bar, slide show, side
 * panel, views, status row, then the parts that need pointers to the earlier ones. Those pointers
 * are passed as they stand at that moment, so moving a step up can pass a null. The slide show and
 * the overlays also get lambdas, which look up the window's members only when called. Signals are
 * connected near the end, once the widgets they name exist.
 */
#include "browser/image_browser.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/buttonicons.h"
#include "browser/address_bar.h"
#include "browser/batch_panel.h"
#include "browser/browser_menu_bar.h"
#include "browser/database_panel.h"
#include "browser/file_side_panel.h"
#include "browser/filemask.h"
#include "browser/jpeg_decode_boxes.h"
#include "browser/page_list_panel.h"
#include "browser/page_writer.h"
#include "browser/picture_overlays.h"
#include "browser/picture_tool_row.h"
#include "browser/slide_show.h"
#include "browser/startpage.h"
#include "browser/view_mode_row.h"
#include "browser/web_navigator.h"
#include "platform/imagecontrol.h"
#include "platform/keeponscreen.h"
#include "platform/programfolder.h"
#include "platform/radiogroup.h"
#include "platform/ui/heldstatus.h"
#include "platform/ui/named.h"
#include "platform/webview.h"

using platform::ui::named;

namespace {

// Makes a frame that paints its own background, so that what lies behind does not show through.
// The parent owns it, and the name becomes its object name.
QFrame* panel(QWidget* parent, const char* name)
{
    auto* frame = named(new QFrame(parent), QLatin1String(name));
    frame->setAutoFillBackground(true);
    return frame;
}

} // namespace

// The settings, page and frame are kept by reference and must outlive this window. Copying reach
// copies references to the window slots, not the pointers in them, so a window made later is still
// found through reach_.
ImageBrowser::ImageBrowser(const Settings& settings, ImagePage& page, MainFrame& frame, const BrowserReach& reach,
                           QWidget* parent)
    : QWidget(parent), settings_(settings), page_(page), frame_(frame), reach_(reach)
{
    setObjectName(QStringLiteral("imageBrowser"));
    setWindowTitle(QStringLiteral("Image Browser"));
    setAcceptDrops(true);
    resize(1000, 700);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mainMenu = new BrowserMenuBar(frame_, reach_.imageScrambler, reach_.inBetween, this);
    layout->setMenuBar(mainMenu);

    bannerPanel = panel(this, "bannerPanel");
    bannerPanel->setFixedHeight(49);
    bannerImage = named(new platform::ImageControl(bannerPanel), QStringLiteral("bannerImage"));
    // The banner picture shows from its left edge as far as the window is wide.
    auto* banner = new QGridLayout(bannerPanel);
    banner->setContentsMargins(0, 0, 0, 0);
    // With its size hint ignored, a wide banner picture cannot force the window wider; it is given
    // whatever room the panel has.
    bannerImage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    banner->addWidget(bannerImage, 0, 0);
    layout->addWidget(bannerPanel);

    jpegDecodeBoxes = new JpegDecodeBoxes(this);
    connect(jpegDecodeBoxes, &JpegDecodeBoxes::changed, this, &ImageBrowser::applyJpegOptions);
    buildToolBar();
    layout->addWidget(toolBarPanel);
    // The slide show's controls lie over the banner: showing them takes no
    // room from the window, which keeps its size and place on the screen.
    buildSlidePanels(banner);

    auto* splitter = named(new QSplitter(Qt::Horizontal, this), QStringLiteral("sidePanelSplitter"));
    // This order is binding: the side panel takes slideShow, made by buildSlidePanels just before,
    // and the database panel takes the side panel.
    sidePanel = new FileSidePanel(this, slideShow);
    database = new DatabasePanel(this, sidePanel, reach_.databaseSetUp, reach_.groupRename);
    splitter->addWidget(sidePanel);
    buildViews();
    // Both views share cell 0,0 of one grid, so switching between them is a matter of hiding one
    // and showing the other. buildViews leaves the web panel hidden.
    auto* centre = new QWidget(splitter);
    auto* stack = new QGridLayout(centre);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(pictureScroller, 0, 0);
    stack->addWidget(webPanel, 0, 0);
    splitter->addWidget(centre);
    // Extra width goes to the centre; the side panel keeps its own when the window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);

    auto* statusPanel = panel(this, "StatusPanel");
    statusPanel->setFixedHeight(32);
    auto* bottom = new QHBoxLayout(statusPanel);
    bottom->setContentsMargins(4, 0, 4, 0);
    statusBar = named(new QStatusBar(statusPanel), QStringLiteral("statusBar"));
    statusBar->setSizeGripEnabled(false);
    status_ = new platform::ui::HeldStatus(statusBar, this);
    bottom->addWidget(statusBar, 1);
    progressBar = named(new QProgressBar(statusPanel), QStringLiteral("progressBar"));
    progressBar->setMaximumWidth(200);
    progressBar->hide();
    bottom->addWidget(progressBar);
    layout->addWidget(statusPanel);

    // Hidden helpers.
    chosenFileLabel = named(new QLabel(this), QStringLiteral("chosenFileLabel"));
    chosenFileLabel->hide();
    reopenedReducedBox = named(new QCheckBox(this), QStringLiteral("reopenedReducedBox"));
    reopenedReducedBox->hide();
    // Needs webView from buildViews and addressBar from buildToolBar, so it cannot move above
    // either call.
    webNavigator = new WebNavigator(this, webView, addressBar, reach_.information, reach_.animations);
    scratchText = named(new QPlainTextEdit(this), QStringLiteral("scratchText"));
    scratchText->setGeometry(260, 120, 510, 80);
    scratchText->hide();
    numberedSetNameList = named(new QListWidget(this), QStringLiteral("numberedSetNameList"));
    numberedSetNameList->hide();
    buildListControls();
    // Comes after buildListControls, which makes the pageListPanel passed here, and after the
    // progress bar.
    pageWriter = new PageWriter(settings_, this, webView, sidePanel, pageListPanel, addressBar, progressBar);

    // The database panel was made before the progress bar and the name list existed, so it
    // receives them in this second step, ahead of the connections.
    database->attach(progressBar, numberedSetNameList);
    connectCommands();
    connectAddressBox();
    connectSlidesAndLists();

    stopping = 0;
    currentFile = QStringLiteral("TEMP.BMP");
    startPage = defaultStartAddress();
    viewModeRow->markMode(ViewMode::Preview); // no page to write yet
    applyViewColours(false);
}

// Stacks the four rows from top to bottom. It runs before buildSlidePanels, which passes
// toolBarPanel on, and before buildViews, which passes viewModeRow on.
void ImageBrowser::buildToolBar()
{
    toolBarPanel = panel(this, "toolBarPanel");
    platform::keepClearOf(toolBarPanel);
    auto* rows = new QVBoxLayout(toolBarPanel);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);

    pictureToolRow = new PictureToolRow(toolBarPanel);
    rows->addWidget(pictureToolRow);

    viewModeRow = new ViewModeRow(toolBarPanel);
    rows->addWidget(viewModeRow);

    addressBar = new AddressBar(toolBarPanel);
    rows->addWidget(addressBar);

    resizeAllPanel = new BatchPanel(toolBarPanel);
    rows->addWidget(resizeAllPanel);
}

// Runs before the side panel and the views are made. That works because the callbacks capture this
// and read sidePanel, webPanel, pictureBox and status_ when they are called; none of them may be
// called before the constructor has made those members.
void ImageBrowser::buildSlidePanels(QGridLayout* banner)
{
    slideShow = new SlideShow(this, banner, toolBarPanel, stopping,
                              {.clearView =
                                   [this] {
                                       selectPictureView();
                                       webPanel->hide();
                                       pictureBox->show();
                                       pictureOverlays->clearSelection();
                                   },
                               .leaveWebView =
                                   [this] {
                                       // isHidden tells whether the panel itself was hidden,
                                       // whatever the state of the window around it; isVisible
                                       // would also be false while the whole window is closed.
                                       if (!webPanel->isHidden())
                                           selectPictureView();
                                   },
                               .showPicture =
                                   [this](const QString& path) {
                                       // A file that cannot be opened returns false before the
                                       // view is fitted; the slide show learns of the failure from
                                       // that result.
                                       if (!openPictureFile(path))
                                           return false;
                                       fitPicture();
                                       return true;
                                   },
                               .showMessage = [this](const QString& text) { status_->showMessage(text); },
                               .stopProcess = [this] { stopProcess(); },
                               .unselectFilesUnless = [this](const auto& fits) { return sidePanel->unselectFilesUnless(fits); },
                               .selectedFiles = [this] { return sidePanel->selectedFiles(); }});
}

void ImageBrowser::buildListControls()
{
    pageListPanel = new PageListPanel(this);
}

// Makes the picture view and the web view, both still without a place in the layout. slideShow and
// viewModeRow must exist, since the overlays take them.
void ImageBrowser::buildViews()
{
    pictureScroller = named(new QScrollArea(this), QStringLiteral("pictureScroller"));
    pictureScroller->setMinimumSize(300, 200);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it together with pictureBox.
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("pictureScrollerSheet"));
    pictureBox = named(new platform::ImageControl(sheet), QStringLiteral("pictureBox"));
    pictureBox->hide();
    pictureScroller->setWidget(sheet);
    // The sheet keeps its own size instead of being stretched to the viewport, so a picture larger
    // than the view can be scrolled.
    pictureScroller->setWidgetResizable(false);
    // The overlays reach the picture buffer through these two callbacks, so a change they make
    // goes through the window's setPicture.
    pictureOverlays = new PictureOverlays(this, pictureBox, pictureScroller->viewport(), slideShow, viewModeRow,
                                          reach_.information, reach_.positioner,
                                          {.pictureBitmap = [this] { return pictureBitmap(); },
                                           .setPicture = [this](const QImage& picture) { setPicture(picture); }});

    webPanel = panel(this, "webPanel");
    auto* webLayout = new QVBoxLayout(webPanel);
    webLayout->setContentsMargins(1, 1, 1, 1);
    webView = named(new platform::WebView(webPanel), QStringLiteral("webView"));
    // The generated pages tell the user to right-click a picture to mail it.
    webView->setOffersPictureMail(true);
    webLayout->addWidget(webView);
    webPanel->hide();
}
