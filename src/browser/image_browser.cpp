#include "browser/image_browser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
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
#include <QToolButton>
#include <QVBoxLayout>

#include "app/buttonicons.h"
#include "browser/filemask.h"
#include "browser/folderlistbox.h"
#include "browser/selectionframe.h"
#include "browser/startpage.h"
#include "browser/webaddresses.h"
#include "paint/captureframe.h"
#include "platform/imagecontrol.h"
#include "platform/linelistbox.h"
#include "platform/keeponscreen.h"
#include "platform/programfolder.h"
#include "platform/startfolder.h"
#include "platform/radiogroup.h"
#include "platform/ui/heldstatus.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/named.h"
#include "platform/webview.h"

using platform::ui::named;

namespace {

QToolButton* toolButton(QWidget* parent, QLayout* layout, const char* name, const QString& text,
                        const QString& hint)
{
    auto* button = named(new QToolButton(parent), QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(button);
    return button;
}

QFrame* panel(QWidget* parent, const char* name)
{
    auto* frame = named(new QFrame(parent), QLatin1String(name));
    frame->setAutoFillBackground(true);
    return frame;
}

} // namespace

ImageBrowser::ImageBrowser(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("imageBrowser"));
    setWindowTitle(QStringLiteral("Image Browser"));
    setAcceptDrops(true);
    resize(1000, 700);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MainMenu1 = named(new QMenuBar(this), QStringLiteral("MainMenu1"));
    layout->setMenuBar(MainMenu1);

    BannerPanel = panel(this, "BannerPanel");
    BannerPanel->setFixedHeight(49);
    Image2 = named(new platform::ImageControl(BannerPanel), QStringLiteral("Image2"));
    // The banner picture shows from its left edge as far as the window is wide.
    auto* banner = new QHBoxLayout(BannerPanel);
    banner->setContentsMargins(0, 0, 0, 0);
    Image2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    banner->addWidget(Image2);
    layout->addWidget(BannerPanel);

    buildDecodeOptions();
    buildToolBar();
    layout->addWidget(Panel2);
    buildSlidePanels();
    layout->addWidget(Panel4);

    auto* splitter = named(new QSplitter(Qt::Horizontal, this), QStringLiteral("Splitter1"));
    buildLists();
    splitter->addWidget(Panel1);
    buildViews();
    auto* centre = new QWidget(splitter);
    auto* stack = new QGridLayout(centre);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(ScrollBox1, 0, 0);
    stack->addWidget(Panel11, 0, 0);
    splitter->addWidget(centre);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);

    auto* statusPanel = panel(this, "StatusPanel");
    statusPanel->setFixedHeight(32);
    auto* bottom = new QHBoxLayout(statusPanel);
    bottom->setContentsMargins(4, 0, 4, 0);
    StatusBar1 = named(new QStatusBar(statusPanel), QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    status_ = new platform::ui::HeldStatus(StatusBar1, this);
    bottom->addWidget(StatusBar1, 1);
    ProgressBar1 = named(new QProgressBar(statusPanel), QStringLiteral("ProgressBar1"));
    ProgressBar1->setMaximumWidth(200);
    ProgressBar1->hide();
    bottom->addWidget(ProgressBar1);
    layout->addWidget(statusPanel);

    // Hidden helpers.
    Label1 = named(new QLabel(this), QStringLiteral("Label1"));
    Label1->hide();
    thereisaproblemhere = named(new QCheckBox(this), QStringLiteral("thereisaproblemhere"));
    thereisaproblemhere->hide();
    chkclip = named(new QCheckBox(this), QStringLiteral("chkclip"));
    chkclip->hide();
    Label42 = named(new QLabel(this), QStringLiteral("Label42"));
    Label42->hide();
    Label45 = named(new QLabel(this), QStringLiteral("Label45"));
    Label45->hide();
    Memo1 = named(new platform::LineListBox(this), QStringLiteral("Memo1"));
    Memo1->hide();
    AddressHistory = named(new QPlainTextEdit(this), QStringLiteral("AddressHistory"));
    AddressHistory->setLineWrapMode(QPlainTextEdit::NoWrap);
    AddressHistory->hide();
    updateLimit_ = new QTimer(this);
    updateLimit_->setSingleShot(true);
    Memo2 = named(new QPlainTextEdit(this), QStringLiteral("Memo2"));
    Memo2->setGeometry(260, 120, 510, 80);
    Memo2->hide();
    ListBox1 = named(new QListWidget(this), QStringLiteral("ListBox1"));
    ListBox1->hide();
    ListBox2 = named(new QListWidget(this), QStringLiteral("ListBox2"));
    ListBox2->hide();
    Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    buildListControls();

    buildMenus();
    connectCommands();
    connectAddressBox();
    connectSlidesAndLists();

    stopping = 0;
    curfile = QStringLiteral("TEMP.BMP");
    startpage = defaultStartAddress();
    homepage = defaultHomeAddress();
    EditFavbut->setEnabled(QFile::exists(platform::programFolder() + QStringLiteral("Favs/fav001.html")));
    setmask();
    DirectoryListBox1->setDirectory(platform::userStartFolder());
    mrb->setEnabled(QFile::exists(platform::programFolder() + QStringLiteral("dir.fle")));
    SpeedButton21->setEnabled(mrb->isEnabled());
    {
        const QSignalBlocker quiet(RadioButton1); // no page to write yet
        RadioButton1->setChecked(true);
    }
    applyViewColours(false);
}

void ImageBrowser::buildToolBar()
{
    Panel2 = panel(this, "Panel2");
    platform::keepClearOf(Panel2);
    auto* rows = new QVBoxLayout(Panel2);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);

    auto* first = new QHBoxLayout;
    first->setSpacing(1);
    SpeedButton5 = toolButton(Panel2, first, "SpeedButton5", tr("Load"), QStringLiteral("load into Paint"));
    butsave = toolButton(Panel2, first, "butsave", tr("Save"), QStringLiteral("Save Image to disk"));
    SpeedButton12 = toolButton(Panel2, first, "SpeedButton12", tr("Resize"), QStringLiteral("Resize the current image"));
    SpeedButton10 = toolButton(Panel2, first, "SpeedButton10", tr("Copy"), QStringLiteral("Copy image to clipboard"));
    SpeedButton2 = toolButton(Panel2, first, "SpeedButton2", tr("Paste"), QStringLiteral("Paste into image"));
    SpeedButton7 = toolButton(Panel2, first, "SpeedButton7", tr("Capture"),
                              QStringLiteral("Capture an area of the current image"));
    SpeedButton22 = toolButton(Panel2, first, "SpeedButton22", tr("Zoom"), QStringLiteral("Zoom and Crop"));
    SpeedButton23 = toolButton(Panel2, first, "SpeedButton23", tr("Crop to Clip"),
                               QStringLiteral("Capture and crop an area of an image"));
    SpeedButton71 = toolButton(Panel2, first, "SpeedButton71", tr("Zoom Cursor"),
                               QStringLiteral("Zoom and crop cursor"));
    SpeedButton29 = toolButton(Panel2, first, "SpeedButton29", tr("Clip Area"),
                               QStringLiteral("Clip an area of an image "));
    SpeedButton29->setCheckable(true);
    SpeedButton37 = toolButton(Panel2, first, "SpeedButton37", tr("Preview"),
                               QStringLiteral("Preview Images in Browser Style Window"));
    SpeedButton37->setCheckable(true);
    SpeedButton39 = toolButton(Panel2, first, "SpeedButton39", tr("Prepare"),
                               QStringLiteral("Prepare Image for Paint Area"));
    SpeedButton36 = toolButton(Panel2, first, "SpeedButton36", tr("Reload"), QStringLiteral("Reload current image"));
    SpeedButton30 = toolButton(Panel2, first, "SpeedButton30", tr("Animate"), QStringLiteral("Create Animation"));
    SpeedButton14 = toolButton(Panel2, first, "SpeedButton14", tr("File List"),
                               QStringLiteral("Bitmap file list manager, list maker, and previewer"));
    SpeedButton40 = toolButton(Panel2, first, "SpeedButton40", tr("Preferences"), QStringLiteral("Preferences"));
    SpeedButton24 = toolButton(Panel2, first, "SpeedButton24", tr("Folders"),
                               QStringLiteral("Web Style Folders and thumbnails."));
    first->addStretch(1);
    rows->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setSpacing(4);
    RadioButton1 = named(new QRadioButton(QStringLiteral("Preview Mode"), Panel2), QStringLiteral("RadioButton1"));
    RadioButton2 = named(new QRadioButton(QStringLiteral("Crop and Zoom Box"), Panel2), QStringLiteral("RadioButton2"));
    zmchk1 = named(new QCheckBox(QStringLiteral("Crop "), Panel2), QStringLiteral("zmchk1"));
    zmchk2 = named(new QCheckBox(QStringLiteral("Zoom"), Panel2), QStringLiteral("zmchk2"));
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, zmchk1, zmchk2, Scale})
        second->addWidget(w);
    Scale->setMinimumContentsLength(4);
    // Scale comes and goes with the picture view; the row keeps its height.
    QSizePolicy keepPlace = Scale->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    Scale->setSizePolicy(keepPlace);
    // The commands on many files at once share the row of the view switch,
    // which has room to spare.
    second->addStretch(1);
    SpeedButton6 = toolButton(Panel2, second, "SpeedButton6", tr("Thumbnails"),
                              QStringLiteral("Create thumbnails of images"));
    SpeedButton4 = toolButton(Panel2, second, "SpeedButton4", tr("Slides"),
                              QStringLiteral("View marked files as a Slide Show"));
    SpeedButton33 = toolButton(Panel2, second, "SpeedButton33", QStringLiteral("Page List"), QString());
    rows->addLayout(second);

    auto* addressBar = named(new QWidget(Panel2), QStringLiteral("AddressBar"));
    auto* address = new QHBoxLayout(addressBar);
    address->setContentsMargins(0, 0, 0, 0);
    address->setSpacing(1);
    SpeedButton31 = toolButton(addressBar, address, "SpeedButton31", QStringLiteral("<"), QStringLiteral("Back"));
    SpeedButton32 = toolButton(addressBar, address, "SpeedButton32", QStringLiteral(">"), QStringLiteral("Next"));
    SpeedButton42 = toolButton(addressBar, address, "SpeedButton42", tr("Refresh"),
                               QStringLiteral("Reload the contents of the browser page"));
    SpeedButton43 = toolButton(addressBar, address, "SpeedButton43", tr("Home"), QStringLiteral("Your home page"));
    edit1 = named(new QLineEdit(addressBar), QStringLiteral("edit1"));
    edit1->setMinimumWidth(200);
    address->addWidget(edit1, 1);
    SpeedButton35 = toolButton(addressBar, address, "SpeedButton35", tr("Go"), QStringLiteral("Go to url"));
    SpeedButton38 = toolButton(addressBar, address, "SpeedButton38", tr("Stop"), QStringLiteral("Stop"));
    SpeedButton44 = toolButton(addressBar, address, "SpeedButton44", tr("Set Home"),
                               QStringLiteral("Save location as home"));
    bitbtn2 = toolButton(addressBar, address, "bitbtn2", QString(), tr("Add the picture to the batch list"));
    Button2 = toolButton(addressBar, address, "Button2", QStringLiteral("Favorites"), QString());
    Button3 = toolButton(addressBar, address, "Button3", QStringLiteral("<<= Add to"),
                         QStringLiteral("Add to favorites page"));
    EditFavbut = toolButton(addressBar, address, "EditFavbut", QStringLiteral("E"),
                            tr("How to edit the favorites page"));
    applyIcons(addressBar);
    rows->addWidget(addressBar);

    Panel3 = panel(Panel2, "Panel3");
    auto* third = new QHBoxLayout(Panel3);
    third->setContentsMargins(0, 0, 0, 0);
    Listbox4 = named(new QComboBox(Panel3), QStringLiteral("Listbox4"));
    Listbox4->setMinimumContentsLength(30);
    third->addWidget(Listbox4);
    BitBtn3 = toolButton(Panel3, third, "BitBtn3", QStringLiteral("Move FIles =>>"), QString());
    BitBtn4 = toolButton(Panel3, third, "BitBtn4", QStringLiteral("Resize All =>>"), QString());
    BitBtn3->setEnabled(false);
    BitBtn4->setEnabled(false);
    SpeedButton15 = toolButton(Panel3, third, "SpeedButton15", QStringLiteral("<<= Clear"), QString());
    applyIcons(Panel3);
    third->addStretch(1);
    rows->addWidget(Panel3);
}

void ImageBrowser::buildSlidePanels()
{
    Panel4 = panel(this, "Panel4");
    auto* slides = new QHBoxLayout(Panel4);
    slides->setContentsMargins(4, 2, 4, 2);
    slides->setSpacing(2);
    SpeedButton9 = toolButton(Panel4, slides, "SpeedButton9", QStringLiteral("  Frame Delay"), QString());
    SpeedButton16 = toolButton(Panel4, slides, "SpeedButton16", QStringLiteral("Pause"), QString());
    SpeedButton17 = toolButton(Panel4, slides, "SpeedButton17", QStringLiteral("Play"), QString());
    SpeedButton18 = toolButton(Panel4, slides, "SpeedButton18", QStringLiteral(">>"), QStringLiteral("Previous Slide"));
    SpeedButton19 = toolButton(Panel4, slides, "SpeedButton19", QStringLiteral("<<"), QStringLiteral("Next Slide"));
    SpeedButton3 = toolButton(Panel4, slides, "SpeedButton3", tr("Stop"),
                              QStringLiteral("Stop the thumbnail or Slideshow process."));
    SpeedButton41 = toolButton(Panel4, slides, "SpeedButton41", QStringLiteral("X"), QStringLiteral("Close the slide show panel"));
    slides->addStretch(1);
    for (QToolButton* b : {SpeedButton3, SpeedButton16, SpeedButton17, SpeedButton18, SpeedButton19})
        b->setEnabled(false);
    applyIcons(Panel4);
    Panel4->hide();

    // The delay panel floats over the window's left edge when asked for.
    Panel5 = panel(this, "Panel5");
    Panel5->setFrameShape(QFrame::Panel);
    auto* delay = new QVBoxLayout(Panel5);
    RadioGroup1 = named(new platform::RadioGroup(QStringLiteral("DelayTimes"),
                                                 {QStringLiteral("1/10th second"), QStringLiteral("1 second"),
                                                  QStringLiteral("2 seconds"), QStringLiteral("3 seconds"),
                                                  QStringLiteral("5 seconds"), QStringLiteral("10 seconds")},
                                                 Panel5),
                        QStringLiteral("RadioGroup1"));
    RadioGroup1->setItemIndex(2);
    delay->addWidget(RadioGroup1);
    SpinEdit1 = named(new QSpinBox(Panel5), QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(0, 10000);
    SpinEdit1->setSingleStep(100);
    SpinEdit1->setValue(2000);
    SpinEdit1->setSuffix(QStringLiteral(" ms"));
    SpinEdit1->findChild<QLineEdit*>()->setReadOnly(true); // the arrows set it, typing does not
    delay->addWidget(SpinEdit1);
    BitBtn1 = named(new QPushButton(QStringLiteral("OK"), Panel5), QStringLiteral("BitBtn1"));
    delay->addWidget(BitBtn1);
    applyIcons(Panel5);
    Panel5->adjustSize();
    Panel5->hide();
}

void ImageBrowser::buildListControls()
{
    Panel12 = panel(this, "Panel12");
    Panel12->setFrameShape(QFrame::Panel);
    Panel12->setGeometry(10, 120, 260, 320);
    auto* pages = new QVBoxLayout(Panel12);
    auto* title = new QHBoxLayout;
    title->addWidget(new QLabel(QStringLiteral("Page List"), Panel12), 1);
    SpeedButton34 = toolButton(Panel12, title, "SpeedButton34", QStringLiteral("X"), QStringLiteral("Close the page list"));
    pages->addLayout(title);
    ListBox3 = named(new QListWidget(Panel12), QStringLiteral("ListBox3"));
    ListBox3->setContextMenuPolicy(Qt::CustomContextMenu);
    pages->addWidget(ListBox3);
    applyIcons(Panel12);
    Panel12->hide();

    Listbox4->setContextMenuPolicy(Qt::CustomContextMenu);
}

void ImageBrowser::buildLists()
{
    Panel1 = panel(this, "Panel1");
    Panel1->setMinimumWidth(200);
    auto* column = new QVBoxLayout(Panel1);
    column->setContentsMargins(4, 4, 4, 4);
    DriveComboBox1 = named(new QComboBox(Panel1), QStringLiteral("DriveComboBox1"));
    for (const QFileInfo& drive : QDir::drives())
        DriveComboBox1->addItem(drive.absoluteFilePath());
    column->addWidget(DriveComboBox1);

    auto* memory = new QHBoxLayout;
    SpeedButton1 = toolButton(Panel1, memory, "SpeedButton1", QStringLiteral("M"),
                              QStringLiteral("Memorize folder location"));
    mrb = toolButton(Panel1, memory, "mrb", QStringLiteral("MR"), QStringLiteral("Recall folder location"));
    SpeedButton21 = toolButton(Panel1, memory, "SpeedButton21", QStringLiteral("m"),
                               QStringLiteral("Select File Memory"));
    memory->addStretch(1);
    Label3 = named(new QLabel(QStringLiteral("= Refresh ="), Panel1), QStringLiteral("Label3"));
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->installEventFilter(this);
    memory->addWidget(Label3);
    column->addLayout(memory);

    DirectoryListBox1 = named(new FolderListBox(Panel1), QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setMinimumHeight(120);
    column->addWidget(DirectoryListBox1, 2);
    FileListBox1 = named(new QListWidget(Panel1), QStringLiteral("FileListBox1"));
    FileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FileListBox1->setMinimumHeight(120);
    FileListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(FileListBox1, 3);
    buildDatabaseControls(column);
}

void ImageBrowser::buildViews()
{
    ScrollBox1 = named(new QScrollArea(this), QStringLiteral("ScrollBox1"));
    ScrollBox1->setMinimumSize(300, 200);
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("ScrollBox1Sheet"));
    Image1 = named(new platform::ImageControl(sheet), QStringLiteral("Image1"));
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);
    Image1->hide();
    clpmap1 = named(new platform::ImageControl(Image1), QStringLiteral("clpmap1"));
    clpmap1->hide();
    clpshape = named(new SelectionFrame(Image1), QStringLiteral("clpshape"));
    clpshape->setGeometry(0, 0, 2, 2);
    clpshape->hide();
    ScrollBox1->setWidget(sheet);
    ScrollBox1->setWidgetResizable(false);
    capbox = named(new CaptureFrame(ScrollBox1->viewport(), 2), QStringLiteral("capbox"));
    capbox->hide();

    Panel11 = panel(this, "Panel11");
    auto* webLayout = new QVBoxLayout(Panel11);
    webLayout->setContentsMargins(1, 1, 1, 1);
    WebBrowser1 = named(new platform::WebView(Panel11), QStringLiteral("WebBrowser1"));
    // The generated pages tell the user to right-click a picture to mail it.
    WebBrowser1->setOffersPictureMail(true);
    webLayout->addWidget(WebBrowser1);
    Panel11->hide();
}

void ImageBrowser::buildMenus()
{
    File1 = MainMenu1->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    LoadList1 = platform::ui::addNamedItem(File1, "LoadList1", QStringLiteral("Load Image File into Paint"));
    LoadintoPaintArea1 = platform::ui::addNamedItem(File1, "LoadintoPaintArea1", QStringLiteral("&Load Image into Paint Area"));
    SaveAs1 = platform::ui::addNamedItem(File1, "SaveAs1", QStringLiteral("&Save As..."));
    CopyFilePathtoclipboard1 =
        platform::ui::addNamedItem(File1, "CopyFilePathtoclipboard1", QStringLiteral("&Copy File Path to clipboard"));
    File1->addSeparator();
    Done1 = platform::ui::addNamedItem(File1, "Done1", QStringLiteral("Exit Browser"));

    QMenu* edit = MainMenu1->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    CopyImage1 = platform::ui::addNamedItem(edit, "CopyImage1", QStringLiteral("Copy Image"));
    PasteimageontoImage1 = platform::ui::addNamedItem(edit, "PasteimageontoImage1", QStringLiteral("&Paste image onto Image"));
    PasteIntoPaint1 = platform::ui::addNamedItem(edit, "PasteIntoPaint1", QStringLiteral("&Paste Into Paint"));
    C1 = platform::ui::addNamedItem(edit, "C1", QStringLiteral("Clip"));
    platform::ui::giveStandardKeys(MainMenu1, {
                                                  {"SaveAs1", QKeySequence::SaveAs},
                                                  {"Done1", QKeySequence::Close},
                                                  {"CopyImage1", QKeySequence::Copy},
                                                  {"PasteimageontoImage1", QKeySequence::Paste},
                                              });

    View1 = MainMenu1->addMenu(QStringLiteral("&View"));
    View1->setObjectName(QStringLiteral("View1"));
    SidePanel1 = platform::ui::addNamedItem(View1, "SidePanel1", QStringLiteral("Side Panel"));
    oolBar1 = platform::ui::addNamedItem(View1, "oolBar1", QStringLiteral("Tool Bar"));
    resizepanel = platform::ui::addNamedItem(View1, "resizepanel", QStringLiteral("Resize All Panel"));
    for (QAction* item : {SidePanel1, oolBar1, resizepanel})
        item->setCheckable(true);
    View1->addSeparator();
    FileSelectOptionsMenu1 =
        platform::ui::addNamedItem(View1, "FileSelectOptionsMenu1", QStringLiteral("Selected Files &Options  Menu"));
    BrosweDatabse1 =
        platform::ui::addNamedItem(View1, "BrosweDatabse1", QStringLiteral("&View Selected Files Menu - Database Related"));
    SlideShowMenu1 = platform::ui::addNamedItem(View1, "SlideShowMenu1", QStringLiteral("&Slide Show Menu..."));
    N14 = platform::ui::addNamedItem(View1, "N14", QStringLiteral("File Manager"));
    Usenet1 = platform::ui::addNamedItem(View1, "Usenet1", QStringLiteral("Usenet"));

    QMenu* programs = MainMenu1->addMenu(QStringLiteral("&Programs"));
    programs->setObjectName(QStringLiteral("Programs1"));
    Paint1 = platform::ui::addNamedItem(programs, "Paint1", QStringLiteral("&Paint"));
    AnimationCreation1 = platform::ui::addNamedItem(programs, "AnimationCreation1", QStringLiteral("&Animation Creation"));
    UseListtocreateanimatedgif1 = platform::ui::addNamedItem(programs, "UseListtocreateanimatedgif1",
                                           QStringLiteral("&Use file List to create animated gif"));
    Segmorph1 = platform::ui::addNamedItem(programs, "Segmorph1", QStringLiteral("&Segmorph"));
    ImageScrambler1 = platform::ui::addNamedItem(programs, "ImageScrambler1", QStringLiteral("&Image Scrambler"));
    ImageBrowser1 = platform::ui::addNamedItem(programs, "ImageBrowser1", QStringLiteral("&Workgroup Reader"));

    QMenu* help = MainMenu1->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    HelpIndex1 = platform::ui::addNamedItem(help, "HelpIndex1", QStringLiteral("&Help Index"));
    MakingMoviesfortheWeb1 =
        platform::ui::addNamedItem(help, "MakingMoviesfortheWeb1", QStringLiteral("&Making Movies for the Web"));

    SlideMenu = new QMenu(this);
    SlideMenu->setObjectName(QStringLiteral("SlideMenu"));
    Slides1 = platform::ui::addNamedItem(SlideMenu, "Slides1", QStringLiteral("&Slides"));
    Pause1 = platform::ui::addNamedItem(SlideMenu, "Pause1", QStringLiteral("&Pause"));
    Play1 = platform::ui::addNamedItem(SlideMenu, "Play1", QStringLiteral("P&lay"));
    Prev1 = platform::ui::addNamedItem(SlideMenu, "Prev1", QStringLiteral("Pr&ev"));
    Next1 = platform::ui::addNamedItem(SlideMenu, "Next1", QStringLiteral("&Next"));
    Stop1 = platform::ui::addNamedItem(SlideMenu, "Stop1", QStringLiteral("&Stop"));

    PageListMenu = new QMenu(this);
    PageListMenu->setObjectName(QStringLiteral("PageListMenu"));
    LoadFileList1 = platform::ui::addNamedItem(PageListMenu, "LoadFileList1", QStringLiteral("&Load File List"));
    SaveFileList1 = platform::ui::addNamedItem(PageListMenu, "SaveFileList1", QStringLiteral("&Save File List"));
    ClearFileList1 = platform::ui::addNamedItem(PageListMenu, "ClearFileList1", QStringLiteral("&Clear File List"));

    BatchListMenu = new QMenu(this);
    BatchListMenu->setObjectName(QStringLiteral("BatchListMenu"));
    RemoveSelectedfilefromlist1 =
        platform::ui::addNamedItem(BatchListMenu, "RemoveSelectedfilefromlist1", QStringLiteral("Remove Selected file from list"));
    OpenFile1 = platform::ui::addNamedItem(BatchListMenu, "OpenFile1", QStringLiteral("Open File"));

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    platform::ui::addNamedItem(PopupMenu2, "MemorizeSelectedFile1", QStringLiteral("&Memorize Selected File"));
    platform::ui::addNamedItem(PopupMenu2, "RecallSelectedFile1", QStringLiteral("&Recall Selected File"));

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    platform::ui::addNamedItem(PopupMenu3, "Zoom12", QStringLiteral("Zoom - &1:2   JPEG only"));
    platform::ui::addNamedItem(PopupMenu3, "Zoom14", QStringLiteral("Zoom - 1:&4 JPEG only"));
    platform::ui::addNamedItem(PopupMenu3, "Normal1", QStringLiteral("&Normal "));
    platform::ui::addNamedItem(PopupMenu3, "Zoom21", QStringLiteral("&Zoom +  &2:1"));
    platform::ui::addNamedItem(PopupMenu3, "Zoom41", QStringLiteral("Zoo&m +  4:1"));
    PopupMenu3->addSeparator();
    platform::ui::addNamedItem(PopupMenu3, "RGB1", QStringLiteral("RGB"));
    platform::ui::addNamedItem(PopupMenu3, "Greyscale1", QStringLiteral("Greyscale if image is JPEG"));
    PopupMenu3->addSeparator();
    PopupMenu3->addAction(Slides1);
    PopupMenu3->addSeparator();
    Thumbnailselectedfiles1 =
        platform::ui::addNamedItem(PopupMenu3, "Thumbnailselectedfiles1", QStringLiteral("&Thumbnail selected files"));
    humbnailintoimageswithfilenames1 = platform::ui::addNamedItem(PopupMenu3, "humbnailintoimageswithfilenames1",
                                                QStringLiteral("Thumbnail into &images with filenames"));
    buildDatabaseMenu();
}
