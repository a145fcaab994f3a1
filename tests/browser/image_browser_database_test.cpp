/*
 * Checks how pictures are filed into a database of one folder per character: setting it up, moving
 * single files and numbered sets into it, keeping favourites, and filtering by letter in the grid.
 * The commands are mostly triggered through the real menu actions, while DatabaseTest::answering
 * plays the user in the modal windows and hands back the message texts. configure() creates the
 * folders and writes the record directly, so a test can have a database without going through the
 * set-up dialogs. After that, select() lists a folder and marks the files a command acts on, so
 * the files must be written before it is called.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <sys/stat.h>

#include "testwindows.h"
#include "animation/animation_manager.h"
#include "browser/databaserecord.h"
#include "browser/group_rename_dialog.h"
#include "browser/folderlistbox.h"
#include "browser/imagedatabase.h"
#include "browser/image_browser.h"
#include "browser/database_structure_dialog.h"
#include "answering.h"
#include "browserfixture.h"
#include "filecontents.h"
#include "platform/textfile.h"
#include "platform/ui/filedialog.h"
#include "windowcontrol.h"

namespace {

// Lists files at any depth, hidden ones included, so a stray temporary file is counted too. The
// order is not defined, and the callers use the list only for counting and deleting.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// The set's name, number and sub-folder as the user types them into the
// rename window before "&NEXT >>".
struct SetEntry {
    QString series;
    int first = 0;
    QString subFolder; // ticks "Use Own Sub Folder for files" when not empty
};

class DatabaseTest : public BrowserTest {
protected:
    QString in() { return folder.file("in/"); }
    QString root() { return folder.file("root"); }
    // For this root it is root/Data/Sub Data/, the path some tests spell out when they write files
    // there directly.
    QString db() { return databaseFolderOf(root()) + "/"; }

    void SetUp() override
    {
        BrowserTest::SetUp();
        QDir(folder.path()).mkpath("in");
        QDir(folder.path()).mkpath("root");
    }
    void configure(const QString& at)
    {
        // The record takes the database folder first and the root second. The folders are created
        // while the argument is built, so they exist before the record names them.
        ASSERT_TRUE(writeDatabaseRecord({makeDatabaseFolders(at), at}));
    }
    void select(const QString& dir, const QStringList& names)
    {
        // Fills the list from the folder as it is now, so files written later do not appear until
        // this is called again.
        windows().imageBrowser->setFileListFolder(dir);
        // Every item is set one way or the other, which also clears a selection left from before.
        // A name that is not in the list is passed over silently.
        for (int i = 0; i < control<QListWidget>(windows().imageBrowser, "fileList")->count(); ++i)
            control<QListWidget>(windows().imageBrowser, "fileList")->item(i)->setSelected(names.contains(control<QListWidget>(windows().imageBrowser, "fileList")->item(i)->text()));
    }
    // Runs run() answering every modal window: message boxes with `answer`
    // (their texts are collected), the rename window with the set (or Cancel
    // when there is none), the root chooser with `chooseRoot` (or Cancel).
    QStringList answering(const std::function<void()>& run, const QString& answer = "OK",
                          const std::optional<SetEntry>& set = std::nullopt, const QString& chooseRoot = {})
    {
        QStringList messages;
        answeringModals(
            [&](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    // The text is taken before the click, which closes the box.
                    messages << box->text();
                    // Buttons are found by object name, with OK as the fallback. A run answered
                    // with "Yes" can therefore also get past a plain notice that has only OK.
                    QPushButton* button = box->findChild<QPushButton*>(answer);
                    (button ? button : box->findChild<QPushButton*>("OK"))->click();
                } else if (modal == windows().groupRenameDialog && set) {
                    control<QLineEdit>(windows().groupRenameDialog, "seriesEdit")->setText(set->series);
                    control<QSpinBox>(windows().groupRenameDialog, "nextNumberSpin")->setValue(set->first);
                    // The box follows from the text: "trip" ticks it, and an empty sub-folder
                    // clears a tick left by an earlier run.
                    control<QCheckBox>(windows().groupRenameDialog, "ownSubFolderBox")->setChecked(!set->subFolder.isEmpty());
                    control<QLineEdit>(windows().groupRenameDialog, "subFolderEdit")->setText(set->subFolder);
                    control<QPushButton>(windows().groupRenameDialog, "nextButton")->click();
                    // Read straight after the click, because the list is empty again once the move
                    // has ended. A refused set gives an empty string here.
                    firstNameRecorded = control<QListWidget>(windows().imageBrowser, "numberedSetNameList")->count() ? control<QListWidget>(windows().imageBrowser, "numberedSetNameList")->item(0)->text() : QString();
                } else if (modal == windows().groupRenameDialog) {
                    // Without a set the user is taken to back out, which is how a test asks for a
                    // cancelled rename.
                    control<QPushButton>(windows().groupRenameDialog, "cancelButton")->click();
                } else if (modal == windows().databaseStructureDialog && !chooseRoot.isEmpty()) {
                    // The folder has to be chosen before the click that accepts it.
                    control<FolderListBox>(windows().databaseStructureDialog, "folderList")->setDirectory(chooseRoot);
                    control<QPushButton>(windows().databaseStructureDialog, "nextButton")->click();
                } else if (modal == windows().databaseStructureDialog) {
                    control<QPushButton>(windows().databaseStructureDialog, "cancelButton")->click();
                }
            },
            run);
        return messages;
    }
    // Written only when a set was entered, so a cancelled run leaves the name of the run before
    // it.
    QString firstNameRecorded;

    // The menu's items follow the record each time it opens.
    static void openFileMenu()
    {
        // popup() returns at once, unlike exec(), so the menu can be hidden again in the next
        // statement.
        control<QMenu>(windows().imageBrowser, "fileListMenu")->popup({0, 0});
        control<QMenu>(windows().imageBrowser, "fileListMenu")->hide();
    }
};

} // namespace

// Cancels the set-up from the browser first, then completes it from the Animation Manager and
// expects the browser to have followed.
TEST_F(DatabaseTest, SetUpWritesBothLinesAndTheThirtySevenFolders)
{
    // Cancelled at the root dialog: nothing asked, nothing written.
    EXPECT_TRUE(answering([] { control<QAction>(windows().imageBrowser, "selectDatabaseAction")->trigger(); }).isEmpty());
    // A cancelled set-up must leave neither a record on disk nor a tick in the menu.
    EXPECT_FALSE(QFileInfo::exists(databaseRecordPath()));
    EXPECT_FALSE(control<QAction>(windows().imageBrowser, "selectDatabaseAction")->isChecked());

    // The Animation Manager's item runs the same set-up.
    QAction* configureItem = windows().animationManager->findChild<QAction*>("configureDatabaseAction");
    ASSERT_TRUE(configureItem);
    // "Yes" answers the question about creating folders and root() goes to the folder chooser. The
    // nullopt is there only to reach that last parameter.
    const QStringList asked = answering([configureItem] { configureItem->trigger(); }, "Yes", std::nullopt, root());

    EXPECT_EQ(asked, QStringList{"Create Database Folders if they do not exist?"});
    const QString dbfolder = root() + "/Data/Sub Data";
    // The order of the two lines is part of the format: database folder, then root.
    EXPECT_EQ(platform::readLines(databaseRecordPath()), (QStringList{dbfolder, root()}));
    QStringList expected{"_Favorites_"};
    for (const QChar c : databaseCharacters())
        expected << QString(c);
    // Both lists are sorted by the same rule, since entryList() has a sort order of its own.
    expected.sort();
    QStringList made = QDir(dbfolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    made.sort();
    EXPECT_EQ(made, expected);
    EXPECT_EQ(windows().imageBrowser->databaseFolder, dbfolder);
    EXPECT_TRUE(control<QAction>(windows().imageBrowser, "selectDatabaseAction")->isChecked());
    // isVisible() would be false as long as the browser window itself is not shown. isHidden()
    // tells whether the grid alone was hidden.
    EXPECT_FALSE(control<QTableWidget>(windows().imageBrowser, "alphabetGrid")->isHidden());
}

// A file goes by the first character of its final name, in upper case: apple.jpg to A/, 7up.bmp to
// 7/, and _x.bmp, which has no folder of its own, directly into the database folder. In a set the
// series decides, so beach.jpg, renamed to Holiday005.jpg, goes to H/trip/.
TEST_F(DatabaseTest, DatabaseMoveNeverReplacesAFileNorLeavesTheDatabase)
{
    configure(root());
    const struct {
        const char* name;
        QStringList files;
        // Ends in a slash and is used both for writing the files and for listing them.
        const char* from; // folder of the files, under the test's folder
        std::optional<SetEntry> set; // a numbered set, through the rename window
        // Applies only to rows without a set, whose sub-folder comes from the SetEntry instead.
        QString plainSubFolder;      // a plain move with its own sub-folder
        QStringList taken;           // already in the database
        // A collision ends the run here: with S002.jpg taken, a.jpg becomes S001.jpg, b.jpg stays,
        // and c.jpg stays as well although S003.jpg is free.
        QStringList expectAt;        // per file, under the database; "" stays
        // Compared as a prefix, so the real text may go on after it. An empty one matches whatever
        // is shown.
        QString message;             // the first message shown
    } rows[] = {
        {"own names", {"apple.jpg", "7up.bmp", "_x.bmp"}, "in/", {}, {}, {}, {"A/apple.jpg", "7/7up.bmp", "_x.bmp"}, {}},
        {"target exists", {"apple.jpg"}, "in/", {}, {}, {"A/apple.jpg"}, {""}, "File exists at target"},
        {"collision in the middle", {"a.jpg", "b.jpg", "c.jpg"}, "in/", SetEntry{"S", 1, {}}, {}, {"S/S002.jpg"},
         {"S/S001.jpg", "", ""}, "File exists at target"},
        {"target is the file itself", {"apple.jpg"}, "root/Data/Sub Data/A/", {}, {}, {}, {"A/apple.jpg"}, {}},
        {"numbered set in its own sub-folder", {"beach.jpg"}, "in/", SetEntry{"Holiday", 5, "trip"}, {}, {},
         {"H/trip/Holiday005.jpg"}, {}},
        {"series leaving the folder", {"a.jpg"}, "in/", SetEntry{"../x", 1, {}}, {}, {}, {""}, "The name of the set"},
        {"series with a sub-folder", {"a.jpg"}, "in/", SetEntry{"a/b", 1, {}}, {}, {}, {""}, "The name of the set"},
        {"sub-folder leaving the folder", {"apple.jpg"}, "in/", {}, "..", {}, {""}, "The name of the set"},
    };
    for (const auto& row : rows) {
        // Only files are removed. The folders that configure() made once before the loop have to
        // last for all rows.
        for (const QString& file : filesUnder(root()) + filesUnder(in()))
            QFile::remove(file);
        const QString from = folder.file(row.from);
        for (const QString& name : row.files)
            writeBytes(row.from + name, name.toUtf8());
        for (const QString& name : row.taken) {
            // Succeeds as well when the folder is already there.
            QDir().mkpath(QFileInfo(db() + name).absolutePath());
            // The file is closed at the end of each pass, which gets its content to disk before
            // the move starts.
            QFile theirs(db() + name);
            ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
            theirs.write("theirs");
        }
        select(from, row.files);
        // A plain move does not open the rename window in these rows, so its fields are filled
        // beforehand. For a set they are cleared here and filled again by answering().
        control<QCheckBox>(windows().groupRenameDialog, "ownSubFolderBox")->setChecked(!row.plainSubFolder.isEmpty());
        control<QLineEdit>(windows().groupRenameDialog, "subFolderEdit")->setText(row.plainSubFolder);

        const QStringList messages = row.set
            ? answering([] { control<QAction>(windows().imageBrowser, "moveAsNumberedSetAction")->trigger(); }, "Yes", row.set)
            : answering([] { control<QAction>(windows().imageBrowser, "moveToDatabaseAction")->trigger(); }, "Yes");

        // value(0) is empty when no message came, so a row that expects one fails here instead of
        // indexing an empty list.
        EXPECT_EQ(messages.value(0).left(row.message.size()), row.message) << row.name;
        for (int i = 0; i < row.files.size(); ++i) {
            const QString& to = row.expectAt[i];
            const QString source = from + row.files[i];
            // For the file that is already in its place, source and target are the same path. The
            // next check has to allow for that, as the source then rightly still exists.
            const QString at = to.isEmpty() ? source : db() + to;
            EXPECT_TRUE(at == source || !QFileInfo::exists(source)) << row.name << i;
            EXPECT_EQ(bytesAt(at), row.files[i].toUtf8()) << row.name << i;
        }
        for (const QString& name : row.taken)
            EXPECT_EQ(bytesAt(db() + name), "theirs") << row.name;
        // Catches lost files, second copies and left-over temporary files alike. The collision
        // row, for example, must end with 1 + 3 = 4 files.
        EXPECT_EQ(filesUnder(root()).size() + filesUnder(in()).size(), row.taken.size() + row.files.size())
            << row.name;
        // Places where the series "../x" with number 1 could end up: root/Data/, or the test's own
        // folder beside in/ and root/.
        EXPECT_FALSE(QFileInfo::exists(db() + "../x001.jpg")) << row.name;
        EXPECT_FALSE(QFileInfo::exists(folder.file("x001.jpg"))) << row.name;
        // The set and sub-folder choices must be dropped after a refused move as well as a
        // successful one, or the next plain move would be treated as part of a set.
        EXPECT_FALSE(control<QCheckBox>(windows().imageBrowser, "moveAsSetBox")->isChecked()) << row.name;
        EXPECT_FALSE(control<QCheckBox>(windows().groupRenameDialog, "ownSubFolderBox")->isChecked()) << row.name;
        EXPECT_FALSE(control<QLineEdit>(windows().groupRenameDialog, "subFolderEdit")->isEnabled()) << row.name;
        EXPECT_TRUE(control<QProgressBar>(windows().imageBrowser, "progressBar")->isHidden()) << row.name;
        EXPECT_EQ(control<QListWidget>(windows().imageBrowser, "numberedSetNameList")->count(), 0) << row.name;
    }
}

TEST_F(DatabaseTest, NumberedSetsGoOnCountingAndCancelMovesNothing)
{
    configure(root());
    for (const char* name : {"a.jpg", "b.bmp", "c.jpg"})
        writeBytes(QString("in/") + name, name);
    select(in(), {"a.jpg", "b.bmp"});

    // Starting at 5, a.jpg becomes Holiday005.jpg and b.bmp becomes Holiday006.bmp: numbers have
    // three digits and each file keeps its own extension.
    EXPECT_TRUE(answering([] { control<QAction>(windows().imageBrowser, "moveAsNumberedSetAction")->trigger(); }, "OK",
                          SetEntry{"Holiday", 5, {}})
                    .isEmpty());
    EXPECT_EQ(firstNameRecorded, "Holiday005");
    EXPECT_EQ(bytesAt(db() + "H/Holiday005.jpg"), "a.jpg");
    EXPECT_EQ(bytesAt(db() + "H/Holiday006.bmp"), "b.bmp");

    select(in(), {"c.jpg"});
    // No set is passed, so the rename window is cancelled. This uses up no number, and the next
    // name is still Holiday007.
    answering([] { control<QAction>(windows().imageBrowser, "moveAsNumberedSetAction")->trigger(); });
    EXPECT_EQ(bytesAt(in() + "c.jpg"), "c.jpg");
    EXPECT_EQ(filesUnder(root()).size(), 2);
    EXPECT_FALSE(control<QCheckBox>(windows().imageBrowser, "moveAsSetBox")->isChecked());
    // The next set goes on from where the last one ended.
    EXPECT_EQ(windows().groupRenameDialog->nextSetName(), "Holiday007");

    // "&Browse" takes the chosen picture's whole name as the series name.
    control<QSpinBox>(windows().groupRenameDialog, "nextNumberSpin")->setValue(0);
    // Has to be set before the click, which opens the file dialog that this path answers.
    platform::ui::primeFileDialog(folder.file("sunset.jpg"));
    control<QPushButton>(windows().groupRenameDialog, "browseButton")->click();
    // The extension stays part of the series, hence .jpg in front of the number.
    EXPECT_EQ(windows().groupRenameDialog->nextSetName(), "sunset.jpg000");
}

// A rename cannot cross file systems, so this move has to copy the data and then delete the
// source.
TEST_F(DatabaseTest, MoveAcrossFileSystemsLeavesOneWholeFile)
{
    QTemporaryDir other(QStringLiteral("/dev/shm/quill-db-XXXXXX"));
    struct stat here {}, there {};
    // Skips instead of failing where /dev/shm cannot be used or has the same device number as the
    // test's folder, since an ordinary rename would then do.
    if (!other.isValid() || ::stat(QFile::encodeName(folder.path()).constData(), &here) != 0
        || ::stat(QFile::encodeName(other.path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system";
    // The database lies outside root() here, so db() does not apply and the path is worked out
    // again below.
    configure(other.path());
    const QByteArray bytes(300000, 'q');
    writeBytes("in/apple.jpg", bytes);
    select(in(), {"apple.jpg"});

    EXPECT_TRUE(answering([] { control<QAction>(windows().imageBrowser, "moveToDatabaseAction")->trigger(); }).isEmpty());

    const QString a = databaseFolderOf(other.path()) + "/A/";
    EXPECT_FALSE(QFileInfo::exists(in() + "apple.jpg"));
    EXPECT_EQ(bytesAt(a + "apple.jpg"), bytes);
    // Hidden files are listed too, so a partial copy left beside the finished one would show.
    EXPECT_EQ(QDir(a).entryList(QDir::Files | QDir::Hidden), QStringList{"apple.jpg"});
}

TEST_F(DatabaseTest, FavouritesAreNeverOverwrittenAndNeedADatabase)
{
    // Without a database: the move says so, going to the favourites offers the set-up.
    writeBytes("in/apple.jpg", "new");
    select(in(), {"apple.jpg"});
    // The enabled states are brought up to date when the menu opens, so it must be opened before
    // they are checked.
    openFileMenu();
    EXPECT_FALSE(control<QAction>(windows().imageBrowser, "selectDatabaseAction")->isChecked());
    EXPECT_FALSE(control<QAction>(windows().imageBrowser, "moveToDatabaseAction")->isEnabled());
    EXPECT_FALSE(control<QAction>(windows().imageBrowser, "saveToFavouritesAction")->isEnabled());
    EXPECT_FALSE(control<QAction>(windows().imageBrowser, "moveAllSubFolderFilesAction")->isEnabled());
    // Called directly because the action is disabled, and triggering a disabled action does
    // nothing.
    EXPECT_EQ(answering([] { windows().imageBrowser->moveToDatabase(); }),
              QStringList{"Click above to select target directory first"});
    EXPECT_EQ(answering([] { control<QAction>(windows().imageBrowser, "goToFavouritesAction")->trigger(); }, "No"),
              QStringList{"Data Folders not initiated. Choose Folder?"});

    configure(root());
    // configure() writes only to disk. Opening the menu again is what brings the new record into
    // its items.
    openFileMenu();
    EXPECT_TRUE(control<QAction>(windows().imageBrowser, "selectDatabaseAction")->isChecked());
    EXPECT_TRUE(control<QAction>(windows().imageBrowser, "saveToFavouritesAction")->isEnabled());
    EXPECT_TRUE(control<QAction>(windows().imageBrowser, "moveAllSubFolderFilesAction")->isEnabled());
    const QString favourites = db() + "_Favorites_/";
    QFile old(favourites + "apple.jpg");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    // The object lives on to the end of the test, so it is closed by hand to get "old" to disk
    // before the file is read.
    old.close();
    writeBytes("in/pear.jpg", "pear");
    // Lists the folder again to take in pear.jpg, which puts apple.jpg in row 0 and pear.jpg in
    // row 1.
    windows().imageBrowser->setFileListFolder(in());
    control<QListWidget>(windows().imageBrowser, "fileList")->setCurrentRow(0); // apple.jpg

    EXPECT_EQ(answering([] { control<QAction>(windows().imageBrowser, "saveToFavouritesAction")->trigger(); }).size(), 1);
    EXPECT_EQ(bytesAt(favourites + "apple.jpg"), "old");
    control<QListWidget>(windows().imageBrowser, "fileList")->setCurrentRow(1); // pear.jpg
    EXPECT_TRUE(answering([] { control<QAction>(windows().imageBrowser, "saveToFavouritesAction")->trigger(); }).isEmpty());
    EXPECT_EQ(bytesAt(favourites + "pear.jpg"), "pear");
    // Saving to the favourites copies: the source must still be there, unlike after a move.
    EXPECT_EQ(bytesAt(in() + "pear.jpg"), "pear");

    control<QAction>(windows().imageBrowser, "goToFavouritesAction")->trigger();
    EXPECT_EQ(control<FolderListBox>(windows().imageBrowser, "folderList")->directory(), db() + "_Favorites_");
    EXPECT_EQ(control<QListWidget>(windows().imageBrowser, "fileList")->count(), 2);
}

// The first click on C filters the current folder and ticks the box, and the second opens the
// database's C folder. A double click ends with the box unticked.
TEST_F(DatabaseTest, GridFiltersTheFolderOnceAndOpensTheLettersFolderTwice)
{
    configure(root());
    writeBytes("in/cat.gif", "g");
    writeBytes("in/dog.jpg", "d");
    writeBytes("root/Data/Sub Data/C/crow.jpg", "c");
    // The upper-case extension checks that GIFs are left out of the letter's folder whatever their
    // case. cat.gif in in/ is still listed by the first click.
    writeBytes("root/Data/Sub Data/C/Cow.GIF", "c");
    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(in());
    windows().imageBrowser->show();
    // The clicks below depend on real cell positions, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().imageBrowser));
    ASSERT_FALSE(control<QTableWidget>(windows().imageBrowser, "alphabetGrid")->isHidden());
    QTableWidget* grid = control<QTableWidget>(windows().imageBrowser, "alphabetGrid");
    // Row 1, column 0 is the cell for C. visualRect() gives viewport coordinates, which is why the
    // clicks go to the viewport and not to the grid.
    const QPoint c = grid->visualRect(grid->model()->index(1, 0)).center();

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, c);
    EXPECT_EQ(windows().imageBrowser->mask(), "C*.*");
    EXPECT_EQ(control<QListWidget>(windows().imageBrowser, "fileList")->count(), 1); // cat.gif
    EXPECT_TRUE(control<QCheckBox>(windows().imageBrowser, "openLetterFolderBox")->isChecked());

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, c);
    EXPECT_EQ(control<FolderListBox>(windows().imageBrowser, "folderList")->directory(), db() + "C");
    // Stops the test on an empty list before its first item is read.
    ASSERT_EQ(control<QListWidget>(windows().imageBrowser, "fileList")->count(), 1); // crow.jpg; no GIF
    EXPECT_EQ(control<QListWidget>(windows().imageBrowser, "fileList")->item(0)->text(), "crow.jpg");

    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, c);
    EXPECT_FALSE(control<QCheckBox>(windows().imageBrowser, "openLetterFolderBox")->isChecked());

    // The grid shows again as the record says once the mouse passes over the folder list.
    grid->hide();
    // An item view gets its mouse events on the viewport, so the move has to be sent there.
    QWidget* folders = control<FolderListBox>(windows().imageBrowser, "folderList")->viewport();
    QTest::mouseMove(folders, folders->rect().center());
    EXPECT_TRUE(testenv::waitUntil([grid] { return !grid->isHidden(); }));
    windows().imageBrowser->hide();
}
