// The image database: its set-up, the moves that file pictures into it, its
// favourites and the alphabet grid that opens a letter's folder.
#include "browser/database_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "browser/databaserecord.h"
#include "browser/group_rename_dialog.h"
#include "browser/file_side_panel.h"
#include "browser/image_browser.h"
#include "browser/imagedatabase.h"
#include "browser/database_structure_dialog.h"
#include "browser/setnames.h"
#include "platform/movefile.h"
#include "platform/ui/letrun.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"
#include "platform/ui/progressstepper.h"
#include "platform/localfiles.h"
#include "platform/localnames.h"

using platform::ui::named;

// The browser is the QObject parent and so deletes the panel. The menu actions are not made here
// but once attach() has handed over buildMenu(), and methods that touch them, such as
// stateChanged(), must not run before that.
DatabasePanel::DatabasePanel(ImageBrowser* browser, FileSidePanel* sidePanel,
                             DatabaseStructureDialog* const& databaseSetUp,
                             GroupRenameDialog* const& groupRename)
    : QObject(browser), browser(browser), sidePanel(sidePanel), databaseStructureDialog_(databaseSetUp),
      groupRenameDialog_(groupRename)
{
    buildControls();
}

// Second half of the set-up, for what the panel does not make itself: the progress bar that
// moveToDatabase() drives, the list it clears, and the file list's menu, which buildMenu()
// extends.
void DatabasePanel::attach(QProgressBar* progressBar, QListWidget* numberedSetNameList)
{
    this->progressBar = progressBar;
    this->numberedSetNameList = numberedSetNameList;
    sidePanel->extendFileListMenu([this](QMenu* fileListMenu) { buildMenu(fileListMenu); });
}

void DatabasePanel::buildControls()
{
    databasePanel = named(new QFrame(sidePanel), QStringLiteral("databasePanel"));
    databasePanel->setFrameShape(QFrame::Panel);
    databasePanel->setFrameShadow(QFrame::Raised);
    databasePanel->setToolTip(
        QStringLiteral("Alphabetical folders will be created beneath Data/Sub Data of a folder you select"));
    databasePanel->setCursor(Qt::PointingHandCursor);
    // A QFrame has no clicked signal, so eventFilter() picks up the press.
    databasePanel->installEventFilter(this);
    auto* inside = new QVBoxLayout(databasePanel);
    inside->setContentsMargins(2, 2, 2, 2);
    auto* caption = new QLabel(QStringLiteral("Choose Database Folder"), databasePanel);
    caption->setAlignment(Qt::AlignCenter);
    // Lets a press on the caption fall through to the frame, where the filter is waiting.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    inside->addWidget(caption);
    sidePanel->addBelowLists(databasePanel);

    alphabetGrid = named(new QTableWidget(kGridRows, kGridColumns, sidePanel), QStringLiteral("alphabetGrid"));
    alphabetGrid->setToolTip(QStringLiteral("Clickonce = current directory, twice = database alphabetical directory"));
    alphabetGrid->horizontalHeader()->hide();
    alphabetGrid->verticalHeader()->hide();
    alphabetGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    alphabetGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    alphabetGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    alphabetGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    alphabetGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    alphabetGrid->horizontalHeader()->setMinimumSectionSize(12);
    alphabetGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    alphabetGrid->verticalHeader()->setMinimumSectionSize(16);
    // Leaves 18 to 24 pixels for each row, shared out by the stretching header.
    alphabetGrid->setMinimumHeight(kGridRows * 18 + 4);
    alphabetGrid->setMaximumHeight(kGridRows * 24 + 4);
    for (int row = 0; row < kGridRows; ++row)
        for (int col = 0; col < kGridColumns; ++col) {
            // gridCharacter() takes the column first and setItem() the row first;
            // alphabetCellSelected() must look the character up in the same order or a cell would
            // act for another letter.
            auto* cell = new QTableWidgetItem(QString(gridCharacter(col, row)));
            cell->setTextAlignment(Qt::AlignCenter);
            alphabetGrid->setItem(row, col, cell);
        }
    // The mouse events of a table arrive at its viewport, so a filter on the table itself would
    // not see the presses on cells.
    alphabetGrid->viewport()->installEventFilter(this);
    alphabetGrid->hide();
    sidePanel->addBelowLists(alphabetGrid);

    // A hidden flag and not a control: ticked, it makes the next press on a cell open that
    // letter's folder instead of filtering the current one.
    openLetterFolderBox = named(new QCheckBox(browser), QStringLiteral("openLetterFolderBox"));
    openLetterFolderBox->hide();
    // Another hidden flag: it tells moveToDatabase() to take set names from the rename dialog.
    // moveAsNumberedSet() ticks it for a single move.
    moveAsSetBox = named(new QCheckBox(browser), QStringLiteral("moveAsSetBox"));
    moveAsSetBox->hide();
    // The grid is shown or hidden as the record says whenever the mouse
    // passes over the folder list.
    connect(sidePanel, &FileSidePanel::folderListHovered, this,
            [this] { alphabetGrid->setVisible(readDatabaseRecord().has_value()); });
}

// Adds the database items to the file list's menu. The state of the items is worked out again each
// time the menu opens, because the record may have been written since.
void DatabasePanel::buildMenu(QMenu* fileListMenu)
{
    fileListMenu->addSeparator();
    selectDatabaseAction =
        platform::ui::addNamedItem(fileListMenu, "selectDatabaseAction", QStringLiteral("&Select Data Base Storage Folder..."));
    selectDatabaseAction->setCheckable(true);
    moveToDatabaseAction = platform::ui::addNamedItem(fileListMenu, "moveToDatabaseAction",
                                                  QStringLiteral("Move selected files sorted alphabetically into database"));
    moveAsNumberedSetAction = platform::ui::addNamedItem(
        fileListMenu, "moveAsNumberedSetAction", QStringLiteral("&Rename Marked Files as a Set and send to database"));
    saveToFavouritesAction =
        platform::ui::addNamedItem(fileListMenu, "saveToFavouritesAction", QStringLiteral("Save to Database $Favorites"));
    goToFavouritesAction = platform::ui::addNamedItem(fileListMenu, "goToFavouritesAction", QStringLiteral("&Go to Database Favorites"));
    moveAllSubFolderFilesAction = platform::ui::addNamedItem(
        fileListMenu, "moveAllSubFolderFilesAction", QStringLiteral("&Move all Database Sub Folder files into current folder"));

    // The check mark is the record's, never the click's.
    connect(selectDatabaseAction, &QAction::triggered, this, [this] {
        selectDatabase();
        // The click has already flipped the check mark by now, so this sets it back if the choice
        // was given up.
        stateChanged();
    });
    connect(moveToDatabaseAction, &QAction::triggered, this, &DatabasePanel::moveToDatabase);
    connect(moveAsNumberedSetAction, &QAction::triggered, this,
            &DatabasePanel::moveAsNumberedSet);
    connect(saveToFavouritesAction, &QAction::triggered, this, &DatabasePanel::saveToFavourites);
    connect(goToFavouritesAction, &QAction::triggered, this, &DatabasePanel::goToFavourites);
    connect(fileListMenu, &QMenu::aboutToShow, this, [this] {
        stateChanged();
        // Has to follow stateChanged(), which brings the check mark it reads up to date.
        moveAllSubFolderFilesAction->setEnabled(selectDatabaseAction->isChecked());
    });
}

// Sets the mark alone; the record, the grid and the other items stay as they are.
void DatabasePanel::markChosen(bool chosen)
{
    selectDatabaseAction->setChecked(chosen);
}

// Brings the menu items, the grid and the browser's folder into line with the record on disk.
// Without a record the browser keeps the folder it had. The item for numbered sets is not switched
// here; moveToDatabase() reports a missing record itself.
void DatabasePanel::stateChanged()
{
    const std::optional<DatabaseRecord> record = readDatabaseRecord();
    selectDatabaseAction->setChecked(record.has_value());
    moveToDatabaseAction->setEnabled(record.has_value());
    saveToFavouritesAction->setEnabled(record.has_value());
    if (record)
        browser->databaseFolder = record->dbfolder;
    alphabetGrid->setVisible(record.has_value());
}

// Handles presses on the "Choose Database Folder" frame and on the grid's cells. A handled press
// returns true and goes no further; mouse moves and presses with another button on the frame pass
// through.
bool DatabasePanel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    // The frame gets its filter before the grid is made, so events can arrive while alphabetGrid
    // is still null.
    if ((!press && type != QEvent::MouseMove) || !alphabetGrid)
        return QObject::eventFilter(watched, event); // also while the window is still being built
    if (watched == databasePanel && press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        selectDatabase();
        stateChanged();
        return true;
    }
    if (watched == alphabetGrid->viewport() && press) {
        // The cell acts on the state of openLetterFolderBox before this press sets it, so
        // the first click filters the current folder and the next one opens
        // the database folder; a double click starts over.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex cell = alphabetGrid->indexAt(mouse->position().toPoint());
        if (cell.isValid()) {
            // The press is kept from the table, which would otherwise have moved to the cell by
            // itself.
            alphabetGrid->setCurrentCell(cell.row(), cell.column());
            alphabetCellSelected(cell.column(), cell.row());
        }
        // Must come after the cell has acted. Two slow left clicks on a letter: the first finds
        // the box clear, filters, and ticks it; the second finds it ticked and opens the folder. A
        // double click sends a press and then a double press, so it does both and leaves the box
        // clear. A press with another button clears it too, and a left press beside the cells
        // ticks it.
        openLetterFolderBox->setChecked(type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton);
        return true;
    }
    return false;
}

// Asks for the database's place, makes its folders and then writes the record that the other
// methods go by. Giving up at either question, or having no record to read, ends it without making
// folders.
void DatabasePanel::selectDatabase()
{
    // Long jobs let the interface run while they work, so a click can arrive in the middle of one;
    // it is dropped here.
    if (platform::ui::isBusy())
        return;
    databaseStructureDialog_->exec();
    // The dialog's result is not looked at: what counts is whether the browser has a folder now.
    if (browser->databaseFolder.isEmpty())
        return;
    if (platform::ui::messageBox(browser, QStringLiteral("Create Database Folders if they do not exist?"),
                                 QStringLiteral("Question"), platform::ui::Buttons::YesNo)
        != platform::ui::Answer::Yes)
        return;
    const std::optional<DatabaseRecord> chosen = readDatabaseRecord();
    if (!chosen)
        return;
    sidePanel->showFolder(chosen->root);
    platform::ui::letRun();
    // Holds until the method returns, so that the events let through while the folders are made
    // cannot start another job that tests isBusy().
    const platform::ui::BusyGuard busy;
    browser->databaseFolder = makeDatabaseFolders(chosen->root, [] { platform::ui::letRun(); });
    // Written after the folders are made, with the folder makeDatabaseFolders() returned. If that
    // fails, the mark and the grid are left as they were.
    if (!writeDatabaseRecord({browser->databaseFolder, chosen->root})) {
        platform::ui::messageBox(browser, QStringLiteral("Unable to write to file ") + databaseRecordPath(),
                                 QStringLiteral("Error"));
        return;
    }
    selectDatabaseAction->setChecked(true);
    alphabetGrid->show();
}

// Moves the selected files one by one to the targets databaseTarget() gives, under new names when
// moveAsSetBox is ticked. Being busy or having no record ends it before anything is touched,
// including the flag.
void DatabasePanel::moveToDatabase()
{
    if (platform::ui::isBusy())
        return;
    const std::optional<DatabaseRecord> record = readDatabaseRecord();
    if (!record) {
        platform::ui::messageBox(browser, QStringLiteral("Click above to select target directory first"),
                                 QStringLiteral("Error"));
        return;
    }
    browser->databaseFolder = record->dbfolder;
    const bool asSet = moveAsSetBox->isChecked();
    const QString subFolder = groupRenameDialog_->subFolder();
    // The sub-folder is checked for every move, as it is used with or without a set; the series
    // name matters only for a set.
    const bool safe = safeSetName(subFolder) && (!asSet || safeSetName(groupRenameDialog_->seriesName()));

    QStringList files = sidePanel->selectedFiles();

    if (!safe) {
        platform::ui::messageBox(browser,
                                 QStringLiteral("The name of the set or of its sub-folder may not hold \"/\" or "
                                                "\"\\\", nor be \".\" or \"..\". No file was moved."),
                                 QStringLiteral("Error"));
        // Emptying the list instead of returning lets the clean-up at the end still run: the
        // dialog's sub-folder, the name list and the set flag are reset as after a real move.
        files.clear();
    }
    {
        // Covers just the moves; the block ends it before the lists are refreshed.
        const platform::ui::BusyGuard busy;
        // At least 1, because a QProgressBar with the range 0 to 0 shows an endless busy display.
        progressBar->setRange(0, qMax(1, int(files.size())));
        platform::ui::ProgressStepper progress(progressBar, int(files.size()), 0);
        for (int i = 0; i < files.size(); ++i) {
            progress.row(i);
            std::optional<QString> setName;
            if (asSet) {
                // Taken before the move is tried, and once per file, so a file that then fails has
                // still used up its name.
                setName = groupRenameDialog_->takeNextSetName();
            }
            // Without a set name the optional stays empty, which is how databaseTarget() is told
            // that this is a plain move.
            const QString target = databaseTarget(browser->databaseFolder, files[i], setName, subFolder);
            // The folder is made only for a move with a sub-folder; otherwise the target's folder
            // has to be there already.
            if (!subFolder.isEmpty())
                platform::makeLocalFolder(QFileInfo(target).absolutePath());
            // The first failure ends the run. With five files and a failure at the third, two are
            // in the database and three stay where they were. The answer to the first message is
            // not used.
            if (platform::moveFileNoReplace(files[i], target) != platform::MoveResult::Moved) {
                platform::ui::messageBox(browser, QStringLiteral("File exists at target"), QStringLiteral("Error"),
                                         platform::ui::Buttons::YesNoCancel);
                platform::ui::messageBox(browser, QStringLiteral("Unable to move file(s)"), QStringLiteral("Error"));
                break;
            }
        }
    }
    groupRenameDialog_->clearOwnSubFolder();
    // Gives the list its own folder again, so the files that have left can drop out of it.
    sidePanel->setFileListFolder(sidePanel->fileListFolder());
    numberedSetNameList->clear();
    moveAsSetBox->setChecked(false);
}

// Opens the rename dialog and, when accepted, runs an ordinary move with the set flag ticked. The
// names come from the dialog one at a time inside moveToDatabase().
void DatabasePanel::moveAsNumberedSet()
{
    if (platform::ui::isBusy())
        return;
    numberedSetNameList->clear();
    if (groupRenameDialog_->exec() != QDialog::Accepted)
        return;
    moveAsSetBox->setChecked(true);
    moveToDatabase();
    // A move refused before it began must not leave the next one renaming.
    moveAsSetBox->setChecked(false);
}

// Copies the one selected file into the favourites folder and leaves the original in place. No
// record, no selection or a file that is not local ends it without a message.
void DatabasePanel::saveToFavourites()
{
    const std::optional<DatabaseRecord> record = readDatabaseRecord();
    const QString file = sidePanel->selectedFileListFile();
    if (!record || file.isEmpty() || !platform::isLocalFile(file))
        return;
    browser->databaseFolder = record->dbfolder;
    const QString target =
        browser->databaseFolder + QLatin1Char('/') + favouritesFolderName() + QLatin1Char('/') + QFileInfo(file).fileName();
    // Looked up beforehand so that a name already there gets its own message instead of the
    // general write error below.
    if (platform::localPathExists(target)) {
        platform::ui::messageBox(browser,
                                 QStringLiteral("%1 is already in the favorites; it was kept as it is.")
                                     .arg(QFileInfo(file).fileName()),
                                 QStringLiteral("Save to Database $Favorites"));
        return;
    }
    // The copy reports success with the same Moved value as a move.
    if (platform::copyFileNoReplace(file, target) != platform::MoveResult::Moved)
        platform::ui::messageBox(browser, QStringLiteral("Unable to write to file ") + target, QStringLiteral("Error"));
}

// Shows the favourites folder in both lists. Without a record it offers to choose a database and
// stops there: after the choice the favourites are not opened until the item is used again.
void DatabasePanel::goToFavourites()
{
    if (const std::optional<DatabaseRecord> record = readDatabaseRecord()) {
        sidePanel->showFolder(record->dbfolder + QLatin1Char('/') + favouritesFolderName());
        // Reads back the folder just shown, so the file list follows the folder list.
        sidePanel->setFileListFolder(sidePanel->folder());
        return;
    }
    if (platform::ui::messageBox(browser, QStringLiteral("Data Folders not initiated. Choose Folder?"),
                                 QStringLiteral("Error"), platform::ui::Buttons::YesNoCancel)
        == platform::ui::Answer::Yes) {
        selectDatabase();
        stateChanged();
    }
}

// Does one of two things, by the state the previous press left in openLetterFolderBox: filter the
// current folder by the cell's character, or go to that character's folder in the database.
void DatabasePanel::alphabetCellSelected(int column, int row)
{
    const QChar c = gridCharacter(column, row);
    if (!openLetterFolderBox->isChecked()) {
        sidePanel->setMask(firstCharacterMask(c));
        sidePanel->focusFileList();
        return;
    }
    // The waiting state is taken back at the end of the method, so a return put in between would
    // leave the lists and the cursor waiting.
    sidePanel->showListsWaiting(true);
    alphabetGrid->setCursor(Qt::WaitCursor);
    if (const std::optional<DatabaseRecord> record = readDatabaseRecord()) {
        browser->databaseFolder = record->dbfolder;
        // For the cell B this is the folder B directly beneath the database folder. The mask is
        // set after the folder, and comes from letterMask() and not from the filter used above.
        sidePanel->showFolder(browser->databaseFolder + QLatin1Char('/') + c);
        sidePanel->setMask(letterMask(c));
    }
    sidePanel->showListsWaiting(false);
    alphabetGrid->unsetCursor();
}
