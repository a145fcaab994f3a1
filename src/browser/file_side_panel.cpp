/*
 * Builds the side panel with the drive box, the folder and file lists, their memory buttons and
 * two menus, and turns what the user does there into signals or calls on the panel. A drive choice
 * moves the folder list, and the folder list's change of directory in turn sets the folder of the
 * file list. Menu items are created under object names and connected later by looking those names
 * up, so the menus must be built before the connections. Other parts of the browser add their own
 * widgets and menu items through addBelowLists and extendFileListMenu.
 */
#include "browser/file_side_panel.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "browser/browser_buttons.h"
#include "browser/filemask.h"
#include "browser/folderlistbox.h"
#include "browser/slide_show.h"
#include "platform/startfolder.h"
#include "platform/ui/keyrowchoice.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/named.h"
#include "platform/localfiles.h"

using browserbuttons::toolButton;
using platform::ui::named;

namespace {

// Base is the palette role item views paint behind their rows. The palette is copied, changed and
// set back, so the other colours stay as they were.
void setListColour(QWidget* list, const QColor& colour)
{
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, colour);
    list->setPalette(palette);
}

} // namespace

// The slide show must already exist, since buildMenus calls it at once to add its start item. The
// signals are connected before the first setDirectory, so a change reported by that call already
// reaches setFileListFolder.
FileSidePanel::FileSidePanel(QWidget* parent, SlideShow* slideShow) : QFrame(parent)
{
    setObjectName(QStringLiteral("sidePanel"));
    setAutoFillBackground(true);
    setMinimumWidth(200);
    column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    driveBox = named(new QComboBox(this), QStringLiteral("driveBox"));
    for (const QFileInfo& drive : QDir::drives())
        driveBox->addItem(drive.absoluteFilePath());
    column->addWidget(driveBox);

    auto* memory = new QHBoxLayout;
    memorizeFolderButton = toolButton(this, memory, "memorizeFolderButton", QStringLiteral("M"),
                              QStringLiteral("Memorize folder location"));
    recallFolderButton = toolButton(this, memory, "recallFolderButton", QStringLiteral("MR"), QStringLiteral("Recall folder location"));
    fileMemoryButton = toolButton(this, memory, "fileMemoryButton", QStringLiteral("m"),
                               QStringLiteral("Select File Memory"));
    memory->addStretch(1);
    refreshLabel = named(new QLabel(QStringLiteral("= Refresh ="), this), QStringLiteral("refreshLabel"));
    refreshLabel->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter watches for the mouse release.
    refreshLabel->installEventFilter(this);
    memory->addWidget(refreshLabel);
    column->addLayout(memory);

    folderList = named(new FolderListBox(this), QStringLiteral("folderList"));
    folderList->setMinimumHeight(120);
    // The stretches 2 here and 3 for the file list share out the spare height; widgets added later
    // have stretch 0 and leave it to the lists.
    column->addWidget(folderList, 2);
    fileList = named(new QListWidget(this), QStringLiteral("fileList"));
    fileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fileList->setMinimumHeight(120);
    // With this policy a right click emits customContextMenuRequested, which connectControls
    // answers.
    fileList->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(fileList, 3);
    // Passing over the folder list is told even with no button down.
    folderList->viewport()->setMouseTracking(true);
    folderList->viewport()->installEventFilter(this);

    buildMenus(slideShow);
    connectControls();

    setMask();
    folderList->setDirectory(platform::userStartFolder());
    followFolderMemory();
    // The state is copied from the recall button once, so this has to come after
    // followFolderMemory.
    fileMemoryButton->setEnabled(recallFolderButton->isEnabled());
}

// The names given here are keys: connectControls finds most of these actions by them. A name
// changed in one place only leaves the lookup with a null action and the item without effect.
void FileSidePanel::buildMenus(SlideShow* slideShow)
{
    fileMemoryMenu = new QMenu(this);
    fileMemoryMenu->setObjectName(QStringLiteral("fileMemoryMenu"));
    platform::ui::addNamedItem(fileMemoryMenu, "MemorizeSelectedFile1", QStringLiteral("&Memorize Selected File"));
    platform::ui::addNamedItem(fileMemoryMenu, "RecallSelectedFile1", QStringLiteral("&Recall Selected File"));

    fileListMenu = new QMenu(this);
    fileListMenu->setObjectName(QStringLiteral("fileListMenu"));
    platform::ui::addNamedItem(fileListMenu, "Zoom12", QStringLiteral("Zoom - &1:2   JPEG only"));
    platform::ui::addNamedItem(fileListMenu, "Zoom14", QStringLiteral("Zoom - 1:&4 JPEG only"));
    platform::ui::addNamedItem(fileListMenu, "Normal1", QStringLiteral("&Normal "));
    platform::ui::addNamedItem(fileListMenu, "Zoom21", QStringLiteral("&Zoom +  &2:1"));
    platform::ui::addNamedItem(fileListMenu, "Zoom41", QStringLiteral("Zoo&m +  4:1"));
    fileListMenu->addSeparator();
    platform::ui::addNamedItem(fileListMenu, "RGB1", QStringLiteral("RGB"));
    platform::ui::addNamedItem(fileListMenu, "Greyscale1", QStringLiteral("Greyscale if image is JPEG"));
    fileListMenu->addSeparator();
    slideShow->addStartItem(fileListMenu);
    fileListMenu->addSeparator();
    thumbnailSelectedAction =
        platform::ui::addNamedItem(fileListMenu, "thumbnailSelectedAction", QStringLiteral("&Thumbnail selected files"));
    contactSheetsAction = platform::ui::addNamedItem(fileListMenu, "contactSheetsAction",
                                                QStringLiteral("Thumbnail into &images with filenames"));
}

void FileSidePanel::connectControls()
{
    // The activated signal comes only from a choice by the user, so filling the box or setting its
    // index in code does not move the folder list.
    connect(driveBox, &QComboBox::activated, this,
            [this] { folderList->setDirectory(driveBox->currentText()); });
    connect(folderList, &FolderListBox::directoryChanged, this, &FileSidePanel::setFileListFolder);
    connect(folderList, &QListWidget::itemClicked, this, [this] {
        if (mask_ != standardMask())
            setMask();
    });
    connect(folderList, &QListWidget::itemDoubleClicked, this, [this] { rememberedIndex = 0; });
    connect(fileList, &QListWidget::itemClicked, this, &FileSidePanel::fileChosen);
    // Arrow keys walk the list as clicks do.
    platform::ui::onRowChosenByKey(fileList, [this] { emit fileChosen(); });
    // The opening signal goes out before the popup, which lets directly connected listeners update
    // their items first. The position is in viewport coordinates, hence the mapping through the
    // viewport.
    connect(fileList, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        emit fileListMenuOpening();
        fileListMenu->popup(fileList->viewport()->mapToGlobal(at));
    });
    connect(memorizeFolderButton, &QToolButton::clicked, this, [this] { memorizeFolder(); });
    connect(recallFolderButton, &QToolButton::clicked, this, [this] { recallFolder(); });
    // The menu opens at a fixed offset from the window's top left corner, 170 across and 130 down,
    // wherever the button is.
    connect(fileMemoryButton, &QToolButton::clicked, this,
            [this] { fileMemoryMenu->popup(window()->geometry().topLeft() + QPoint(170, 130)); });
    connect(fileMemoryMenu->findChild<QAction*>(QStringLiteral("MemorizeSelectedFile1")), &QAction::triggered, this,
            &FileSidePanel::memorizeSelectedFile);
    connect(fileMemoryMenu->findChild<QAction*>(QStringLiteral("RecallSelectedFile1")), &QAction::triggered, this,
            &FileSidePanel::recallSelectedFile);

    // Each row ties a menu item to the signal it emits and the number it sends. "Zoom14" emits
    // scaleChosen(2), for instance. The numbers have meaning only within one signal: 0 comes from
    // "Normal1", "Zoom21" and "RGB1" alike.
    struct Item {
        const char* name;
        void (FileSidePanel::*signal)(int);
        int value;
    };
    const Item items[] = {
        {"Zoom12", &FileSidePanel::scaleChosen, 1},       {"Zoom14", &FileSidePanel::scaleChosen, 2},
        {"Normal1", &FileSidePanel::scaleChosen, 0},      {"Zoom21", &FileSidePanel::enlargementChosen, 0},
        {"Zoom41", &FileSidePanel::enlargementChosen, 1}, {"RGB1", &FileSidePanel::colourSpaceChosen, 0},
        {"Greyscale1", &FileSidePanel::colourSpaceChosen, 1},
    };
    // The signal and value are captured by copy because the table is gone once this function
    // returns.
    for (const auto& [name, signal, value] : items)
        connect(fileListMenu->findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this,
                [this, signal, value] { emit (this->*signal)(value); });
    connect(thumbnailSelectedAction, &QAction::triggered, this, &FileSidePanel::thumbnailsAsked);
    connect(contactSheetsAction, &QAction::triggered, this, &FileSidePanel::contactSheetsAsked);
}

// The label's release is consumed after the refresh. A move over the folder list is only reported
// and then passed on, so the list still handles it.
bool FileSidePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == refreshLabel && event->type() == QEvent::MouseButtonRelease) {
        refreshFileList();
        return true;
    }
    // The filter is on the label before the folder list is created, so the pointer is tested
    // first.
    if (folderList && watched == folderList->viewport() && event->type() == QEvent::MouseMove)
        emit folderListHovered();
    return QFrame::eventFilter(watched, event);
}

void FileSidePanel::colourLists(const QColor& colour)
{
    setListColour(fileList, colour);
    setListColour(folderList, colour);
}

// The lists do not return to the same cursor: the file list gets the pointing hand, while the
// folder list goes back to the one it inherits.
void FileSidePanel::showListsWaiting(bool waiting)
{
    if (waiting) {
        fileList->setCursor(Qt::WaitCursor);
        folderList->setCursor(Qt::WaitCursor);
        return;
    }
    fileList->setCursor(Qt::PointingHandCursor);
    folderList->unsetCursor();
}

// Widgets stack in the order of the calls. The layout makes each a child of the panel, which then
// owns it.
void FileSidePanel::addBelowLists(QWidget* widget)
{
    column->addWidget(widget);
}

// The function runs before this call returns, so it may refer to the caller's locals. It must not
// be empty, as calling an empty std::function throws.
void FileSidePanel::extendFileListMenu(const std::function<void(QMenu*)>& build)
{
    build(fileListMenu);
}

// Takes a global position. Unlike a right click in the list, this does not emit
// fileListMenuOpening.
void FileSidePanel::popUpFileListMenu(QPoint at)
{
    fileListMenu->popup(at);
}
