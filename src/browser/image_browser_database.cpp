// The image database: its set-up, the moves that file pictures into it, its
// favourites and the alphabet grid that opens a letter's folder.
#include "browser/image_browser.h"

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

#include "app/windows.h"
#include "browser/databaserecord.h"
#include "browser/group_rename_dialog.h"
#include "browser/folderlistbox.h"
#include "browser/imagedatabase.h"
#include "browser/database_structure_dialog.h"
#include "browser/setnames.h"
#include "platform/movefile.h"
#include "platform/ui/letrun.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"
#include "platform/ui/progressstepper.h"

using platform::ui::named;

// Makes the panel that starts the set-up and the character grid under it. Neither is wired by
// signals: this window filters their mouse events, and databaseEvent tells them apart by the
// watched object.
void ImageBrowser::buildDatabaseControls(QLayout* column)
{
    Panel9 = named(new QFrame(Panel1), QStringLiteral("Panel9"));
    Panel9->setFrameShape(QFrame::Panel);
    Panel9->setFrameShadow(QFrame::Raised);
    Panel9->setToolTip(
        QStringLiteral("Alphabetical folders will be created beneath Data/Sub Data of a folder you select"));
    Panel9->setCursor(Qt::PointingHandCursor);
    Panel9->installEventFilter(this);
    auto* inside = new QVBoxLayout(Panel9);
    inside->setContentsMargins(2, 2, 2, 2);
    auto* caption = new QLabel(QStringLiteral("Choose Database Folder"), Panel9);
    caption->setAlignment(Qt::AlignCenter);
    // Mouse events over the caption go to Panel9 itself, the object databaseEvent compares with.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    inside->addWidget(caption);
    column->addWidget(Panel9);

    StringGrid1 = named(new QTableWidget(kGridRows, kGridColumns, Panel1), QStringLiteral("StringGrid1"));
    StringGrid1->setToolTip(QStringLiteral("Clickonce = current directory, twice = database alphabetical directory"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(12);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    StringGrid1->verticalHeader()->setMinimumSectionSize(16);
    // The scroll bars are off, so the rows have to fit: they share a height of 18 to 24 pixels
    // each, plus 4. Ten rows, for example, would give 184 to 244 pixels.
    StringGrid1->setMinimumHeight(kGridRows * 18 + 4);
    StringGrid1->setMaximumHeight(kGridRows * 24 + 4);
    for (int row = 0; row < kGridRows; ++row)
        for (int col = 0; col < kGridColumns; ++col) {
            // gridCharacter takes the column first, whereas setItem below takes the row first.
            auto* cell = new QTableWidgetItem(QString(gridCharacter(col, row)));
            cell->setTextAlignment(Qt::AlignCenter);
            StringGrid1->setItem(row, col, cell);
        }
    // An item view receives its mouse events on the viewport, so a filter on the table itself
    // would miss the clicks.
    StringGrid1->viewport()->installEventFilter(this);
    StringGrid1->hide();
    column->addWidget(StringGrid1);

    // Hidden state, not a control: ticked when the last press in the grid was a single left click,
    // which makes the next press open the database folder.
    chkleft = named(new QCheckBox(this), QStringLiteral("chkleft"));
    chkleft->hide();
    // Also hidden state: ticked while a move is to rename its files as a numbered set.
    chkrnbunch = named(new QCheckBox(this), QStringLiteral("chkrnbunch"));
    chkrnbunch->hide();
    // The grid is shown or hidden as the record says whenever the mouse
    // passes over the folder list.
    DirectoryListBox1->viewport()->setMouseTracking(true);
    DirectoryListBox1->viewport()->installEventFilter(this);
}

// Adds the database items to the existing popup menu. What they show is brought up to date each
// time the menu is about to open.
void ImageBrowser::buildDatabaseMenu()
{
    PopupMenu3->addSeparator();
    SelectDBFolder1 =
        platform::ui::addNamedItem(PopupMenu3, "SelectDBFolder1", QStringLiteral("&Select Data Base Storage Folder..."));
    SelectDBFolder1->setCheckable(true);
    movefiledatabase = platform::ui::addNamedItem(PopupMenu3, "movefiledatabase",
                                                  QStringLiteral("Move selected files sorted alphabetically into database"));
    RenameMarkedFilesasaNumberedSet1 = platform::ui::addNamedItem(
        PopupMenu3, "RenameMarkedFilesasaNumberedSet1", QStringLiteral("&Rename Marked Files as a Set and send to database"));
    SavetoFavorites1 =
        platform::ui::addNamedItem(PopupMenu3, "SavetoFavorites1", QStringLiteral("Save to Database $Favorites"));
    GotoFavorites1 = platform::ui::addNamedItem(PopupMenu3, "GotoFavorites1", QStringLiteral("&Go to Database Favorites"));
    MoveallDatabaseSubFolderfiles1 = platform::ui::addNamedItem(
        PopupMenu3, "MoveallDatabaseSubFolderfiles1", QStringLiteral("&Move all Database Sub Folder files into current folder"));

    // The check mark is the record's, never the click's.
    connect(SelectDBFolder1, &QAction::triggered, this, [this] {
        // A click on a checkable item flips its mark by itself, even if the set-up is then
        // abandoned; databaseStateChanged puts back what the record says.
        SelectDBFolder1Click();
        databaseStateChanged();
    });
    connect(movefiledatabase, &QAction::triggered, this, &ImageBrowser::movefiledatabaseClick);
    connect(RenameMarkedFilesasaNumberedSet1, &QAction::triggered, this,
            &ImageBrowser::RenameMarkedFilesasaNumberedSet1Click);
    connect(SavetoFavorites1, &QAction::triggered, this, &ImageBrowser::SavetoFavorites1Click);
    connect(GotoFavorites1, &QAction::triggered, this, &ImageBrowser::GotoFavorites1Click);
    connect(PopupMenu3, &QMenu::aboutToShow, this, [this] {
        // Must come first: it sets the check mark that the next line reads.
        databaseStateChanged();
        MoveallDatabaseSubFolderfiles1->setEnabled(SelectDBFolder1->isChecked());
    });
}

// Reads the record afresh and makes the menu items and the grid agree with it. Without a record
// they are switched off, but dbfolder keeps its last value, so a filled dbfolder does not prove
// that a record exists.
void ImageBrowser::databaseStateChanged()
{
    const std::optional<DatabaseRecord> record = readDatabaseRecord();
    SelectDBFolder1->setChecked(record.has_value());
    movefiledatabase->setEnabled(record.has_value());
    SavetoFavorites1->setEnabled(record.has_value());
    if (record)
        dbfolder = record->dbfolder;
    StringGrid1->setVisible(record.has_value());
}

// Returns true when the event is used up here and false when the watched widget should still
// handle it. Double clicks count as presses, because Qt sends one in place of the second press.
bool ImageBrowser::databaseEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if ((!press && type != QEvent::MouseMove) || !StringGrid1)
        return false; // also while the window is still being built
    if (watched == Panel9 && press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        SelectDBFolder1Click();
        databaseStateChanged();
        return true;
    }
    if (watched == DirectoryListBox1->viewport() && type == QEvent::MouseMove) {
        // The record is read again on each of these moves, and false lets the folder list handle
        // the move as usual.
        StringGrid1->setVisible(readDatabaseRecord().has_value());
        return false;
    }
    if (watched == StringGrid1->viewport() && press) {
        // The cell acts on the state of chkleft before this press sets it, so
        // the first click filters the current folder and the next one opens
        // the database folder; a double click starts over.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A double click from the cleared state shows the sequence: its first press filters the
        // current folder and ticks chkleft, then its double-click event opens the database folder
        // and clears the tick again.
        const QModelIndex cell = StringGrid1->indexAt(mouse->position().toPoint());
        if (cell.isValid()) {
            // Returning true below keeps the press from the table, so the current cell has to be
            // set by hand.
            StringGrid1->setCurrentCell(cell.row(), cell.column());
            StringGrid1SelectCell(cell.column(), cell.row());
        }
        // Set after the cell has acted, since StringGrid1SelectCell reads the state left by the
        // press before. A press beside the cells sets it too, and a press with another button
        // clears it.
        chkleft->setChecked(type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton);
        return true;
    }
    return false;
}

// Runs the set-up dialog, then makes the folders under the chosen root and stores the record
// again. The result of exec is not used; an empty dbfolder or a missing record is what ends the
// command.
void ImageBrowser::SelectDBFolder1Click()
{
    if (platform::ui::isBusy())
        return;
    databaseStructureDialog->exec();
    if (dbfolder.isEmpty())
        return;
    if (platform::ui::messageBox(this, QStringLiteral("Create Database Folders if they do not exist?"),
                                 QStringLiteral("Question"), platform::ui::Buttons::YesNo)
        != platform::ui::Answer::Yes)
        return;
    // The root is taken from the stored record, read after the dialog has closed, rather than from
    // the dialog.
    const std::optional<DatabaseRecord> chosen = readDatabaseRecord();
    if (!chosen)
        return;
    DirectoryListBox1->setDirectory(chosen->root);
    platform::ui::letRun();
    // Making the folders handles waiting events through the callback, so the guard keeps out
    // commands that test isBusy until the record is written.
    const platform::ui::BusyGuard busy;
    dbfolder = makeDatabaseFolders(chosen->root, [] { platform::ui::letRun(); });
    // Stores the folder just made along with the unchanged root. If that fails, the folders
    // already made stay on the disk.
    if (!writeDatabaseRecord({dbfolder, chosen->root})) {
        platform::ui::messageBox(this, QStringLiteral("Unable to write to file ") + databaseRecordPath(),
                                 QStringLiteral("Error"));
        return;
    }
    SelectDBFolder1->setChecked(true);
    StringGrid1->show();
}

// Moves the selected files into the database, under their own names or, with chkrnbunch ticked, as
// a numbered set. Once past the tests for busy and for a record, every path runs through the
// resets at the end.
void ImageBrowser::movefiledatabaseClick()
{
    if (platform::ui::isBusy())
        return;
    const std::optional<DatabaseRecord> record = readDatabaseRecord();
    if (!record) {
        platform::ui::messageBox(this, QStringLiteral("Click above to select target directory first"),
                                 QStringLiteral("Error"));
        return;
    }
    dbfolder = record->dbfolder;
    const bool asSet = chkrnbunch->isChecked();
    // Text left in the sub-folder field counts only while its box is ticked.
    const QString subFolder = groupRenameDialog->ownSubFolderBox->isChecked() ? groupRenameDialog->subFolderEdit->text() : QString();
    // The series name is tested only for a set, so an unusable name left in the dialog does not
    // hold up a plain move.
    const bool safe = safeSetName(subFolder) && (!asSet || safeSetName(groupRenameDialog->seriesEdit->text()));

    // Full paths are gathered before anything moves, so the loop does not depend on the list or
    // its selection afterwards.
    QStringList files;
    for (int i = 0; i < FileListBox1->count(); ++i)
        if (FileListBox1->item(i)->isSelected())
            files << QFileInfo(QDir(fileListFolder_).filePath(FileListBox1->item(i)->text())).absoluteFilePath();

    if (!safe) {
        platform::ui::messageBox(this,
                                 QStringLiteral("The name of the set or of its sub-folder may not hold \"/\" or "
                                                "\"\\\", nor be \".\" or \"..\". No file was moved."),
                                 QStringLiteral("Error"));
        // Emptying the list instead of returning lets the loop do nothing while the resets below
        // still run.
        files.clear();
    }
    {
        const platform::ui::BusyGuard busy;
        ProgressBar1->setRange(0, qMax(1, int(files.size())));
        platform::ui::ProgressStepper progress(ProgressBar1, int(files.size()), 0);
        for (int i = 0; i < files.size(); ++i) {
            progress.row(i);
            std::optional<QString> setName;
            if (asSet) {
                setName = groupRenameDialog->nextSetName();
                // The number moves on before the file does, so a failed move uses up its number
                // too. Starting at 7 with three files, a failure on the second leaves the dialog
                // at 9; if all succeed it stands at 10.
                groupRenameDialog->nextNumberSpin->setValue(groupRenameDialog->nextNumberSpin->value() + 1);
            }
            const QString target = databaseTarget(dbfolder, files[i], setName, subFolder);
            // mkdir makes just the last folder of the path and also returns false when it already
            // exists, so the result is not tested; a folder that could not be made shows up as a
            // failed move.
            if (!subFolder.isEmpty())
                QDir().mkdir(QFileInfo(target).absolutePath());
            if (platform::moveFileNoReplace(files[i], target) != platform::MoveResult::Moved) {
                platform::ui::messageBox(this, QStringLiteral("File exists at target"), QStringLiteral("Error"),
                                         platform::ui::Buttons::YesNoCancel);
                platform::ui::messageBox(this, QStringLiteral("Unable to move file(s)"), QStringLiteral("Error"));
                // The first failure ends the run: files moved before it stay in the database, and
                // those after it are not touched.
                break;
            }
        }
    }
    groupRenameDialog->ownSubFolderBox->setChecked(false);
    groupRenameDialog->subFolderEdit->setEnabled(false);
    // Lists the folder again so that the moved files disappear from it.
    setFileListFolder(fileListFolder_);
    ListBox2->clear();
    chkrnbunch->setChecked(false);
}

// Asks for the name and number, then runs the ordinary move with chkrnbunch ticked, which is how
// that move knows to rename. Cancelling the dialog moves nothing.
void ImageBrowser::RenameMarkedFilesasaNumberedSet1Click()
{
    if (platform::ui::isBusy())
        return;
    ListBox2->clear();
    if (groupRenameDialog->exec() != QDialog::Accepted)
        return;
    chkrnbunch->setChecked(true);
    movefiledatabaseClick();
    // A move refused before it began must not leave the next one renaming.
    chkrnbunch->setChecked(false);
}

// Copies the selected file into the favourites folder and leaves the original in place. Without a
// record or a regular file it ends silently.
void ImageBrowser::SavetoFavorites1Click()
{
    const std::optional<DatabaseRecord> record = readDatabaseRecord();
    const QString file = selectedFileListFile();
    if (!record || file.isEmpty() || !QFileInfo(file).isFile())
        return;
    dbfolder = record->dbfolder;
    // Only the file's name is kept: with dbfolder "/db/Data" and a favourites folder "Fav",
    // "/a/cat.jpg" becomes "/db/Data/Fav/cat.jpg".
    const QString target =
        dbfolder + QLatin1Char('/') + favouritesFolderName() + QLatin1Char('/') + QFileInfo(file).fileName();
    // QFile::copy would refuse a taken name anyway; testing first gives the user the real reason
    // instead of a write error.
    if (QFileInfo::exists(target)) {
        platform::ui::messageBox(this,
                                 QStringLiteral("%1 is already in the favorites; it was kept as it is.")
                                     .arg(QFileInfo(file).fileName()),
                                 QStringLiteral("Save to Database $Favorites"));
        return;
    }
    // QFile::copy writes through a temporary file and never replaces a file.
    if (!QFile::copy(file, target))
        platform::ui::messageBox(this, QStringLiteral("Unable to write to file ") + target, QStringLiteral("Error"));
}

// Shows the favourites folder in both lists. Without a record it offers the set-up instead and
// stops there, so the command has to be chosen again afterwards.
void ImageBrowser::GotoFavorites1Click()
{
    if (const std::optional<DatabaseRecord> record = readDatabaseRecord()) {
        DirectoryListBox1->setDirectory(record->dbfolder + QLatin1Char('/') + favouritesFolderName());
        // The file list takes the folder the folder list reports after the change, so the two
        // agree.
        setFileListFolder(DirectoryListBox1->directory());
        return;
    }
    if (platform::ui::messageBox(this, QStringLiteral("Data Folders not initiated. Choose Folder?"),
                                 QStringLiteral("Error"), platform::ui::Buttons::YesNoCancel)
        == platform::ui::Answer::Yes) {
        SelectDBFolder1Click();
        databaseStateChanged();
    }
}

// Acts on a grid cell in one of two ways, chosen by chkleft as the previous press left it: filter
// the current folder, or go to the character's folder in the database.
void ImageBrowser::StringGrid1SelectCell(int column, int row)
{
    const QChar c = gridCharacter(column, row);
    if (!chkleft->isChecked()) {
        setmask(firstCharacterMask(c));
        FileListBox1->setFocus();
        return;
    }
    for (QWidget* widget : QList<QWidget*>{FileListBox1, DirectoryListBox1, StringGrid1})
        widget->setCursor(Qt::WaitCursor);
    // Without a record neither the folder nor the mask changes, but the cursors below are still
    // restored.
    if (const std::optional<DatabaseRecord> record = readDatabaseRecord()) {
        dbfolder = record->dbfolder;
        // The cell's character is the folder name: "B" with dbfolder "/db/Data" opens
        // "/db/Data/B".
        DirectoryListBox1->setDirectory(dbfolder + QLatin1Char('/') + c);
        setmask(letterMask(c));
    }
    // The file list gets its pointing hand set again, since unsetCursor would give it its parent's
    // cursor.
    FileListBox1->setCursor(Qt::PointingHandCursor);
    DirectoryListBox1->unsetCursor();
    StringGrid1->unsetCursor();
}
