/*
 * Lets the user pick the root folder of the image database and stores the choice in the record
 * file. The folder list drives the rest: each change it reports goes through folderChanged to the
 * label and to the root item of the sample tree. The two ways out differ in what they tell the
 * browser: Next writes the record first and passes the folder on only if that worked, while Back
 * and Cancel mark no database as chosen. The folders in the tree are only a picture of the layout;
 * nothing here creates them.
 */
#include "browser/database_structure_dialog.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/buttonicons.h"
#include "browser/databaserecord.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "platform/screenplace.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

// The browser is held as a reference to the caller's pointer, not as a copy of it. The pointer
// variable itself must outlive the dialog, and its value is read only when a button handler uses
// it.
DatabaseStructureDialog::DatabaseStructureDialog(ImageBrowser* const& browser, QWidget* parent)
    : QDialog(parent), imageBrowser_(browser)
{
    setObjectName(QStringLiteral("databaseStructureDialog"));
    setWindowTitle(QStringLiteral("Image Database Structure"));

    explanationLabel = named(new QLabel(this), QStringLiteral("explanationLabel"));
    explanationLabel->setWordWrap(true);
    explanationLabel->setText(QStringLiteral(
        "Choose the root folder of the image database. \"Data/Sub Data\" will be made under it, with one "
        "folder for each digit and letter and a \"_Favorites_\" folder; pictures are filed by the first "
        "character of their names. Have as many databases as you need. And select when needed."));
    chosenFolderLabel = named(new QLabel(this), QStringLiteral("chosenFolderLabel"));
    chosenFolderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folderList = named(new FolderListBox(this), QStringLiteral("folderList"));
    folderList->setMinimumSize(200, 160);
    structureTree = named(new QTreeWidget(this), QStringLiteral("structureTree"));
    structureTree->setHeaderHidden(true);
    structureTree->setMinimumSize(160, 160);
    // The root item has no text until folderChanged sets it, so it must exist before the first
    // call of that method at the end of the constructor.
    rootItem_ = new QTreeWidgetItem(structureTree);
    auto* data = new QTreeWidgetItem(rootItem_, {QStringLiteral("Data")});
    auto* subData = new QTreeWidgetItem(data, {QStringLiteral("Sub Data")});
    new QTreeWidgetItem(subData, {QStringLiteral("...")});
    new QTreeWidgetItem(subData, {QStringLiteral("...")});
    structureTree->expandAll();

    newFolderButton = named(new QPushButton(QStringLiteral("Create New Folder"), this), QStringLiteral("newFolderButton"));
    newFolderButton->setToolTip(QStringLiteral(
        "ROOT FOlder and the data sub data will be created under that EG: /home/me/IMAGES"));
    nextButton = named(new QPushButton(QStringLiteral("&Next >>"), this), QStringLiteral("nextButton"));
    backButton = named(new QPushButton(QStringLiteral("<< Back"), this), QStringLiteral("backButton"));
    cancelButton = named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("cancelButton"));
    nextButton->setDefault(true);

    auto* lists = new QHBoxLayout;
    lists->addWidget(folderList, 3);
    lists->addWidget(structureTree, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newFolderButton);
    buttons->addStretch(1);
    buttons->addWidget(backButton);
    buttons->addWidget(nextButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanationLabel);
    layout->addWidget(chosenFolderLabel);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    applyIcons(this);
    resize(560, 400);
    setMinimumSize(layout->minimumSize());

    connect(folderList, &FolderListBox::directoryChanged, this, &DatabaseStructureDialog::folderChanged);
    connect(newFolderButton, &QPushButton::clicked, this, &DatabaseStructureDialog::createFolder);
    connect(nextButton, &QPushButton::clicked, this, &DatabaseStructureDialog::recordRoot);
    connect(backButton, &QPushButton::clicked, this, &DatabaseStructureDialog::leave);
    connect(cancelButton, &QPushButton::clicked, this, &DatabaseStructureDialog::leave);
    // The connection above reports only later changes, so the starting folder is shown by a direct
    // call.
    folderChanged(folderList->directory());
    platform::centreOnScreen(this);
}

// The recorded root is looked up again at every showing, so a reopened dialog starts from what is
// on disk and not from where the list was left. With no valid record the list keeps its folder.
void DatabaseStructureDialog::showEvent(QShowEvent* event)
{
    if (const std::optional<DatabaseRecord> record = readDatabaseRecord())
        folderList->setDirectory(record->root);
    // Called directly so that the label and tree are right even if setDirectory was not called or
    // reported no change.
    folderChanged(folderList->directory());
    QDialog::showEvent(event);
}

void DatabaseStructureDialog::folderChanged(const QString& folder)
{
    chosenFolderLabel->setText(folder);
    rootItem_->setText(0, folder);
}

void DatabaseStructureDialog::createFolder()
{
    // The open dialog lets the user make a folder; what it returns is not wanted.
    platform::ui::getOpenFileName(this, QStringLiteral("Open"), folderList->directory(),
                                  QStringLiteral("Pictures|*.jpg;*.jpeg;*.bmp;*.gif;*.ico;*.emf;*.wmf"));
    // The list is read again because a folder may have been made in it while the open dialog was
    // up.
    folderList->refresh();
}

// For the root "/pics" the record holds "/pics/Data/Sub Data" and "/pics". The browser is told
// after the write, so it never takes up a database from here that the record file lacks.
void DatabaseStructureDialog::recordRoot()
{
    const QString root = folderList->directory();
    const DatabaseRecord record{databaseFolderOf(root), root};
    if (!writeDatabaseRecord(record)) {
        platform::ui::messageBox(this, QStringLiteral("Unable to write to file ") + databaseRecordPath(),
                                 QStringLiteral("Error"));
        // On failure the dialog stays open with the browser unchanged, and the user can try again
        // or leave.
        return;
    }
    imageBrowser_->markDatabaseChosen(true);
    imageBrowser_->databaseFolder = record.dbfolder;
    accept();
}

void DatabaseStructureDialog::leave()
{
    imageBrowser_->markDatabaseChosen(false);
    reject();
}
