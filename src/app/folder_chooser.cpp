#include "app/folder_chooser.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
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
#include "platform/screenplace.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/foldertree.h"
#include "platform/ui/keyrowchoice.h"
#include "platform/ui/named.h"

namespace {

using platform::ui::named;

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
    setDirectory(QDir::currentPath());
    // A current folder on no mounted volume leaves the tree to be made here.
    if (!dirs_)
        rereadFolders();
    platform::centreOnScreen(this);
}

void FolderChooser::buildControls()
{
    DriveComboBox1 = named(new QComboBox(this), "DriveComboBox1");
    DirectoryListBox1 = named(new QTreeView(this), "DirectoryListBox1");
    DirectoryListBox1->setHeaderHidden(true);
    FileListBox1 = named(new QListWidget(this), "FileListBox1");
    Label1 = named(new QLabel(this), "Label1");
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Edit1 = named(new QLineEdit(QStringLiteral("*.bmp"), this), "Edit1");
    SpinEdit1 = named(new QSpinBox(this), "SpinEdit1");
    SpinEdit2 = named(new QSpinBox(this), "SpinEdit2");
    for (QSpinBox* spin : {SpinEdit1, SpinEdit2})
        spin->setRange(0, INT_MAX);
    createNewButton = named(new QPushButton(QStringLiteral("Create New"), this), "createNewButton");
    okButton = named(new QPushButton(QStringLiteral("OK"), this), "okButton");
    cancelButton = named(new QPushButton(QStringLiteral("Cancel"), this), "cancelButton");
    okButton->setDefault(true);

    connect(DriveComboBox1, &QComboBox::currentIndexChanged, this, &FolderChooser::DriveComboBox1Change);
    // Only the user's own choice of a file names the series: a row that the
    // list makes current by itself when it takes the focus is not one.
    connect(FileListBox1, &QListWidget::itemClicked, this, &FolderChooser::FileListBox1Change);
    platform::ui::onRowChosenByKey(FileListBox1, [this] { FileListBox1Change(); });
    connect(createNewButton, &QPushButton::clicked, this, &FolderChooser::createNewClick);
    connect(okButton, &QPushButton::clicked, this, &FolderChooser::okClick);
    connect(cancelButton, &QPushButton::clicked, this, &FolderChooser::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(DriveComboBox1);
    left->addWidget(DirectoryListBox1, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("New Series Name Here"), this));
    right->addWidget(Edit1);
    auto* frames = new QGridLayout;
    frames->addWidget(new QLabel(QStringLiteral("Start Frame"), this), 0, 0);
    frames->addWidget(SpinEdit1, 0, 1);
    frames->addWidget(new QLabel(QStringLiteral("End Frame"), this), 1, 0);
    frames->addWidget(SpinEdit2, 1, 1);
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
    columns->addLayout(left, 3);
    columns->addWidget(FileListBox1, 2);
    columns->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(Label1);
    layout->addLayout(parts);
}

void FolderChooser::fillDrives()
{
    platform::ui::fillDrives(DriveComboBox1);
}

QString FolderChooser::driveRoot() const
{
    return DriveComboBox1->currentText();
}

void FolderChooser::setDirectory(const QString& folder)
{
    const QString clean = cleanFolder(folder);
    QStringList roots;
    for (int i = 0; i < DriveComboBox1->count(); ++i)
        roots << DriveComboBox1->itemText(i);
    const QString root = folderchoice::volumeRootOf(clean, roots);
    if (root.isEmpty())
        return;
    {
        const QSignalBlocker quiet(DriveComboBox1);
        DriveComboBox1->setCurrentText(root);
    }
    rereadFolders();
    selectInTree(clean);
}

void FolderChooser::rereadFolders()
{
    dirs_ = platform::ui::rereadFolders(DirectoryListBox1, driveRoot(), dirs_,
                                        [this](const QString& folder) { DirectoryListBox1Change(folder); });
}

void FolderChooser::selectInTree(const QString& folder)
{
    if (platform::ui::selectFolder(DirectoryListBox1, dirs_, folder))
        DirectoryListBox1Change(folder); // also when the index was current already
}

void FolderChooser::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        if (folderchoice::volumeRootOf(directory_, {driveRoot()}).isEmpty())
            setDirectory(driveRoot());
        Label1->setText(directory_);
        rereadFiles();
        update();
    }
    QDialog::showEvent(event);
}

void FolderChooser::DriveComboBox1Change()
{
    rereadFolders();
    selectInTree(driveRoot());
}

void FolderChooser::DirectoryListBox1Change(const QString& folder)
{
    directory_ = cleanFolder(folder);
    Label1->setText(directory_);
    rereadFiles();
    update();
}

void FolderChooser::rereadFiles()
{
    FileListBox1->clear();
    const QDir dir(directory_);
    FileListBox1->addItems(
        dir.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void FolderChooser::FileListBox1Change()
{
    if (QListWidgetItem* item = FileListBox1->currentItem())
        Edit1->setText(folderchoice::seriesName(item->text()));
}

void FolderChooser::createNewClick()
{
    // The file dialog's own "new folder" button makes the folder; nothing
    // chosen in it is opened.
    platform::ui::getOpenFileName(this, QStringLiteral("Create New"), directory_ + QLatin1Char('/'),
                                  QStringLiteral("All Files|*.*"));
    const QString keep = directory_;
    rereadFolders();
    selectInTree(keep);
}

void FolderChooser::okClick()
{
    Label1->setText(directory_);
    accept();
}

void FolderChooser::reject()
{
    Label1->clear();
    QDialog::reject();
}
