/*
 * Lets the user pick a folder and a series name for numbered bitmap files. Choosing a drive
 * rereads the folder tree, and choosing a folder ends in showFolder, which updates directory_, the
 * folder label and the bitmap list together. The label is also the dialog's result: chosenFolder
 * reads its text, which OK fills from directory_ and reject clears. The drive box must be filled
 * before setDirectory is called, because a folder is accepted only when one of the box's entries
 * is its root.
 */
#include "app/folder_chooser.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>
#include <climits>

#include "app/folderchoice.h"
#include "browser/filemask.h"
#include "platform/screenplace.h"
#include "platform/startfolder.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/foldermodel.h"
#include "platform/ui/foldertree.h"
#include "platform/ui/keyrowchoice.h"
#include "platform/ui/named.h"
#include "platform/localfiles.h"

namespace {

using platform::ui::named;

// Gives one spelling per folder, because volumeRootOf compares paths as plain text.
// "/home/me/../me/frames/" becomes "/home/me/frames"; a relative or empty path is resolved against
// the working directory.
QString cleanFolder(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

FolderChooser::FolderChooser(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("folderChooser"));
    setWindowTitle(QStringLiteral("Choose a folder"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    buildControls();
    setFixedSize(601, 322);
    fillDrives();
    setDirectory(platform::userStartFolder());
    // A current folder on no mounted volume leaves the tree to be made here.
    if (!dirs_)
        rereadFolders();
    platform::centreOnScreen(this);
}

void FolderChooser::buildControls()
{
    driveChoice = named(new QComboBox(this), "driveChoice");
    folderTree = named(new QTreeView(this), "folderTree");
    folderTree->setHeaderHidden(true);
    bitmapFiles = named(new QListWidget(this), "bitmapFiles");
    chosenFolderLabel = named(new QLabel(this), "chosenFolderLabel");
    chosenFolderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The mask stays the series name until typing, a chosen file or clearSeriesName replaces it.
    seriesNameEdit = named(new QLineEdit(QStringLiteral("*.bmp"), this), "seriesNameEdit");
    startFrameField = named(new QSpinBox(this), "startFrameField");
    endFrameField = named(new QSpinBox(this), "endFrameField");
    // A spin box starts with the range 0 to 99; without the wider one, offerFrames(1, 250) would
    // show 99 as the end frame.
    for (QSpinBox* spin : {startFrameField, endFrameField})
        spin->setRange(0, INT_MAX);
    createNewButton = named(new QPushButton(QStringLiteral("Create New"), this), "createNewButton");
    okButton = named(new QPushButton(QStringLiteral("OK"), this), "okButton");
    cancelButton = named(new QPushButton(QStringLiteral("Cancel"), this), "cancelButton");
    okButton->setDefault(true);

    // This signal also fires when code changes the index, which is why setDirectory has to silence
    // the box.
    connect(driveChoice, &QComboBox::currentIndexChanged, this, &FolderChooser::showDrive);
    // Only the user's own choice of a file names the series: a row that the
    // list makes current by itself when it takes the focus is not one.
    connect(bitmapFiles, &QListWidget::itemClicked, this, &FolderChooser::takeSeriesName);
    platform::ui::onRowChosenByKey(bitmapFiles, [this] { takeSeriesName(); });
    connect(createNewButton, &QPushButton::clicked, this, &FolderChooser::createNewFolder);
    connect(okButton, &QPushButton::clicked, this, &FolderChooser::acceptFolder);
    connect(cancelButton, &QPushButton::clicked, this, &FolderChooser::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(driveChoice);
    left->addWidget(folderTree, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("New Series Name Here"), this));
    right->addWidget(seriesNameEdit);
    auto* frames = new QGridLayout;
    frames->addWidget(new QLabel(QStringLiteral("Start Frame"), this), 0, 0);
    frames->addWidget(startFrameField, 0, 1);
    frames->addWidget(new QLabel(QStringLiteral("End Frame"), this), 1, 0);
    frames->addWidget(endFrameField, 1, 1);
    right->addLayout(frames);
    right->addStretch();
    right->addWidget(createNewButton);
    right->addWidget(okButton);
    right->addWidget(cancelButton);

    // How the callers put the pieces together into numbered file names.
    auto* parts = new QHBoxLayout;
    for (const char* part : {"Folder name", "/", "Name Prefix", "001.bmp"})
        parts->addWidget(new QLabel(QLatin1String(part), this));
    parts->addSpacing(16);
    parts->addWidget(new QLabel(tr("for example  /home/me/frames/walk001.bmp"), this));
    parts->addStretch();

    auto* columns = new QHBoxLayout;
    // Width is shared 3 : 2 : 2 between the tree, the bitmap list and the entry fields, as far as
    // their minimum sizes allow.
    columns->addLayout(left, 3);
    columns->addWidget(bitmapFiles, 2);
    columns->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(chosenFolderLabel);
    layout->addLayout(parts);
}

void FolderChooser::fillDrives()
{
    platform::ui::fillDrives(driveChoice);
}

// The entry's text is itself the root path, so the box must list plain paths; with no entry the
// result is empty.
QString FolderChooser::driveRoot() const
{
    return driveChoice->currentText();
}

// When no listed volume holds the folder, this returns early and the tree, directory_ and the
// label stay as they were.
void FolderChooser::setDirectory(const QString& folder)
{
    const QString clean = cleanFolder(folder);
    QStringList roots;
    for (int i = 0; i < driveChoice->count(); ++i)
        roots << driveChoice->itemText(i);
    const QString root = folderchoice::volumeRootOf(clean, roots);
    if (root.isEmpty())
        return;
    {
        // Without the blocker a changed drive would run showDrive, which rereads the tree and
        // selects the volume's root before the wanted folder is reached. The block ends with this
        // scope, so the user's later choices are heard again.
        const QSignalBlocker quiet(driveChoice);
        driveChoice->setCurrentText(root);
    }
    rereadFolders();
    selectInTree(clean);
}

// The present model goes in and the returned one replaces it, so selectInTree must come after this
// call to work on the current tree. The callback brings the tree's own folder changes to
// showFolder.
void FolderChooser::rereadFolders()
{
    dirs_ = platform::ui::rereadFolders(folderTree, driveRoot(), dirs_,
                                        [this](const QString& folder) { showFolder(folder); });
}

// When the folder cannot be selected, directory_, the label and the file list keep their values.
// If the tree's callback has already run showFolder, the second run just sets the same values
// again.
void FolderChooser::selectInTree(const QString& folder)
{
    if (platform::ui::selectFolder(folderTree, dirs_, folder))
        showFolder(folder); // also when the index was current already
}

// Brings a reused dialog up to date. Spontaneous events come from the window system, for example
// when a minimised window is restored, and must not reset anything.
void FolderChooser::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        // With a single root given, an empty answer means that directory_ is not on the drive
        // shown. For "/home/me" with the box at "/mnt/usb" the dialog moves to "/mnt/usb".
        if (folderchoice::volumeRootOf(directory_, {driveRoot()}).isEmpty())
            setDirectory(driveRoot());
        // An earlier Cancel cleared the label but not directory_, so the text is put back here.
        chosenFolderLabel->setText(directory_);
        rereadFiles();
        update();
    }
    QDialog::showEvent(event);
}

// The tree has to be reread for the new drive first, since the root is then looked up in that
// tree.
void FolderChooser::showDrive()
{
    rereadFolders();
    selectInTree(driveRoot());
}

// The only place that assigns directory_, which keeps the label and the bitmap list in step with
// it. The label is therefore filled while the user is still browsing, before OK is pressed.
void FolderChooser::showFolder(const QString& folder)
{
    directory_ = cleanFolder(folder);
    chosenFolderLabel->setText(directory_);
    rereadFiles();
    update();
}

void FolderChooser::rereadFiles()
{
    // addItems appends, so without clearing first the previous folder's files would stay in the
    // list.
    bitmapFiles->clear();
    bitmapFiles->addItems(maskedFiles(directory_, QStringLiteral("*.bmp")));
}

// Only the name up to the first dot is taken, digits included: "walk001.bmp" gives "walk001". With
// no current item the edit keeps its text.
void FolderChooser::takeSeriesName()
{
    if (QListWidgetItem* item = bitmapFiles->currentItem())
        seriesNameEdit->setText(folderchoice::seriesName(item->text()));
}

void FolderChooser::createNewFolder()
{
    // The file dialog's own "new folder" button makes the folder; nothing
    // chosen in it is opened.
    platform::ui::getOpenFileName(this, QStringLiteral("Create New"), directory_ + QLatin1Char('/'),
                                  QStringLiteral("All Files|*.*"));
    // Copied first, because rereading the tree can reach showFolder through the callback and
    // change directory_ before the old folder is selected again.
    const QString keep = directory_;
    rereadFolders();
    selectInTree(keep);
}

void FolderChooser::acceptFolder()
{
    chosenFolderLabel->setText(directory_);
    accept();
}

// QDialog sends Escape here as well as the close box. directory_ is kept, so the next showing
// starts from the same folder.
void FolderChooser::reject()
{
    chosenFolderLabel->clear();
    QDialog::reject();
}

QString FolderChooser::chosenFolder() const
{
    return chosenFolderLabel->text();
}

QString FolderChooser::seriesName() const
{
    return seriesNameEdit->text();
}

void FolderChooser::clearSeriesName()
{
    seriesNameEdit->clear();
}

int FolderChooser::startFrame() const
{
    return startFrameField->value();
}

// The fields clamp what they are given, so a negative frame shows as 0.
void FolderChooser::offerFrames(int start, int end)
{
    startFrameField->setValue(start);
    endFrameField->setValue(end);
}
