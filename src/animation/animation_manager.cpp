/*
 * Builds a window where BMP files are picked from a folder tree, gathered in a play list and from
 * there previewed, resized or made into a GIF, and wires its controls to their slots. The
 * constructor needs its order: controls, menus, drives, then the start folder, which is looked up
 * among the drives. A change of folder ends in folderChanged, which stores directory_ and reads
 * the file list again. The play list's model signals keep the GIF controls in step with its
 * contents. Closing halts the preview, may be refused over the list, and otherwise empties it.
 */
#include "animation/animation_manager.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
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

#include "animation/foldermemory.h"
#include "animation/preview_window.h"
#include "app/folderchoice.h"
#include "browser/filemask.h"
#include "browser/image_browser.h"
#include "app/updown.h"
#include "platform/imagecontrol.h"
#include "platform/linelistbox.h"
#include "platform/screenplace.h"
#include "platform/startfolder.h"
#include "platform/ui/foldermodel.h"
#include "platform/ui/foldertree.h"
#include "platform/ui/named.h"
#include "platform/localfiles.h"

using platform::ui::named;

namespace {

// Makes a push button owned by parent. An empty hint means no tooltip appears.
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

// A check box used for its state alone, starting checked. The explicit hide() matters: a child
// hidden this way stays hidden when its window is shown.
QCheckBox* hiddenCheck(QWidget* parent, const char* name)
{
    auto* box = named(new QCheckBox(parent), name);
    box->setChecked(true);
    box->hide();
    return box;
}

} // namespace

AnimationManager::AnimationManager(MainFrame& frame, ImagePage& page, const AnimationManagerReach& reach,
                                   QWidget* parent)
    : QWidget(parent)
    , mainFrame_(frame)
    , imagePage_(page)
    , reach_(reach)
{
    setObjectName(QStringLiteral("animationManager"));
    setWindowTitle(QStringLiteral("Animation Manager"));
    buildControls();
    buildMenus();
    resize(980, 640);
    fillDrives();
    // If the start folder lies under none of the listed drives, setDirectory returns without
    // touching directory_, and showEvent then tries the current drive instead.
    setDirectory(platform::userStartFolder());
    platform::centreOnScreen(this);
}

// Makes the helpers that are never laid out (line buffer, two state boxes, timer), then the three
// columns and the status bar. The side builders fill the member pointers that the slots and the
// later constructor steps use, so this has to run first.
void AnimationManager::buildControls()
{
    lineBuffer = named(new platform::LineListBox(this), "lineBuffer");
    lineBuffer->hide();
    listSaved = hiddenCheck(this, "listSaved");
    previewStopped = hiddenCheck(this, "previewStopped");
    previewTimer = named(new QTimer(this), "previewTimer");
    // In milliseconds, and equal to the 200 that previewDelayEdit starts with. That text is set
    // before textChanged is connected, so it does not reach the timer by itself: change both
    // together. The timer is not started here.
    previewTimer->setInterval(200);
    connect(previewTimer, &QTimer::timeout, this, &AnimationManager::previewTick);

    // The folder and list columns share the width 5 to 6, while the play column, with stretch 0,
    // takes no part of the extra width as long as the others can grow.
    auto* columns = new QHBoxLayout;
    columns->addWidget(buildFolderSide(), 5);
    columns->addWidget(buildListSide(), 6);
    columns->addWidget(buildPlaySide(), 0);

    statusBar = named(new QStatusBar(this), "statusBar");
    statusBar->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->addLayout(columns, 1);
    layout->addWidget(statusBar);
}

// Builds the left column: drive, folder tree, file list and small picture, from the widest choice
// down to one file. It returns a widget already owned by the window, for buildControls to place.
QWidget* AnimationManager::buildFolderSide()
{
    auto* side = new QWidget(this);
    driveCombo = named(new QComboBox(side), "driveCombo");
    folderTree = named(new QTreeView(side), "folderTree");
    folderTree->setHeaderHidden(true);
    folderTree->setDragEnabled(true);
    // Folders can be dragged out of the tree, but nothing can be dropped on it.
    folderTree->setDragDropMode(QAbstractItemView::DragOnly);
    folderTree->setMinimumHeight(120);
    fileList = named(new QListWidget(side), "fileList");
    fileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fileList->setToolTip(QStringLiteral("Double click to add filename to preview list"));
    fileList->setMinimumHeight(120);
    refreshButton = toolButton(side, "refreshButton", QStringLiteral("Refresh"));
    memorizeFolderButton = toolButton(side, "memorizeFolderButton", QStringLiteral("M"),
                                      QStringLiteral("Memorize folder location"));
    recallFolderButton = toolButton(side, "recallFolderButton", QStringLiteral("MR"),
                                    QStringLiteral("Memory location"));
    // Stays disabled until showEvent has asked whether a folder is memorized.
    recallFolderButton->setEnabled(false);
    auto* view = new QFrame(side);
    view->setFrameShape(QFrame::StyledPanel);
    view->setFrameShadow(QFrame::Sunken);
    smallView = named(new platform::ImageControl(view), "smallView");
    smallView->setStretch(true);
    smallView->setMinimumSize(160, 120);
    auto* viewLayout = new QVBoxLayout(view);
    viewLayout->setContentsMargins(1, 1, 1, 1);
    viewLayout->addWidget(smallView);
    // With this policy a right click just emits customContextMenuRequested; Qt shows no menu of
    // its own, so one appears only through a slot connected to that signal.
    smallView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The "#" target leads nowhere. It makes the text a link, and as the label does not open links
    // itself, a click comes out as linkActivated and runs viewLarger.
    viewLargerLink = named(new QLabel(QStringLiteral("<a href=\"#\">View Larger</a>"), side), "viewLargerLink");

    // This signal also fires when code changes the current drive, not just the user. That is why
    // setDirectory blocks it while it sets the combo box.
    connect(driveCombo, &QComboBox::currentIndexChanged, this, &AnimationManager::driveChanged);
    connect(fileList, &QListWidget::itemClicked, this, &AnimationManager::showFileInSmallView);
    // A double click begins with an ordinary click, so showFileInSmallView has normally run for
    // the file before it is added.
    connect(fileList, &QListWidget::itemDoubleClicked, this, &AnimationManager::addFileToList);
    connect(refreshButton, &QToolButton::clicked, this, &AnimationManager::rereadFiles);
    connect(memorizeFolderButton, &QToolButton::clicked, this, &AnimationManager::memorizeFolder);
    connect(recallFolderButton, &QToolButton::clicked, this, &AnimationManager::recallFolder);
    connect(viewLargerLink, &QLabel::linkActivated, this, &AnimationManager::viewLarger);

    auto* memory = new QHBoxLayout;
    memory->addWidget(refreshButton);
    memory->addStretch();
    memory->addWidget(memorizeFolderButton);
    memory->addWidget(recallFolderButton);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->addWidget(driveCombo);
    layout->addWidget(folderTree, 3);
    layout->addLayout(memory);
    layout->addWidget(fileList, 3);
    layout->addWidget(view, 2);
    layout->addWidget(viewLargerLink, 0, Qt::AlignHCenter);
    return side;
}

// Builds the middle column: the play list, a two-column grid of list commands and a bottom row for
// the other windows, help and closing. Some slots connected here touch widgets of the play column,
// which does not exist yet, so they must not run before buildPlaySide is done.
QWidget* AnimationManager::buildListSide()
{
    auto* side = new QWidget(this);
    auto* caption = new QLabel(QStringLiteral("These Filenames Will be played"), side);
    playList = named(new QListWidget(side), "playList");
    playList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    playList->setToolTip(QStringLiteral("These Filenames Will be played"));
    playList->setAcceptDrops(true);
    playList->viewport()->setAcceptDrops(true);
    // An item view gets its mouse and drop events through its viewport, so the filter sits there
    // and not on the list itself. The window's eventFilter sees them before the list does.
    playList->viewport()->installEventFilter(this);
    playList->setContextMenuPolicy(Qt::CustomContextMenu);
    playList->setMinimumSize(260, 200);

    addMarkedButton = button(side, "addMarkedButton", QStringLiteral("Marked"),
                             QStringLiteral("Add filenames to list marked"));
    addLoopButton = button(side, "addLoopButton", QStringLiteral("Loop"));
    insertButton = button(side, "insertButton", QStringLiteral("Insert"),
                          QStringLiteral("Insert filenames into the list"));
    removeButton = button(side, "removeButton", QStringLiteral("Remove"), QStringLiteral("Remove names from list"));
    selectAllButton = button(side, "selectAllButton", QStringLiteral("Select All"));
    deselectAllButton = button(side, "deselectAllButton", QStringLiteral("Deselect All"));
    reverseOrderButton = button(side, "reverseOrderButton", QStringLiteral("Reverse order"));
    halveListButton = toolButton(side, "halveListButton", QStringLiteral("1/2"),
                              QStringLiteral("Remove every other name from list to reduce size"));
    copyTopDownButton = button(side, "copyTopDownButton", QStringLiteral("Top Down"));
    copyBottomUpButton = button(side, "copyBottomUpButton", QStringLiteral("Bottom Up"));
    loadPlayListButton = button(side, "loadPlayListButton", QStringLiteral("Load Play List"));
    savePlayListButton = button(side, "savePlayListButton", QStringLiteral("Save Play List"));
    closeButton = button(side, "closeButton", QStringLiteral("&Close"));
    browserButton = toolButton(side, "browserButton", QStringLiteral("Browser"), QStringLiteral("Open Image Browser"));
    creatorButton = toolButton(side, "creatorButton", QStringLiteral("Creator"), QStringLiteral("Open Image Browser"));
    helpButton = toolButton(side, "helpButton", QStringLiteral("?"), QStringLiteral("Help"));

    connect(addMarkedButton, &QPushButton::clicked, this, &AnimationManager::addMarked);
    connect(addLoopButton, &QPushButton::clicked, this, &AnimationManager::addLoop);
    connect(insertButton, &QPushButton::clicked, this, &AnimationManager::insertMarked);
    connect(removeButton, &QPushButton::clicked, this, &AnimationManager::removeMarked);
    connect(selectAllButton, &QPushButton::clicked, this, &AnimationManager::selectAllEntries);
    connect(deselectAllButton, &QPushButton::clicked, this, &AnimationManager::deselectAllEntries);
    connect(reverseOrderButton, &QPushButton::clicked, this, &AnimationManager::reverseOrder);
    connect(halveListButton, &QToolButton::clicked, this, &AnimationManager::halveList);
    connect(copyTopDownButton, &QPushButton::clicked, this, &AnimationManager::copyFirstMarked);
    connect(copyBottomUpButton, &QPushButton::clicked, this, &AnimationManager::copyLastMarked);
    connect(loadPlayListButton, &QPushButton::clicked, this, &AnimationManager::loadPlayList);
    connect(savePlayListButton, &QPushButton::clicked, this, &AnimationManager::savePlayList);
    connect(closeButton, &QPushButton::clicked, this, &AnimationManager::closeWithPreview);
    connect(playList, &QListWidget::itemDoubleClicked, this, &AnimationManager::removeCurrentEntry);
    // The lambda captures this and not the button, because previewButton is made later, in
    // buildPlaySide. It is read at the time of the press.
    connect(playList, &QListWidget::itemPressed, this, [this] { previewButton->setEnabled(true); });
    // Watching the model, and not each command, catches entries added or removed by whatever
    // route. These two signals have the same type and so can share a loop.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(playList->model(), signal, this, &AnimationManager::updateGifButton);
    // clear() on the list resets the model and does not report removed rows, so the reset needs
    // its own connection; without it the GIF controls would stay enabled over an emptied list.
    connect(playList->model(), &QAbstractItemModel::modelReset, this, &AnimationManager::updateGifButton);

    auto* add = new QGridLayout;
    // The order here is the order on screen, filled row by row. halveListButton has index 7, so it
    // lands in row 7 / 2 = 3, column 7 % 2 = 1. Inserting a button shifts the place of those after
    // it.
    const std::initializer_list<QWidget*> grid = {addMarkedButton,    addLoopButton,      insertButton,
                                                  removeButton,       selectAllButton,    deselectAllButton,
                                                  reverseOrderButton, halveListButton,    copyTopDownButton,
                                                  copyBottomUpButton, loadPlayListButton, savePlayListButton};
    int at = 0;
    for (QWidget* w : grid) {
        // A tool button keeps a fixed width by default, so it is told to expand and fill its
        // column as the push buttons do.
        if (auto* tool = qobject_cast<QToolButton*>(w))
            tool->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        add->addWidget(w, at / 2, at % 2);
        ++at;
    }
    add->setColumnStretch(0, 1);
    add->setColumnStretch(1, 1);
    auto* others = new QHBoxLayout;
    others->addWidget(browserButton);
    others->addWidget(creatorButton);
    others->addWidget(helpButton);
    others->addStretch();
    others->addWidget(closeButton);

    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(playList, 1);
    layout->addLayout(add);
    layout->addLayout(others);
    return side;
}

// Builds the right column in three boxes: preview, resizing and GIF making. The trailing stretch
// keeps them at the top when the window grows.
QWidget* AnimationManager::buildPlaySide()
{
    auto* side = new QWidget(this);

    previewButton = button(side, "previewButton", QStringLiteral("Preview"), QStringLiteral("Play the marked files"));
    // Enabled by the first press on a play list entry, connected in buildListSide.
    previewButton->setEnabled(false);
    stopButton = button(side, "stopButton", QStringLiteral("Stop"), QStringLiteral("Stop the preview"));
    playPositionSpin = named(new QSpinBox(side), "playPositionSpin");
    // The full int range keeps setValue from clamping a position, as the default range of 0 to 99
    // would. The box is disabled, so the user cannot type in it.
    playPositionSpin->setRange(INT_MIN, INT_MAX);
    playPositionSpin->setEnabled(false);
    previewDelayEdit = named(new QLineEdit(QStringLiteral("200"), side), "previewDelayEdit");
    previewDelayArrows = named(new UpDown(previewDelayEdit, 10000, side), "previewDelayArrows");
    frameDelaySpin = named(new QSpinBox(side), "frameDelaySpin");
    // The arrows move in steps of 20, from 200 to 220, but typed values between steps are
    // accepted: 210 stays 210, and the next step up gives 230. Values outside 20 to 1000 are not
    // taken.
    frameDelaySpin->setRange(20, 1000);
    frameDelaySpin->setSingleStep(20);
    frameDelaySpin->setValue(200);
    frameDelaySpin->setToolTip(QStringLiteral("Frame delay multiplier"));
    halfScaleCheck = named(new QCheckBox(QStringLiteral("Show at 1/2 scale"), side), "halfScaleCheck");
    minimizeOnPreviewCheck =
        named(new QCheckBox(QStringLiteral("Minimize Window on preview"), side), "minimizeOnPreviewCheck");
    resizeAllButton = button(side, "resizeAllButton", QStringLiteral("Resize All"),
                             QStringLiteral("Resize all marked frames"));
    resizeProgress = named(new QProgressBar(side), "resizeProgress");
    resizeProgress->hide();

    makeGifButton = button(side, "makeGifButton", QStringLiteral("Make GIF"),
                           QStringLiteral("Use list to create Gif animation"));
    // The list is empty at the start; updateGifButton enables this once an entry is there.
    makeGifButton->setEnabled(false);
    const QString repeatHint = QStringLiteral("Number of times for gif to repeat, checked equals forever till stop.");
    gifRepeatEdit = named(new QLineEdit(QStringLiteral("1"), side), "gifRepeatEdit");
    gifRepeatEdit->setToolTip(repeatHint);
    gifRepeatArrows = named(new UpDown(gifRepeatEdit, 10000, side), "gifRepeatArrows");
    gifRepeatArrows->setToolTip(repeatHint);
    repeatGifCheck = named(new QCheckBox(QStringLiteral("Repeat GIF"), side), "repeatGifCheck");
    gifProgress = named(new QProgressBar(side), "gifProgress");
    gifProgress->hide();

    connect(previewButton, &QPushButton::clicked, this, &AnimationManager::startPreview);
    connect(stopButton, &QPushButton::clicked, this, &AnimationManager::stopPreview);
    // textChanged reports text set by code as well as typing, and also passes half-typed or empty
    // text, so the slot must cope with something that is not a number.
    connect(previewDelayEdit, &QLineEdit::textChanged, this, &AnimationManager::previewDelayChanged);
    // Fires for setValue too, but only if the value differs: setting the position it already has
    // does not run playPositionChanged.
    connect(playPositionSpin, &QSpinBox::valueChanged, this, &AnimationManager::playPositionChanged);
    connect(resizeAllButton, &QPushButton::clicked, this, &AnimationManager::resizeAll);
    connect(makeGifButton, &QPushButton::clicked, this, &AnimationManager::makeGif);
    // clicked is emitted for the user's clicks and not for setChecked, so code that changes this
    // box must call updateRepeatControls itself.
    connect(repeatGifCheck, &QCheckBox::clicked, this, &AnimationManager::updateRepeatControls);

    auto* preview = new QGroupBox(QStringLiteral("Preview"), side);
    auto* p = new QGridLayout(preview);
    p->addWidget(previewButton, 0, 0);
    p->addWidget(stopButton, 0, 1);
    p->addWidget(new QLabel(QStringLiteral("Preview Delay"), preview), 1, 0);
    auto* delay = new QHBoxLayout;
    // No gap, so the edit and its arrows look like one control.
    delay->setSpacing(0);
    delay->addWidget(previewDelayEdit);
    delay->addWidget(previewDelayArrows);
    p->addLayout(delay, 1, 1);
    p->addWidget(new QLabel(QStringLiteral("1000 = 1 second"), preview), 2, 0, 1, 2);
    p->addWidget(new QLabel(QStringLiteral("Frame delay"), preview), 3, 0);
    p->addWidget(frameDelaySpin, 3, 1);
    p->addWidget(halfScaleCheck, 4, 0, 1, 2);
    p->addWidget(minimizeOnPreviewCheck, 5, 0, 1, 2);
    p->addWidget(new QLabel(QStringLiteral("Frame"), preview), 6, 0);
    p->addWidget(playPositionSpin, 6, 1);

    auto* resize = new QGroupBox(QStringLiteral("Resize"), side);
    auto* r = new QVBoxLayout(resize);
    r->addWidget(resizeAllButton);
    r->addWidget(resizeProgress);

    auto* gif = new QGroupBox(QStringLiteral("Animated GIF"), side);
    auto* g = new QGridLayout(gif);
    g->addWidget(makeGifButton, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Repeat"), gif), 1, 0);
    auto* repeat = new QHBoxLayout;
    repeat->setSpacing(0);
    repeat->addWidget(gifRepeatEdit);
    repeat->addWidget(gifRepeatArrows);
    g->addLayout(repeat, 1, 1);
    g->addWidget(repeatGifCheck, 2, 0, 1, 2);
    g->addWidget(gifProgress, 3, 0, 1, 2);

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
    // The namespace is needed: inside the class the bare name finds this member, not the helper.
    platform::ui::fillDrives(driveCombo);
}

// Shows a folder given by path: finds its drive, rereads the tree if the drive differs, then
// selects the folder. A path under none of the listed drives changes nothing, neither the controls
// nor directory_.
void AnimationManager::setDirectory(const QString& folder)
{
    // Makes a relative path absolute against the working directory and tidies it as text, so
    // "/pics/../films/" becomes "/films". Symbolic links are not resolved.
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList roots;
    for (int i = 0; i < driveCombo->count(); ++i)
        roots << driveCombo->itemText(i);
    const QString root = folderchoice::volumeRootOf(clean, roots);
    if (root.isEmpty())
        return;
    // The test of dirs_ covers the first call: the combo box may already show the right drive
    // while the tree has nothing in it yet.
    if (root != driveCombo->currentText() || !dirs_) {
        {
            // Unblocked, the new text would run driveChanged, which would read the tree and select
            // the drive's root before the wanted folder. The inner braces end the blocking before
            // the tree is read.
            const QSignalBlocker quiet(driveCombo);
            driveCombo->setCurrentText(root);
        }
        rereadFolders();
    }
    selectInTree(clean);
}

// Fills the tree for the drive shown. The helper is given the present dirs_ and its result
// replaces it, so a pointer to the earlier model must not be kept across this call. The callback
// leads folder changes reported by the tree to folderChanged.
void AnimationManager::rereadFolders()
{
    dirs_ = platform::ui::rereadFolders(folderTree, driveCombo->currentText(), dirs_,
                                        [this](const QString& folder) { folderChanged(folder); });
}

void AnimationManager::selectInTree(const QString& folder)
{
    platform::ui::selectFolder(folderTree, dirs_, folder);
    // Called directly so that directory_ and the file list follow even if the selection reports no
    // change. Should the callback have run as well, the same folder is merely read again.
    folderChanged(folder);
}

// The entry's text is the path of the drive's root, so it serves both for the tree and as the
// folder to select. The tree is read first, as the selection is made in the new dirs_.
void AnimationManager::driveChanged()
{
    rereadFolders();
    selectInTree(driveCombo->currentText());
}

// Where folder changes from the tree, the drive box and setDirectory come together. The path is
// stored before rereadFiles, which reads directory_. The play list is left alone, so its entries
// survive a change of folder.
void AnimationManager::folderChanged(const QString& folder)
{
    directory_ = QDir::cleanPath(folder);
    rereadFiles();
    updateGifButton();
}

// Replaces the file list with the folder's BMP files. Clearing it drops the selection too, so
// marked files must be marked again after a refresh.
void AnimationManager::rereadFiles()
{
    fileList->clear();
    fileList->addItems(maskedFiles(directory_, QStringLiteral("*.bmp")));
}

// Takes the state from the list's count each time, so it can be called at any moment after the
// controls are built and repeated calls do no harm. While makeGifAction is null, only the button
// is set.
void AnimationManager::updateGifButton()
{
    const bool any = playList->count() > 0;
    makeGifButton->setEnabled(any);
    if (makeGifAction)
        makeGifAction->setEnabled(any);
}

// --- Show and close ---

void AnimationManager::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. Skipping them keeps the status message and the marks in the file list.
    if (!event->spontaneous()) {
        statusBar->clearMessage();
        recallFolderButton->setEnabled(folderIsMemorized());
        // directory_ can be stale if the folder went away while the window was closed, or still
        // empty if the start folder was on no listed drive. The root of the drive shown takes its
        // place.
        if (!platform::isLocalFolder(directory_))
            setDirectory(driveCombo->currentText());
        // Needed even when the folder is still good, since its files may have changed while the
        // window was hidden.
        rereadFiles();
    }
    QWidget::showEvent(event);
}

// Decides whether the window may close. The preview is halted before the question and stays halted
// if the answer keeps the window open. Ignoring the event makes close() return false, which
// closeWithPreview relies on.
void AnimationManager::closeEvent(QCloseEvent* event)
{
    haltPreview();
    statusBar->clearMessage();
    if (!askToKeepList()) {
        event->ignore();
        return;
    }
    // Comes after the question, so a refused close loses no entries. The model reset also disables
    // the GIF controls, and the next opening starts with an empty list.
    playList->clear();
    // The browser may be absent, and one that is not minimized is left as it is.
    if (reach_.browser && reach_.browser->isMinimized())
        reach_.browser->showNormal();
    QWidget::closeEvent(event);
}

// Slot of the Close button. close() sends closeEvent and returns false if that ignored it. The
// title bar's close box reaches closeEvent without coming through here.
void AnimationManager::closeWithPreview()
{
    // The Preview window stays on top of every window, so it goes with the
    // Manager; a Manager kept open by the close question keeps it too.
    if (close())
        reach_.preview->close();
}
