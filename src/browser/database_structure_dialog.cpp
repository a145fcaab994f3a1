#include "browser/database_structure_dialog.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/buttonicons.h"
#include "app/windows.h"
#include "browser/databaserecord.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "platform/screenplace.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

DatabaseStructureDialog::DatabaseStructureDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("databaseStructureDialog"));
    setWindowTitle(QStringLiteral("Image Database Structure"));

    Label2 = named(new QLabel(this), QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setText(QStringLiteral(
        "Choose the root folder of the image database. \"Data/Sub Data\" will be made under it, with one "
        "folder for each digit and letter and a \"_Favorites_\" folder; pictures are filed by the first "
        "character of their names. Have as many databases as you need. And select when needed."));
    Label1 = named(new QLabel(this), QStringLiteral("Label1"));
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    DirectoryListBox1 = named(new FolderListBox(this), QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setMinimumSize(200, 160);
    TreeView1 = named(new QTreeWidget(this), QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setMinimumSize(160, 160);
    rootItem_ = new QTreeWidgetItem(TreeView1);
    auto* data = new QTreeWidgetItem(rootItem_, {QStringLiteral("Data")});
    auto* subData = new QTreeWidgetItem(data, {QStringLiteral("Sub Data")});
    new QTreeWidgetItem(subData, {QStringLiteral("...")});
    new QTreeWidgetItem(subData, {QStringLiteral("...")});
    TreeView1->expandAll();

    BitBtn1 = named(new QPushButton(QStringLiteral("Create New Folder"), this), QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral(
        "ROOT FOlder and the data sub data will be created under that EG: /home/me/IMAGES"));
    Button1 = named(new QPushButton(QStringLiteral("&Next >>"), this), QStringLiteral("Button1"));
    Button2 = named(new QPushButton(QStringLiteral("<< Back"), this), QStringLiteral("Button2"));
    Button3 = named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("Button3"));
    Button1->setDefault(true);

    auto* lists = new QHBoxLayout;
    lists->addWidget(DirectoryListBox1, 3);
    lists->addWidget(TreeView1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    buttons->addWidget(Button3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(Label1);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    applyIcons(this);
    resize(560, 400);
    setMinimumSize(layout->minimumSize());

    connect(DirectoryListBox1, &FolderListBox::directoryChanged, this, &DatabaseStructureDialog::folderChanged);
    connect(BitBtn1, &QPushButton::clicked, this, &DatabaseStructureDialog::BitBtn1Click);
    connect(Button1, &QPushButton::clicked, this, &DatabaseStructureDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &DatabaseStructureDialog::leave);
    connect(Button3, &QPushButton::clicked, this, &DatabaseStructureDialog::leave);
    folderChanged(DirectoryListBox1->directory());
    platform::centreOnScreen(this);
}

void DatabaseStructureDialog::showEvent(QShowEvent* event)
{
    if (const std::optional<DatabaseRecord> record = readDatabaseRecord())
        DirectoryListBox1->setDirectory(record->root);
    folderChanged(DirectoryListBox1->directory());
    QDialog::showEvent(event);
}

void DatabaseStructureDialog::folderChanged(const QString& folder)
{
    Label1->setText(folder);
    rootItem_->setText(0, folder);
}

void DatabaseStructureDialog::BitBtn1Click()
{
    // The open dialog lets the user make a folder; what it returns is not wanted.
    platform::ui::getOpenFileName(this, QStringLiteral("Open"), DirectoryListBox1->directory(),
                                  QStringLiteral("Pictures|*.jpg;*.jpeg;*.bmp;*.gif;*.ico;*.emf;*.wmf"));
    DirectoryListBox1->refresh();
}

void DatabaseStructureDialog::Button1Click()
{
    const QString root = DirectoryListBox1->directory();
    const DatabaseRecord record{databaseFolderOf(root), root};
    if (!writeDatabaseRecord(record)) {
        platform::ui::messageBox(this, QStringLiteral("Unable to write to file ") + databaseRecordPath(),
                                 QStringLiteral("Error"));
        return;
    }
    imageBrowser->SelectDBFolder1->setChecked(true);
    imageBrowser->dbfolder = record.dbfolder;
    accept();
}

void DatabaseStructureDialog::leave()
{
    imageBrowser->SelectDBFolder1->setChecked(false);
    reject();
}
