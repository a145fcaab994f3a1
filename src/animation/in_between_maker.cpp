#include "animation/in_between_maker.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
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
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <climits>

#include "animation/foldertrio.h"
#include "animation/framename.h"
#include "animation/inbetweenrules.h"
#include "app/buttonicons.h"
#include "app/windows.h"
#include "controls/label3d.h"
#include "paint/segmorph_about_box.h"
#include "platform/keeponscreen.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/spinbutton.h"
#include "platform/textfile.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

const char* const kKindCaptions[] = {
    "Magic Morf into Next Frame",
    "Fade Out",
    "Fade In",
    "Magic Phase Transition Enlarging",
    "Wipe Down",
    "Wipe Right",
    "Circle Out",
    "Circle In",
    "Rectangle Out",
    "Rectangle In",
    "Blinds",
    "Corner Out",
    "Corner In",
    "Spin In",
    "Spin Out",
    "Soften Out",
    "Zoom Out",
    "Zoom In",
};

platform::ImageControl* imageControl(QWidget* parent, const char* name, QSize size)
{
    auto* image = named(new platform::ImageControl(parent), name);
    image->resize(size);
    return image;
}

// Both controls show the start picture when the file is there; a missing or
// unreadable one leaves them empty.
void loadStartPicture(const QString& file, platform::ImageControl* a, platform::ImageControl* b)
{
    const QString path = platform::programFolder() + file;
    if (!QFileInfo::exists(path))
        return;
    const QImage picture(path);
    if (picture.isNull())
        return;
    a->setBitmap(picture);
    b->setBitmap(picture);
}

QSpinBox* spinEdit(QWidget* parent, const char* name, int low, int high, int value)
{
    auto* spin = named(new QSpinBox(parent), name);
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

QToolButton* speedButton(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* button = named(new QToolButton(parent), name);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

QString memoryFile()
{
    return platform::programFolder() + QStringLiteral("dir.fle");
}

} // namespace

InBetweenMaker::InBetweenMaker(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("inBetweenMaker"));
    setWindowTitle(QStringLiteral("Segmorph: Add Frames Between Two Segments"));
    buildControls();
    buildLayout();
    buildMenus();
    wire();
    applyIcons(this);
    resize(minimumSizeHint().expandedTo(QSize(980, 700)));
    platform::scrollWhenTooTall(this);
    FormCreate();
}

void InBetweenMaker::buildControls()
{
    Image1 = imageControl(this, "Image1", {300, 250});
    Image3 = imageControl(this, "Image3", {300, 250});
    Image2 = imageControl(this, "Image2", {300, 250});
    for (platform::ImageControl* hidden : {Image1, Image3, Image2})
        hidden->hide();
    Image4 = imageControl(this, "Image4", {160, 120});
    Image6 = imageControl(this, "Image6", {160, 120});
    Image5 = imageControl(this, "Image5", {160, 120});
    for (platform::ImageControl* shown : {Image4, Image6, Image5}) {
        shown->setStretch(true);
        shown->setMinimumSize(160, 120);
        shown->installEventFilter(this);
    }
    Image4->setAcceptDrops(true);
    Image6->setAcceptDrops(true);

    DriveComboBox1 = named(new QComboBox(this), "DriveComboBox1");
    DirectoryListBox1 = named(new QTreeView(this), "DirectoryListBox1");
    FileListBox1 = named(new QListWidget(this), "FileListBox1");
    FileListBox1->setToolTip(QStringLiteral("Click to select source image"));
    DriveComboBox2 = named(new QComboBox(this), "DriveComboBox2");
    DirectoryListBox2 = named(new QTreeView(this), "DirectoryListBox2");
    FileListBox2 = named(new QListWidget(this), "FileListBox2");
    FileListBox2->setToolTip(QStringLiteral("Click to select destination image"));
    DriveComboBox3 = named(new QComboBox(this), "DriveComboBox3");
    DirectoryListBox3 = named(new QTreeView(this), "DirectoryListBox3");
    FileListBox3 = named(new QListWidget(this), "FileListBox3");
    FileListBox3->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FileListBox3->setContextMenuPolicy(Qt::CustomContextMenu);
    for (QTreeView* tree : {DirectoryListBox1, DirectoryListBox2, DirectoryListBox3})
        tree->setMinimumHeight(90);
    for (QListWidget* list : {FileListBox1, FileListBox2, FileListBox3})
        list->setMinimumHeight(80);
    left_ = new FolderTrio(DriveComboBox1, DirectoryListBox1, FileListBox1, this);
    right_ = new FolderTrio(DriveComboBox2, DirectoryListBox2, FileListBox2, this);
    target_ = new FolderTrio(DriveComboBox3, DirectoryListBox3, FileListBox3, this);

    BitBtn2 = named(new QPushButton(QStringLiteral("or Paste Frame"), this), "BitBtn2");
    BitBtn3 = named(new QPushButton(QStringLiteral("or Paste Frame"), this), "BitBtn3");
    Label12 = named(new QLabel(this), "Label12");
    Label12->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label12->setMinimumWidth(120);
    Edit1 = named(new QLineEdit(QStringLiteral("MyTransition"), this), "Edit1");
    SpinEdit3 = spinEdit(this, "SpinEdit3", INT_MIN / 2, INT_MAX / 2, 0);
    SpeedButton1 = speedButton(this, "SpeedButton1", QStringLiteral("0"), QStringLiteral("Zero the file counter"));
    SpinEdit1 = spinEdit(this, "SpinEdit1", 10, 4000, 300);
    SpinEdit2 = spinEdit(this, "SpinEdit2", 10, 4000, 250);
    SpinEdit4 = spinEdit(this, "SpinEdit4", 0, 100000, 4);
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    for (const char* caption : kKindCaptions)
        ComboBox1->addItem(QLatin1String(caption));
    ComboBox1->setPlaceholderText(QLatin1String(kKindCaptions[0]));
    ComboBox1->setCurrentIndex(-1);
    BitBtn4 = named(new QPushButton(QStringLiteral("Create Images"), this), "BitBtn4");
    BitBtn4->setEnabled(false);
    CheckBox1 = named(new QCheckBox(QStringLiteral("Warn Before Overwrite"), this), "CheckBox1");
    CheckBox1->setChecked(true);
    EditSeries = named(new QLineEdit(QStringLiteral("a"), this), "EditSeries");
    EditSeries->setToolTip(QStringLiteral("Change to fill in more"));
    EditSeries->setMaximumWidth(40);
    EditSeries->installEventFilter(this);
    SpinButton1 = named(new platform::SpinButton(this), "SpinButton1");
    stop = named(new QCheckBox(this), "stop");
    stop->hide();
    sbut = speedButton(this, "sbut", QStringLiteral("Stop"), QStringLiteral("Stop"));
    sbut->hide();
    label5 = named(new TLabel3d(this), "label5");
    label5->setAStyle3D(Raised3d);
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Button1 = named(new QPushButton(QStringLiteral("Preview"), this), "Button1");
    Button1->setEnabled(false);
    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(50);
    mb = speedButton(this, "mb", QStringLiteral("M"), QStringLiteral("Memorize folder location"));
    mrb = speedButton(this, "mrb", QStringLiteral("MR"), QStringLiteral("Recall folder location"));
    mrb->setEnabled(false);
    BitBtn1 = named(new QPushButton(QStringLiteral("Folders"), this), "BitBtn1");
    SpeedButton5 = speedButton(this, "SpeedButton5", QStringLiteral("Auto-Fill Repeat Between All Left Side Files"),
                               QStringLiteral("Make frames between all files in the left directory"));
    Button2 = named(new QPushButton(QStringLiteral("Left All Moving Right Single"), this), "Button2");
    Button3 = named(new QPushButton(QStringLiteral("Right all Moving Left Single"), this), "Button3");
    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    auto* status = new QLabel(QStringLiteral("Takes the last frame of a segment and the first frame of the next and "
                                             "creates transition frames to be placed in between."),
                              StatusBar1);
    StatusBar1->addWidget(status, 1);
}

void InBetweenMaker::buildLayout()
{
    auto sidePanel = [this](const char* title, QComboBox* drives, QTreeView* folders, QListWidget* files,
                            QWidget* picture, QList<QWidget*> below) {
        auto* box = new QGroupBox(QLatin1String(title), this);
        auto* v = new QVBoxLayout(box);
        v->addWidget(drives);
        v->addWidget(folders, 1);
        v->addWidget(files, 1);
        v->addWidget(picture, 1);
        for (QWidget* w : below)
            v->addWidget(w);
        return box;
    };
    auto* panels = new QHBoxLayout;
    panels->addWidget(sidePanel("Transform From", DriveComboBox1, DirectoryListBox1, FileListBox1, Image4, {BitBtn2}));
    panels->addWidget(sidePanel("Transform Into", DriveComboBox2, DirectoryListBox2, FileListBox2, Image6, {BitBtn3}));
    panels->addWidget(
        sidePanel("Target Images", DriveComboBox3, DirectoryListBox3, FileListBox3, Image5, {Label12, Button1}));

    auto label = [this](const char* text) { return new QLabel(QLatin1String(text), this); };
    auto* naming = new QGridLayout;
    naming->addWidget(label("Series name"), 0, 0);
    naming->addWidget(Edit1, 0, 1);
    naming->addWidget(label("Frame counter"), 0, 2);
    auto* counter = new QHBoxLayout;
    counter->setSpacing(2);
    counter->addWidget(SpinEdit3, 1);
    counter->addWidget(SpeedButton1);
    naming->addLayout(counter, 0, 3);
    naming->addWidget(label("Width"), 0, 4);
    naming->addWidget(SpinEdit1, 0, 5);
    naming->addWidget(label("Height"), 0, 6);
    naming->addWidget(SpinEdit2, 0, 7);
    naming->addWidget(label("Number of Frames to fit between"), 1, 0, 1, 2);
    naming->addWidget(SpinEdit4, 1, 2);
    naming->addWidget(ComboBox1, 1, 3, 1, 3);
    naming->addWidget(BitBtn4, 1, 6, 1, 2);
    naming->setColumnStretch(1, 1);
    naming->setColumnStretch(3, 1);

    auto* options = new QHBoxLayout;
    options->addWidget(CheckBox1);
    options->addSpacing(12);
    options->addWidget(label("Series"));
    options->addWidget(EditSeries);
    options->addWidget(SpinButton1);
    options->addSpacing(12);
    options->addWidget(mb);
    options->addWidget(mrb);
    options->addWidget(BitBtn1);
    options->addStretch(1);
    options->addWidget(sbut);

    auto* whole = new QHBoxLayout;
    whole->addWidget(SpeedButton5);
    whole->addWidget(Button2);
    whole->addWidget(Button3);
    whole->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->addWidget(label5);
    layout->addLayout(panels, 1);
    layout->addLayout(naming);
    layout->addLayout(options);
    layout->addLayout(whole);
    layout->addWidget(ProgressBar1);
    layout->addWidget(StatusBar1);
}

void InBetweenMaker::buildMenus()
{
    MainMenu1 = named(new QMenuBar(this), "MainMenu1");
    layout()->setMenuBar(MainMenu1);
    auto add = [this](QMenu* menu, const char* name, const QString& text, auto handler) {
        QAction* action = platform::ui::addNamedItem(menu, name, text);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu* file = MainMenu1->addMenu(QStringLiteral("&File"));
    LoadintoLeftSide1 = add(file, "LoadintoLeftSide1", QStringLiteral("Load into &Left Side"),
                            [this] { LoadintoLeftSide1Click(); });
    LoadintoRightSide1 = add(file, "LoadintoRightSide1", QStringLiteral("Load into &Right Side"),
                             [this] { LoadintoRightSide1Click(); });
    file->addSeparator();
    Exit1 = add(file, "Exit1", QStringLiteral("E&xit"), [this] { close(); });
    QMenu* help = MainMenu1->addMenu(QStringLiteral("&Help"));
    Help1 = add(help, "Help1", QStringLiteral("Help"), [] {});
    About1 = add(help, "About1", QStringLiteral("&About"), [] { segmorphAboutBox->show(); });

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    add(PopupMenu1, "SelectAll1", QStringLiteral("Select &All"), [this] { selectAllTargets(true); });
    add(PopupMenu1, "DeselectAll1", QStringLiteral("&Deselect All"), [this] { selectAllTargets(false); });
}

void InBetweenMaker::wire()
{
    connect(FileListBox1, &QListWidget::itemClicked, this,
            [this] { loadSide(Side::From, left_->filePath(FileListBox1->currentRow())); });
    connect(FileListBox2, &QListWidget::itemClicked, this,
            [this] { loadSide(Side::Into, right_->filePath(FileListBox2->currentRow())); });
    connect(BitBtn2, &QPushButton::clicked, this, &InBetweenMaker::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &InBetweenMaker::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &InBetweenMaker::BitBtn1Click);
    connect(target_, &FolderTrio::directoryChanged, this, [this](const QString& folder) {
        Label12->setText(folder);
        updatePreviewButton();
    });
    connect(FileListBox3, &QListWidget::itemDoubleClicked, this, &InBetweenMaker::FileListBox3DblClick);
    connect(FileListBox3, &QListWidget::itemSelectionChanged, this, &InBetweenMaker::updatePreviewButton);
    connect(FileListBox3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(FileListBox3->viewport()->mapToGlobal(at)); });
    connect(SpinEdit4, &QSpinBox::valueChanged, this, [this](int value) {
        framesbetween = value;
        label5->setCaption(framePath(SpinEdit3->value()));
    });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpinEdit3->setValue(0); });
    connect(BitBtn4, &QPushButton::clicked, this, &InBetweenMaker::BitBtn4Click);
    connect(sbut, &QToolButton::clicked, this, &InBetweenMaker::sbutClick);
    connect(Button1, &QPushButton::clicked, this, &InBetweenMaker::Button1Click);
    connect(Timer1, &QTimer::timeout, this, &InBetweenMaker::showf);
    connect(mb, &QToolButton::clicked, this, &InBetweenMaker::mbClick);
    connect(mrb, &QToolButton::clicked, this, &InBetweenMaker::doDirChange);
    connect(SpinButton1, &platform::SpinButton::upClick, this, &InBetweenMaker::SpinButton1UpClick);
    connect(SpinButton1, &platform::SpinButton::downClick, this, &InBetweenMaker::SpinButton1DownClick);
    connect(SpeedButton5, &QToolButton::clicked, this, &InBetweenMaker::SpeedButton5Click);
    connect(Button2, &QPushButton::clicked, this, &InBetweenMaker::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &InBetweenMaker::Button3Click);
}

void InBetweenMaker::FormCreate()
{
    framesbetween = 0;
    transkind = 0;
    savedcounter = 0;
    previewpos = 0;
    fromloaded = false;
    intoloaded = false;
    Label12->setText(targetFolder());
    label5->setCaption(framePath(SpinEdit3->value()));
    loadStartPicture(QStringLiteral("ps.bmp"), Image1, Image4);
    loadStartPicture(QStringLiteral("ps2.bmp"), Image3, Image6);
    move(5, 5);
}

void InBetweenMaker::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        for (FolderTrio* trio : {left_, right_, target_}) {
            trio->setMask(QStringLiteral("*.bmp"));
            trio->pointAtDrive();
        }
        doDirChange();
    }
    QWidget::showEvent(event);
}

QString InBetweenMaker::getfname(int N) const
{
    return frameFileName(N);
}

QString InBetweenMaker::targetFolder() const
{
    return target_->directory();
}

QString InBetweenMaker::framePath(int counter) const
{
    return inbetween::framePath(targetFolder(), Edit1->text(), counter);
}

// --- Folder memory ---

void InBetweenMaker::mbClick()
{
    if (!platform::writeLines(memoryFile(), {DriveComboBox1->currentText(), left_->directory()}))
        platform::ui::messageBox(this, QStringLiteral("Unable to write to disk"), QStringLiteral("Save Error"),
                                 platform::ui::Buttons::OkCancel);
    mrb->setEnabled(true);
}

void InBetweenMaker::doDirChange()
{
    if (!QFileInfo::exists(memoryFile())) {
        mrb->setEnabled(false);
        return;
    }
    mrb->setEnabled(true);
    // A damaged memory file is passed over without a word.
    const std::optional<QStringList> lines = platform::readLines(memoryFile());
    if (!lines || lines->size() < 2 || !QFileInfo(lines->at(1)).isDir())
        return;
    for (FolderTrio* trio : {left_, right_, target_})
        trio->setDirectory(lines->at(1));
}

// --- Series letter ---

void InBetweenMaker::SpinButton1UpClick()
{
    EditSeries->setText(inbetween::stepSeriesLetter(EditSeries->text(), true));
}

void InBetweenMaker::SpinButton1DownClick()
{
    EditSeries->setText(inbetween::stepSeriesLetter(EditSeries->text(), false));
}
