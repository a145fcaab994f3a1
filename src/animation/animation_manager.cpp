#include "animation/animation_manager.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QStorageInfo>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <climits>

#include "animation/preview_window.h"
#include "app/folderchoice.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "app/updown.h"
#include "platform/imagecontrol.h"
#include "platform/linelistbox.h"
#include "platform/programfolder.h"
#include "platform/screenplace.h"
#include "platform/ui/foldertree.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint = {})
{
    auto* b = named(new QPushButton(text, parent), name);
    b->setToolTip(hint);
    return b;
}

QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint = {})
{
    auto* b = named(new QToolButton(parent), name);
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

QCheckBox* hiddenCheck(QWidget* parent, const char* name)
{
    auto* box = named(new QCheckBox(parent), name);
    box->setChecked(true);
    box->hide();
    return box;
}

} // namespace

AnimationManager::AnimationManager(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("animationManager"));
    setWindowTitle(QStringLiteral("Animation Manager"));
    buildControls();
    buildMenus();
    resize(980, 640);
    fillDrives();
    setDirectory(QDir::currentPath());
    platform::centreOnScreen(this);
}

void AnimationManager::buildControls()
{
    ListBox2 = named(new platform::LineListBox(this), "ListBox2");
    ListBox2->hide();
    chksaved = hiddenCheck(this, "chksaved");
    stopanimation = hiddenCheck(this, "stopanimation");
    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &AnimationManager::Timer1Timer);

    auto* columns = new QHBoxLayout;
    columns->addWidget(buildFolderSide(), 5);
    columns->addWidget(buildListSide(), 6);
    columns->addWidget(buildPlaySide(), 0);

    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->addLayout(columns, 1);
    layout->addWidget(StatusBar1);
}

QWidget* AnimationManager::buildFolderSide()
{
    auto* side = new QWidget(this);
    DriveComboBox1 = named(new QComboBox(side), "DriveComboBox1");
    DirectoryListBox1 = named(new QTreeView(side), "DirectoryListBox1");
    DirectoryListBox1->setHeaderHidden(true);
    DirectoryListBox1->setDragEnabled(true);
    DirectoryListBox1->setDragDropMode(QAbstractItemView::DragOnly);
    DirectoryListBox1->setMinimumHeight(120);
    FileListBox1 = named(new QListWidget(side), "FileListBox1");
    FileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FileListBox1->setToolTip(QStringLiteral("Double click to add filename to preview list"));
    FileListBox1->setMinimumHeight(120);
    Panel6 = toolButton(side, "Panel6", QStringLiteral("Refresh"));
    SpeedButton3 = toolButton(side, "SpeedButton3", QStringLiteral("M"), QStringLiteral("Memorize folder location"));
    mrbut = toolButton(side, "mrbut", QStringLiteral("MR"), QStringLiteral("Memory location"));
    mrbut->setEnabled(false);
    auto* view = new QFrame(side);
    view->setFrameShape(QFrame::StyledPanel);
    view->setFrameShadow(QFrame::Sunken);
    Image3 = named(new platform::ImageControl(view), "Image3");
    Image3->setStretch(true);
    Image3->setMinimumSize(160, 120);
    auto* viewLayout = new QVBoxLayout(view);
    viewLayout->setContentsMargins(1, 1, 1, 1);
    viewLayout->addWidget(Image3);
    Image3->setContextMenuPolicy(Qt::CustomContextMenu);
    Label4 = named(new QLabel(QStringLiteral("<a href=\"#\">View Larger</a>"), side), "Label4");

    connect(DriveComboBox1, &QComboBox::currentIndexChanged, this, &AnimationManager::DriveComboBox1Change);
    connect(FileListBox1, &QListWidget::itemClicked, this, &AnimationManager::FileListBox1Click);
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &AnimationManager::FileListBox1DblClick);
    connect(Panel6, &QToolButton::clicked, this, &AnimationManager::rereadFiles);
    connect(SpeedButton3, &QToolButton::clicked, this, &AnimationManager::SpeedButton3Click);
    connect(mrbut, &QToolButton::clicked, this, &AnimationManager::mrbutClick);
    connect(Label4, &QLabel::linkActivated, this, &AnimationManager::Label4Click);

    auto* memory = new QHBoxLayout;
    memory->addWidget(Panel6);
    memory->addStretch();
    memory->addWidget(SpeedButton3);
    memory->addWidget(mrbut);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->addWidget(DriveComboBox1);
    layout->addWidget(DirectoryListBox1, 3);
    layout->addLayout(memory);
    layout->addWidget(FileListBox1, 3);
    layout->addWidget(view, 2);
    layout->addWidget(Label4, 0, Qt::AlignHCenter);
    return side;
}

QWidget* AnimationManager::buildListSide()
{
    auto* side = new QWidget(this);
    auto* caption = new QLabel(QStringLiteral("These Filenames Will be played"), side);
    ListBox1 = named(new QListWidget(side), "ListBox1");
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->setToolTip(QStringLiteral("These Filenames Will be played"));
    ListBox1->setAcceptDrops(true);
    ListBox1->viewport()->setAcceptDrops(true);
    ListBox1->viewport()->installEventFilter(this);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListBox1->setMinimumSize(260, 200);

    BitBtn5 = button(side, "BitBtn5", QStringLiteral("Marked"), QStringLiteral("Add filenames to list marked"));
    BitBtn2 = button(side, "BitBtn2", QStringLiteral("Loop"));
    BitBtn15 = button(side, "BitBtn15", QStringLiteral("Insert"), QStringLiteral("Insert filenames into the list"));
    BitBtn4 = button(side, "BitBtn4", QStringLiteral("Remove"), QStringLiteral("Remove names from list"));
    BitBtn13 = button(side, "BitBtn13", QStringLiteral("Select All"));
    Button2 = button(side, "Button2", QStringLiteral("Deselect All"));
    Button1 = button(side, "Button1", QStringLiteral("Reverse order"));
    SpeedButton5 = toolButton(side, "SpeedButton5", QStringLiteral("1/2"),
                              QStringLiteral("Remove every other name from list to reduce size"));
    copybut = button(side, "copybut", QStringLiteral("Top Down"));
    BitBtn8 = button(side, "BitBtn8", QStringLiteral("Bottom Up"));
    BitBtn7 = button(side, "BitBtn7", QStringLiteral("Load Play List"));
    BitBtn6 = button(side, "BitBtn6", QStringLiteral("Save Play List"));
    BitBtn9 = button(side, "BitBtn9", QStringLiteral("&Close"));
    SpeedButton6 = toolButton(side, "SpeedButton6", QStringLiteral("Browser"), QStringLiteral("Open Image Browser"));
    SpeedButton7 = toolButton(side, "SpeedButton7", QStringLiteral("Creator"), QStringLiteral("Open Image Browser"));
    helpButton = toolButton(side, "helpButton", QStringLiteral("?"), QStringLiteral("Help"));

    connect(BitBtn5, &QPushButton::clicked, this, &AnimationManager::BitBtn5Click);
    connect(BitBtn2, &QPushButton::clicked, this, &AnimationManager::BitBtn2Click);
    connect(BitBtn15, &QPushButton::clicked, this, &AnimationManager::BitBtn15Click);
    connect(BitBtn4, &QPushButton::clicked, this, &AnimationManager::BitBtn4Click);
    connect(BitBtn13, &QPushButton::clicked, this, &AnimationManager::BitBtn13Click);
    connect(Button2, &QPushButton::clicked, this, &AnimationManager::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &AnimationManager::Button1Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &AnimationManager::SpeedButton5Click);
    connect(copybut, &QPushButton::clicked, this, &AnimationManager::copybutClick);
    connect(BitBtn8, &QPushButton::clicked, this, &AnimationManager::BitBtn8Click);
    connect(BitBtn7, &QPushButton::clicked, this, &AnimationManager::BitBtn7Click);
    connect(BitBtn6, &QPushButton::clicked, this, &AnimationManager::BitBtn6Click);
    connect(BitBtn9, &QPushButton::clicked, this, &AnimationManager::BitBtn9Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &AnimationManager::ListBox1DblClick);
    connect(ListBox1, &QListWidget::itemPressed, this, [this] { BitBtn10->setEnabled(true); });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(ListBox1->model(), signal, this, &AnimationManager::updateGifButton);
    connect(ListBox1->model(), &QAbstractItemModel::modelReset, this, &AnimationManager::updateGifButton);

    auto* add = new QGridLayout;
    const std::initializer_list<QWidget*> grid = {BitBtn5, BitBtn2,  BitBtn15, BitBtn4,  BitBtn13, Button2,
                                                  Button1, SpeedButton5, copybut, BitBtn8, BitBtn7, BitBtn6};
    int at = 0;
    for (QWidget* w : grid) {
        if (auto* tool = qobject_cast<QToolButton*>(w))
            tool->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        add->addWidget(w, at / 2, at % 2);
        ++at;
    }
    add->setColumnStretch(0, 1);
    add->setColumnStretch(1, 1);
    auto* others = new QHBoxLayout;
    others->addWidget(SpeedButton6);
    others->addWidget(SpeedButton7);
    others->addWidget(helpButton);
    others->addStretch();
    others->addWidget(BitBtn9);

    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(add);
    layout->addLayout(others);
    return side;
}

QWidget* AnimationManager::buildPlaySide()
{
    auto* side = new QWidget(this);

    BitBtn10 = button(side, "BitBtn10", QStringLiteral("Preview"), QStringLiteral("Play the marked files"));
    BitBtn10->setEnabled(false);
    BitBtn11 = button(side, "BitBtn11", QStringLiteral("Stop"), QStringLiteral("Stop the preview"));
    spanim = named(new QSpinBox(side), "spanim");
    spanim->setRange(INT_MIN, INT_MAX);
    spanim->setEnabled(false);
    Edit7 = named(new QLineEdit(QStringLiteral("200"), side), "Edit7");
    UpDown4 = named(new UpDown(Edit7, 10000, side), "UpDown4");
    SpinEdit4 = named(new QSpinBox(side), "SpinEdit4");
    SpinEdit4->setRange(20, 1000);
    SpinEdit4->setSingleStep(20);
    SpinEdit4->setValue(200);
    SpinEdit4->setToolTip(QStringLiteral("Frame delay multiplier"));
    CheckBox1 = named(new QCheckBox(QStringLiteral("Show at 1/2 scale"), side), "CheckBox1");
    chkmin = named(new QCheckBox(QStringLiteral("Minimize Window on preview"), side), "chkmin");
    BitBtn14 = button(side, "BitBtn14", QStringLiteral("Resize All"), QStringLiteral("Resize all marked frames"));
    Pb1 = named(new QProgressBar(side), "Pb1");
    Pb1->hide();

    BitBtn1 = button(side, "BitBtn1", QStringLiteral("Make GIF"), QStringLiteral("Use list to create Gif animation"));
    BitBtn1->setEnabled(false);
    const QString repeatHint = QStringLiteral("Number of times for gif to repeat, checked equals forever till stop.");
    Edit2 = named(new QLineEdit(QStringLiteral("1"), side), "Edit2");
    Edit2->setToolTip(repeatHint);
    UpDown1 = named(new UpDown(Edit2, 10000, side), "UpDown1");
    UpDown1->setToolTip(repeatHint);
    CheckBox2 = named(new QCheckBox(QStringLiteral("Repeat GIF"), side), "CheckBox2");
    bg1 = named(new QProgressBar(side), "bg1");
    bg1->hide();

    connect(BitBtn10, &QPushButton::clicked, this, &AnimationManager::BitBtn10Click);
    connect(BitBtn11, &QPushButton::clicked, this, &AnimationManager::BitBtn11Click);
    connect(Edit7, &QLineEdit::textChanged, this, &AnimationManager::Edit7Change);
    connect(spanim, &QSpinBox::valueChanged, this, &AnimationManager::spanimChange);
    connect(BitBtn14, &QPushButton::clicked, this, &AnimationManager::BitBtn14Click);
    connect(BitBtn1, &QPushButton::clicked, this, &AnimationManager::BitBtn1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &AnimationManager::CheckBox2Click);

    auto* preview = new QGroupBox(QStringLiteral("Preview"), side);
    auto* p = new QGridLayout(preview);
    p->addWidget(BitBtn10, 0, 0);
    p->addWidget(BitBtn11, 0, 1);
    p->addWidget(new QLabel(QStringLiteral("Preview Delay"), preview), 1, 0);
    auto* delay = new QHBoxLayout;
    delay->setSpacing(0);
    delay->addWidget(Edit7);
    delay->addWidget(UpDown4);
    p->addLayout(delay, 1, 1);
    p->addWidget(new QLabel(QStringLiteral("1000 = 1 second"), preview), 2, 0, 1, 2);
    p->addWidget(new QLabel(QStringLiteral("Frame delay"), preview), 3, 0);
    p->addWidget(SpinEdit4, 3, 1);
    p->addWidget(CheckBox1, 4, 0, 1, 2);
    p->addWidget(chkmin, 5, 0, 1, 2);
    p->addWidget(new QLabel(QStringLiteral("Frame"), preview), 6, 0);
    p->addWidget(spanim, 6, 1);

    auto* resize = new QGroupBox(QStringLiteral("Resize"), side);
    auto* r = new QVBoxLayout(resize);
    r->addWidget(BitBtn14);
    r->addWidget(Pb1);

    auto* gif = new QGroupBox(QStringLiteral("Animated GIF"), side);
    auto* g = new QGridLayout(gif);
    g->addWidget(BitBtn1, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Repeat"), gif), 1, 0);
    auto* repeat = new QHBoxLayout;
    repeat->setSpacing(0);
    repeat->addWidget(Edit2);
    repeat->addWidget(UpDown1);
    g->addLayout(repeat, 1, 1);
    g->addWidget(CheckBox2, 2, 0, 1, 2);
    g->addWidget(bg1, 3, 0, 1, 2);

    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->addWidget(preview);
    layout->addWidget(resize);
    layout->addWidget(gif);
    layout->addStretch();
    return side;
}

// --- Folder and file lists ---

void AnimationManager::fillDrives()
{
    platform::ui::fillDrives(DriveComboBox1);
}

void AnimationManager::setDirectory(const QString& folder)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList roots;
    for (int i = 0; i < DriveComboBox1->count(); ++i)
        roots << DriveComboBox1->itemText(i);
    const QString root = folderchoice::volumeRootOf(clean, roots);
    if (root.isEmpty())
        return;
    if (root != DriveComboBox1->currentText() || !dirs_) {
        {
            const QSignalBlocker quiet(DriveComboBox1);
            DriveComboBox1->setCurrentText(root);
        }
        rereadFolders();
    }
    selectInTree(clean);
}

void AnimationManager::rereadFolders()
{
    dirs_ = platform::ui::rereadFolders(DirectoryListBox1, DriveComboBox1->currentText(), dirs_,
                                        [this](const QString& folder) { DirectoryListBox1Change(folder); });
}

void AnimationManager::selectInTree(const QString& folder)
{
    platform::ui::selectFolder(DirectoryListBox1, dirs_, folder);
    DirectoryListBox1Change(folder);
}

void AnimationManager::DriveComboBox1Change()
{
    rereadFolders();
    selectInTree(DriveComboBox1->currentText());
}

void AnimationManager::DirectoryListBox1Change(const QString& folder)
{
    directory_ = QDir::cleanPath(folder);
    rereadFiles();
    updateGifButton();
}

void AnimationManager::rereadFiles()
{
    FileListBox1->clear();
    FileListBox1->addItems(QDir(directory_).entryList({QStringLiteral("*.bmp")}, QDir::Files,
                                                       QDir::Name | QDir::IgnoreCase));
}

void AnimationManager::updateGifButton()
{
    const bool any = ListBox1->count() > 0;
    BitBtn1->setEnabled(any);
    if (UseListtocreateanimatedgif1)
        UseListtocreateanimatedgif1->setEnabled(any);
}

// --- Show and close ---

void AnimationManager::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        StatusBar1->clearMessage();
        if (QFileInfo::exists(platform::programFolder() + QStringLiteral("dir.fle")))
            mrbut->setEnabled(true);
        if (!QFileInfo(directory_).isDir())
            setDirectory(DriveComboBox1->currentText());
        rereadFiles();
    }
    QWidget::showEvent(event);
}

void AnimationManager::closeEvent(QCloseEvent* event)
{
    haltPreview();
    StatusBar1->clearMessage();
    if (!askToKeepList()) {
        event->ignore();
        return;
    }
    ListBox1->clear();
    if (imageBrowser && imageBrowser->isMinimized())
        imageBrowser->showNormal();
    QWidget::closeEvent(event);
}

void AnimationManager::BitBtn9Click()
{
    // The Preview window stays on top of every window, so it goes with the
    // Manager; a Manager kept open by the close question keeps it too.
    if (close())
        previewWindow->close();
}
