/*
 * Builds the window that makes transition frames between two pictures, connects its controls to
 * the commands and gives it its start values. Construction has a fixed order: the controls, the
 * layout that places them, the menus that hang on that layout, the connections, and last the start
 * values, which read the target list's folder. After that, signals carry control: a clicked file
 * goes to loadSide, and the buttons go to the commands. Frame paths are joined from the target
 * folder, the series name and a counter. When the program shows the window, the three folder lists
 * are set up anew and the memorized folder is recalled.
 */
#include "animation/in_between_maker.h"
#include "animation/foldermemory.h"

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
#include "platform/localfiles.h"

using platform::ui::named;

namespace {

// The rows of transitionKindBox come from this table in this order, so a row number is a place
// here: Fade Out is row 1 and Zoom In is row 17. An entry put in the middle moves the row of each
// one after it. The captions must stay plain Latin-1, as they are read through QLatin1String.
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

// The parent owns the control and deletes it. The size given here matters most for controls that
// no layout places, since nothing else in the building code sizes those.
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
    // The two parts are joined with nothing between them, so programFolder() has to end in a
    // separator.
    const QString path = platform::programFolder() + file;
    if (!platform::localPathExists(path))
        return;
    const QImage picture(path);
    if (picture.isNull())
        return;
    a->setBitmap(picture);
    b->setBitmap(picture);
}

// The bounds are inclusive, and the parent owns the box.
QSpinBox* spinEdit(QWidget* parent, const char* name, int low, int high, int value)
{
    auto* spin = named(new QSpinBox(parent), name);
    // The range must come before the value. A new QSpinBox runs from 0 to 99, so a width of 300
    // set first would be cut to 99 and stay there after the range grew.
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

} // namespace

// The about box is taken as a reference to the caller's pointer, not as a copy of it. The caller
// may therefore fill the pointer in after this window is built, but the pointer variable itself
// must outlive the window; a temporary passed here would leave the reference dangling.
InBetweenMaker::InBetweenMaker(SegmorphAboutBox* const& about, QWidget* parent)
    : QWidget(parent)
    , segmorphAboutBox_(about)
{
    setObjectName(QStringLiteral("inBetweenMaker"));
    setWindowTitle(QStringLiteral("Segmorph: Add Frames Between Two Segments"));
    buildControls();
    buildLayout();
    buildMenus();
    wire();
    applyIcons(this);
    // The larger of the two sizes is taken for width and height separately: a hint of 1040 by 650
    // gives 1040 by 700. The hint comes from the layout, so this has to follow buildLayout.
    resize(minimumSizeHint().expandedTo(QSize(980, 700)));
    platform::scrollWhenTooTall(this);
    // Runs after wire, so changes made in here already reach the connected handlers.
    setStartState();
}

// Creates each control with its limits and first value but connects nothing, so the values set
// here start no handler of this window. The later build steps use these pointers without a null
// test, so a control they name must be made here.
void InBetweenMaker::buildControls()
{
    // These three hold pictures for the computation and are in no layout. They start at 300 by
    // 250, the same as the first values of the target width and height boxes.
    fromImage = imageControl(this, "fromImage", {300, 250});
    intoImage = imageControl(this, "intoImage", {300, 250});
    workImage = imageControl(this, "workImage", {300, 250});
    for (platform::ImageControl* hidden : {fromImage, intoImage, workImage})
        hidden->hide();
    fromThumbnail = imageControl(this, "fromThumbnail", {160, 120});
    intoThumbnail = imageControl(this, "intoThumbnail", {160, 120});
    targetImage = imageControl(this, "targetImage", {160, 120});
    for (platform::ImageControl* shown : {fromThumbnail, intoThumbnail, targetImage}) {
        shown->setStretch(true);
        shown->setMinimumSize(160, 120);
        // The events of all three shown pictures pass through this window's eventFilter first, but
        // only the From and Into thumbnails accept drops; the target picture does not.
        shown->installEventFilter(this);
    }
    fromThumbnail->setAcceptDrops(true);
    intoThumbnail->setAcceptDrops(true);

    fromDriveBox = named(new QComboBox(this), "fromDriveBox");
    fromFolderTree = named(new QTreeView(this), "fromFolderTree");
    fromFileList = named(new QListWidget(this), "fromFileList");
    fromFileList->setToolTip(QStringLiteral("Click to select source image"));
    intoDriveBox = named(new QComboBox(this), "intoDriveBox");
    intoFolderTree = named(new QTreeView(this), "intoFolderTree");
    intoFileList = named(new QListWidget(this), "intoFileList");
    intoFileList->setToolTip(QStringLiteral("Click to select destination image"));
    targetDriveBox = named(new QComboBox(this), "targetDriveBox");
    targetFolderTree = named(new QTreeView(this), "targetFolderTree");
    targetFileList = named(new QListWidget(this), "targetFileList");
    targetFileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    targetFileList->setContextMenuPolicy(Qt::CustomContextMenu);
    // A long volume root would widen the window: the box shows its start.
    for (QComboBox* drives : {fromDriveBox, intoDriveBox, targetDriveBox}) {
        drives->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        drives->setMinimumContentsLength(12);
    }
    for (QTreeView* tree : {fromFolderTree, intoFolderTree, targetFolderTree})
        tree->setMinimumHeight(90);
    for (QListWidget* list : {fromFileList, intoFileList, targetFileList})
        list->setMinimumHeight(80);
    // Each trio ties one drive box, folder tree and file list together, so the three widgets must
    // exist before it. The window is the parent of the trios and deletes them.
    left_ = new FolderTrio(fromDriveBox, fromFolderTree, fromFileList, this);
    right_ = new FolderTrio(intoDriveBox, intoFolderTree, intoFileList, this);
    target_ = new FolderTrio(targetDriveBox, targetFolderTree, targetFileList, this);

    pasteFromButton = named(new QPushButton(QStringLiteral("or Paste Frame"), this), "pasteFromButton");
    pasteIntoButton = named(new QPushButton(QStringLiteral("or Paste Frame"), this), "pasteIntoButton");
    targetFolderLabel = named(new QLabel(this), "targetFolderLabel");
    targetFolderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An explicit minimum replaces the label's own, which would be the width of its text. Without
    // it a long folder path would force the whole window wider.
    targetFolderLabel->setMinimumWidth(120);
    seriesNameEdit = named(new QLineEdit(QStringLiteral("MyTransition"), this), "seriesNameEdit");
    // Half the int range each way leaves room for adding to the counter: doMoving computes counter
    // + passes - 1, which from the top value of 1073741823 can still grow by as much again before
    // it overflows. Negative numbers are allowed.
    frameCounterBox = spinEdit(this, "frameCounterBox", INT_MIN / 2, INT_MAX / 2, 0);
    zeroCounterButton =
        speedButton(this, "zeroCounterButton", QStringLiteral("0"), QStringLiteral("Zero the file counter"));
    targetWidthBox = spinEdit(this, "targetWidthBox", 10, 4000, 300);
    targetHeightBox = spinEdit(this, "targetHeightBox", 10, 4000, 250);
    framesBetweenBox = spinEdit(this, "framesBetweenBox", 0, 100000, 4);
    transitionKindBox = named(new QComboBox(this), "transitionKindBox");
    for (const char* caption : kKindCaptions)
        transitionKindBox->addItem(QLatin1String(caption));
    transitionKindBox->setPlaceholderText(QLatin1String(kKindCaptions[0]));
    // Adding the first caption to the empty box selected row 0, and this takes the selection back.
    // The box then shows the placeholder, which reads the same as row 0, while currentIndex() is
    // -1. Code that uses the row must be ready for that value.
    transitionKindBox->setCurrentIndex(-1);
    createImagesButton = named(new QPushButton(QStringLiteral("Create Images"), this), "createImagesButton");
    createImagesButton->setEnabled(false);
    warnBeforeOverwriteBox =
        named(new QCheckBox(QStringLiteral("Warn Before Overwrite"), this), "warnBeforeOverwriteBox");
    warnBeforeOverwriteBox->setChecked(true);
    seriesLetterEdit = named(new QLineEdit(QStringLiteral("a"), this), "seriesLetterEdit");
    seriesLetterEdit->setToolTip(QStringLiteral("Change to fill in more"));
    seriesLetterEdit->setMaximumWidth(40);
    seriesLetterEdit->installEventFilter(this);
    seriesLetterSpin = named(new platform::SpinButton(this), "seriesLetterSpin");
    // Serves as a flag rather than as a control. The runs over whole lists untick it before their
    // loop and test it once the two pictures of a step are loaded, so a tick set meanwhile ends
    // the run there.
    stopRequest = named(new QCheckBox(this), "stopRequest");
    stopRequest->hide();
    stopButton = speedButton(this, "stopButton", QStringLiteral("Stop"), QStringLiteral("Stop"));
    stopButton->hide();
    nextFrameLabel = named(new TLabel3d(this), "nextFrameLabel");
    nextFrameLabel->setAStyle3D(Raised3d);
    frameProgressBar = named(new QProgressBar(this), "frameProgressBar");
    frameProgressBar->setRange(0, 100);
    frameProgressBar->setValue(0);
    frameProgressBar->setTextVisible(false);
    previewButton = named(new QPushButton(QStringLiteral("Preview"), this), "previewButton");
    previewButton->setEnabled(false);
    previewTimer = named(new QTimer(this), "previewTimer");
    // One tick each 50 ms shows up to 20 preview frames a second. The timer is only set up here,
    // not started.
    previewTimer->setInterval(50);
    memorizeFolderButton =
        speedButton(this, "memorizeFolderButton", QStringLiteral("M"), QStringLiteral("Memorize folder location"));
    recallFolderButton =
        speedButton(this, "recallFolderButton", QStringLiteral("MR"), QStringLiteral("Recall folder location"));
    recallFolderButton->setEnabled(false);
    foldersButton = named(new QPushButton(QStringLiteral("Folders"), this), "foldersButton");
    transformAllButton =
        speedButton(this, "transformAllButton", QStringLiteral("Auto-Fill Repeat Between All Left Side Files"),
                    QStringLiteral("Make frames between all files in the left directory"));
    leftAllMovingButton =
        named(new QPushButton(QStringLiteral("Left All Moving Right Single"), this), "leftAllMovingButton");
    rightAllMovingButton =
        named(new QPushButton(QStringLiteral("Right all Moving Left Single"), this), "rightAllMovingButton");
    statusBar = named(new QStatusBar(this), "statusBar");
    statusBar->setSizeGripEnabled(false);
    auto* status = new QLabel(QStringLiteral("Takes the last frame of a segment and the first frame of the next and "
                                             "creates transition frames to be placed in between."),
                              statusBar);
    statusBar->addWidget(status, 1);
}

void InBetweenMaker::buildLayout()
{
    // The folder and its files on the left, the picture beside them: the
    // window keeps to the height of a screen of 800 lines.
    auto sidePanel = [this](const char* title, QComboBox* drives, QTreeView* folders, QListWidget* files,
                            QWidget* picture, QList<QWidget*> below) {
        auto* box = new QGroupBox(QLatin1String(title), this);
        auto* grid = new QGridLayout(box);
        grid->addWidget(drives, 0, 0);
        grid->addWidget(folders, 1, 0);
        grid->addWidget(files, 2, 0);
        // The picture spans the three rows of drives, folders and files in the second column, so
        // it adds no height below them.
        grid->addWidget(picture, 0, 1, 3, 1);
        // The extra widgets start under those three rows and span both columns. In the target
        // panel the folder label lands in row 3 and the Preview button in row 4.
        int row = 3;
        for (QWidget* w : below)
            grid->addWidget(w, row++, 0, 1, 2);
        // Spare height is shared equally by the folder tree and the file list, while the drive box
        // keeps its own height. The two columns share spare width in the same way.
        grid->setRowStretch(1, 1);
        grid->setRowStretch(2, 1);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        return box;
    };
    auto* panels = new QHBoxLayout;
    panels->addWidget(
        sidePanel("Transform From", fromDriveBox, fromFolderTree, fromFileList, fromThumbnail, {pasteFromButton}));
    panels->addWidget(
        sidePanel("Transform Into", intoDriveBox, intoFolderTree, intoFileList, intoThumbnail, {pasteIntoButton}));
    panels->addWidget(
        sidePanel("Target Images", targetDriveBox, targetFolderTree, targetFileList, targetImage,
                  {targetFolderLabel, previewButton}));

    // Makes a caption owned by the window. No member keeps it, so its text stays fixed once the
    // layout has it.
    auto label = [this](const char* text) { return new QLabel(QLatin1String(text), this); };
    auto* naming = new QGridLayout;
    naming->addWidget(label("Series name"), 0, 0);
    naming->addWidget(seriesNameEdit, 0, 1);
    naming->addWidget(label("Frame counter"), 0, 2);
    auto* counter = new QHBoxLayout;
    counter->setSpacing(2);
    counter->addWidget(frameCounterBox, 1);
    counter->addWidget(zeroCounterButton);
    naming->addLayout(counter, 0, 3);
    naming->addWidget(label("Width"), 0, 4);
    naming->addWidget(targetWidthBox, 0, 5);
    naming->addWidget(label("Height"), 0, 6);
    naming->addWidget(targetHeightBox, 0, 7);
    naming->addWidget(label("Number of Frames to fit between"), 1, 0, 1, 2);
    naming->addWidget(framesBetweenBox, 1, 2);
    naming->addWidget(transitionKindBox, 1, 3, 1, 3);
    naming->addWidget(createImagesButton, 1, 6, 1, 2);
    naming->setColumnStretch(1, 1);
    naming->setColumnStretch(3, 1);

    auto* options = new QHBoxLayout;
    options->addWidget(warnBeforeOverwriteBox);
    options->addSpacing(12);
    options->addWidget(label("Series"));
    options->addWidget(seriesLetterEdit);
    options->addWidget(seriesLetterSpin);
    options->addSpacing(12);
    options->addWidget(memorizeFolderButton);
    options->addWidget(recallFolderButton);
    options->addWidget(foldersButton);
    options->addStretch(1);
    // The stretch before it pushes the Stop button to the right edge. A hidden widget takes no
    // room in a layout, so the row closes up until the button is shown.
    options->addWidget(stopButton);

    auto* whole = new QHBoxLayout;
    whole->addWidget(transformAllButton);
    whole->addWidget(leftAllMovingButton);
    whole->addWidget(rightAllMovingButton);
    whole->addStretch(1);

    // Passing the window makes this its top layout, which gives the placed widgets their parent
    // and lets buildMenus find it through layout().
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->addWidget(nextFrameLabel);
    // Only the panels have a stretch factor, so they take the extra height when the window grows
    // and the rows beneath keep theirs.
    layout->addLayout(panels, 1);
    layout->addLayout(naming);
    layout->addLayout(options);
    layout->addLayout(whole);
    layout->addWidget(frameProgressBar);
    layout->addWidget(statusBar);
}

void InBetweenMaker::buildMenus()
{
    mainMenu = named(new QMenuBar(this), "mainMenu");
    // The menu bar hangs on the window's layout, which keeps room for it above the other rows.
    // layout() is null until buildLayout has run, so the menus cannot be built earlier.
    layout()->setMenuBar(mainMenu);
    // Adds a named item and connects it. With the window as context object, the connection ends
    // when the window is destroyed, so a handler that captures this cannot run afterwards.
    auto add = [this](QMenu* menu, const char* name, const QString& text, auto handler) {
        QAction* action = platform::ui::addNamedItem(menu, name, text);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu* file = mainMenu->addMenu(QStringLiteral("&File"));
    loadIntoLeftSideAction = add(file, "loadIntoLeftSideAction", QStringLiteral("Load into &Left Side"),
                                 [this] { loadIntoLeftSide(); });
    loadIntoRightSideAction = add(file, "loadIntoRightSideAction", QStringLiteral("Load into &Right Side"),
                                  [this] { loadIntoRightSide(); });
    file->addSeparator();
    exitAction = add(file, "exitAction", QStringLiteral("E&xit"), [this] { close(); });
    QMenu* help = mainMenu->addMenu(QStringLiteral("&Help"));
    helpAction = add(help, "helpAction", QStringLiteral("Help"), [] {});
    // The pointer is read through the reference at the moment of the click, so the about box has
    // to exist by then, though not before.
    aboutAction = add(help, "aboutAction", QStringLiteral("&About"), [this] { segmorphAboutBox_->show(); });

    // Belongs to no menu bar; it opens at the mouse over the target list, through the connection
    // made in wire.
    targetListMenu = named(new QMenu(this), "targetListMenu");
    add(targetListMenu, "SelectAll1", QStringLiteral("Select &All"), [this] { selectAllTargets(true); });
    add(targetListMenu, "DeselectAll1", QStringLiteral("&Deselect All"), [this] { selectAllTargets(false); });
}

// Connects signals to commands once, at construction. A second call would double each connection,
// and one click would then run its command twice.
void InBetweenMaker::wire()
{
    // Only a mouse click loads a picture. Moving the selection from code sends no itemClicked,
    // which is why the runs over whole lists select their rows and then call loadSide themselves.
    connect(fromFileList, &QListWidget::itemClicked, this,
            [this] { loadSide(Side::From, left_->filePath(fromFileList->currentRow())); });
    connect(intoFileList, &QListWidget::itemClicked, this,
            [this] { loadSide(Side::Into, right_->filePath(intoFileList->currentRow())); });
    connect(pasteFromButton, &QPushButton::clicked, this, &InBetweenMaker::pasteFromSide);
    connect(pasteIntoButton, &QPushButton::clicked, this, &InBetweenMaker::pasteIntoSide);
    connect(foldersButton, &QPushButton::clicked, this, &InBetweenMaker::browseFolders);
    // A folder change sent before this connection existed is lost, so setStartState fills in the
    // label for the first folder.
    connect(target_, &FolderTrio::directoryChanged, this, [this](const QString& folder) {
        targetFolderLabel->setText(folder);
        updatePreviewButton();
    });
    connect(targetFileList, &QListWidget::itemDoubleClicked, this, &InBetweenMaker::showTargetFrame);
    connect(targetFileList, &QListWidget::itemSelectionChanged, this, &InBetweenMaker::updatePreviewButton);
    // The signal comes only because the list's context menu policy is CustomContextMenu. For a
    // scrolling view the point is relative to the viewport, not to the list's frame, so the
    // viewport has to map it to the screen. popup returns at once, without waiting for a choice.
    connect(targetFileList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { targetListMenu->popup(targetFileList->viewport()->mapToGlobal(at)); });
    // Comes only when the number really changes; setting the value already shown sends nothing.
    connect(framesBetweenBox, &QSpinBox::valueChanged, this, [this](int value) {
        framesBetween = value;
        nextFrameLabel->setCaption(framePath(frameCounterBox->value()));
    });
    connect(zeroCounterButton, &QToolButton::clicked, this, [this] { frameCounterBox->setValue(0); });
    connect(createImagesButton, &QPushButton::clicked, this, &InBetweenMaker::createImages);
    connect(stopButton, &QToolButton::clicked, this, &InBetweenMaker::stopRun);
    connect(previewButton, &QPushButton::clicked, this, &InBetweenMaker::startPreview);
    connect(previewTimer, &QTimer::timeout, this, &InBetweenMaker::showNextPreviewFrame);
    connect(memorizeFolderButton, &QToolButton::clicked, this, &InBetweenMaker::memorizeFolder);
    connect(recallFolderButton, &QToolButton::clicked, this, &InBetweenMaker::recallFolder);
    connect(seriesLetterSpin, &platform::SpinButton::upClick, this, &InBetweenMaker::nextSeriesLetter);
    connect(seriesLetterSpin, &platform::SpinButton::downClick, this, &InBetweenMaker::previousSeriesLetter);
    connect(transformAllButton, &QToolButton::clicked, this, &InBetweenMaker::transformAll);
    connect(leftAllMovingButton, &QPushButton::clicked, this, &InBetweenMaker::leftAllMovingRightSingle);
    connect(rightAllMovingButton, &QPushButton::clicked, this, &InBetweenMaker::rightAllMovingLeftSingle);
}

// Needs the target trio and the name and counter boxes, because both labels filled in here are
// made from them.
void InBetweenMaker::setStartState()
{
    // Starts at 0 although the box shows 4, since the box got its value before its signal was
    // connected. The count is set from the checks before a run, so nothing should read it earlier.
    framesBetween = 0;
    transitionKind = 0;
    savedCounter = 0;
    previewPosition = 0;
    // The start pictures loaded below do not change these flags: they are shown, but do not count
    // as pictures loaded by the user.
    fromLoaded = false;
    intoLoaded = false;
    targetFolderLabel->setText(targetFolder());
    nextFrameLabel->setCaption(framePath(frameCounterBox->value()));
    // The hidden picture and its thumbnail get the same bitmap, so what is seen matches what a
    // transition would read.
    loadStartPicture(QStringLiteral("ps.bmp"), fromImage, fromThumbnail);
    loadStartPicture(QStringLiteral("ps2.bmp"), intoImage, intoThumbnail);
    move(5, 5);
}

void InBetweenMaker::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, such as a return from the minimized state.
    // It is left out so that the user keeps the folders then open; only a show asked for by the
    // program sets the lists up again.
    if (!event->spontaneous()) {
        for (FolderTrio* trio : {left_, right_, target_}) {
            trio->setMask(QStringLiteral("*.bmp"));
            trio->pointAtDrive();
        }
        // Comes after the loop so that a memorized folder has the last word over the place
        // pointAtDrive chose. With none memorized, the lists stay where the loop left them.
        recallFolder();
    }
    QWidget::showEvent(event);
}

QString InBetweenMaker::numberedFileName(int N) const
{
    return frameFileName(N);
}

QString InBetweenMaker::targetFolder() const
{
    return target_->directory();
}

QString InBetweenMaker::framePath(int counter) const
{
    // The namespace must be written out: inside this class a bare framePath means this method,
    // which takes only a counter. Folder and series name are read anew on each call, so the same
    // counter gives another path once the user changes either.
    return inbetween::framePath(targetFolder(), seriesNameEdit->text(), counter);
}

// --- Folder memory ---

void InBetweenMaker::memorizeFolder()
{
    if (!platform::writeLines(folderMemoryFile(), {fromDriveBox->currentText(), left_->directory()}))
        platform::ui::messageBox(this, QStringLiteral("Unable to write to disk"), QStringLiteral("Save Error"),
                                 platform::ui::Buttons::OkCancel);
    recallFolderButton->setEnabled(true);
}

void InBetweenMaker::recallFolder()
{
    // Having no memorized folder is a normal state, so the button is greyed and no message
    // appears.
    if (!folderIsMemorized()) {
        recallFolderButton->setEnabled(false);
        return;
    }
    recallFolderButton->setEnabled(true);
    // A damaged memory file is passed over without a word.
    const std::optional<QStringList> lines = platform::readLines(folderMemoryFile(), platform::LineText::Names);
    // The size test must stand before at(1), which may not be called on a shorter list. A folder
    // that is gone since it was memorized ends here too, with all three lists left unchanged.
    if (!lines || lines->size() < 2 || !platform::isLocalFolder(lines->at(1)))
        return;
    // The one stored folder goes to all three lists, so after a recall the target folder is the
    // source folder as well until the user picks another.
    for (FolderTrio* trio : {left_, right_, target_})
        trio->setDirectory(lines->at(1));
}

// --- Series letter ---

void InBetweenMaker::nextSeriesLetter()
{
    // The second argument gives the direction, true for forward and false for back. The text is
    // read from the edit each time, so a letter typed by hand is where the next step starts.
    seriesLetterEdit->setText(inbetween::stepSeriesLetter(seriesLetterEdit->text(), true));
}

void InBetweenMaker::previousSeriesLetter()
{
    seriesLetterEdit->setText(inbetween::stepSeriesLetter(seriesLetterEdit->text(), false));
}
