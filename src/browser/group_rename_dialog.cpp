/*
 * Asks for a base name and a number and forms the names of a set from them. NEXT gives the coming
 * name to the image browser and accepts the dialog, while Back and Cancel both reject it. The
 * naming state lives in the controls themselves: nextSetName reads them, and takeNextSetName also
 * raises the number, so text typed or a number set by the user takes effect on the next call.
 */
#include "browser/group_rename_dialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/buttonicons.h"
#include "browser/image_browser.h"
#include "browser/setnames.h"
#include "platform/screenplace.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/named.h"

using platform::ui::named;

GroupRenameDialog::GroupRenameDialog(ImageBrowser* const& browser, QWidget* parent)
    : QDialog(parent), imageBrowser_(browser)
{
    setObjectName(QStringLiteral("groupRenameDialog"));
    setWindowTitle(QStringLiteral("File Group File Rename"));

    seriesEdit = named(new QLineEdit(QStringLiteral("MyImageSet"), this), QStringLiteral("seriesEdit"));
    nextNumberSpin = named(new QSpinBox(this), QStringLiteral("nextNumberSpin"));
    // Also bounds takeNextSetName, as the spin box clamps what setValue is given to this range.
    nextNumberSpin->setRange(0, 99999999);
    extensionLabel = named(new QLabel(QStringLiteral(".ext"), this), QStringLiteral("extensionLabel"));
    ownSubFolderBox = named(new QCheckBox(QStringLiteral("Use Own Sub Folder for files"), this), QStringLiteral("ownSubFolderBox"));
    // Starts out with the series name, so seriesEdit has to exist before this line. It is disabled
    // to agree with the check box, which starts unticked.
    subFolderEdit = named(new QLineEdit(seriesEdit->text(), this), QStringLiteral("subFolderEdit"));
    subFolderEdit->setEnabled(false);
    browseButton = named(new QPushButton(QStringLiteral("&Browse"), this), QStringLiteral("browseButton"));
    nextButton = named(new QPushButton(QStringLiteral("&NEXT >>"), this), QStringLiteral("nextButton"));
    backButton = named(new QPushButton(QStringLiteral("<< &Back"), this), QStringLiteral("backButton"));
    cancelButton = named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("cancelButton"));
    // Enter in one of the text boxes then acts as NEXT.
    nextButton->setDefault(true);

    auto* name = new QGridLayout;
    name->addWidget(new QLabel(QStringLiteral("Target Filename"), this), 0, 0, 1, 3);
    name->addWidget(new QLabel(QStringLiteral("Filename "), this), 1, 0);
    name->addWidget(seriesEdit, 1, 1);
    name->addWidget(extensionLabel, 1, 2);
    name->addWidget(browseButton, 1, 3);
    name->addWidget(new QLabel(QStringLiteral("Frame number"), this), 2, 0);
    name->addWidget(nextNumberSpin, 2, 1);
    name->addWidget(ownSubFolderBox, 3, 0, 1, 4);
    name->addWidget(subFolderEdit, 4, 1);
    name->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(backButton);
    buttons->addWidget(nextButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name);
    layout->addStretch(1);
    layout->addLayout(buttons);
    applyIcons(this);
    // Taken after the layout is filled, so the size hint covers all the controls and the window
    // cannot be shrunk below them.
    setMinimumSize(sizeHint());

    // The sub folder follows each change of the series name, even while it is disabled. A folder
    // name typed by hand therefore lasts only until the series name changes again.
    connect(seriesEdit, &QLineEdit::textChanged, subFolderEdit, &QLineEdit::setText);
    connect(ownSubFolderBox, &QCheckBox::toggled, subFolderEdit, &QLineEdit::setEnabled);
    connect(browseButton, &QPushButton::clicked, this, &GroupRenameDialog::browseForName);
    connect(nextButton, &QPushButton::clicked, this, &GroupRenameDialog::acceptSetName);
    connect(backButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    platform::centreOnScreen(this);
}

// Leaves the number alone, so repeated calls give the same name until takeNextSetName or the user
// moves it on.
QString GroupRenameDialog::nextSetName() const
{
    return seriesEdit->text() + setDigits(nextNumberSpin->value());
}

QString GroupRenameDialog::takeNextSetName()
{
    // The name is formed before the number rises: with 7 in the spin box the caller gets the name
    // for 7, and the box then shows 8.
    const QString name = nextSetName();
    nextNumberSpin->setValue(nextNumberSpin->value() + 1);
    return name;
}

QString GroupRenameDialog::seriesName() const
{
    return seriesEdit->text();
}

// An empty result means no own sub folder; a ticked box with blank text gives the same result.
QString GroupRenameDialog::subFolder() const
{
    return ownSubFolderBox->isChecked() ? subFolderEdit->text() : QString();
}

void GroupRenameDialog::clearOwnSubFolder()
{
    ownSubFolderBox->setChecked(false);
    // Unticking emits toggled only when the box was ticked, so the edit is disabled here as well.
    // Its text is kept.
    subFolderEdit->setEnabled(false);
}

void GroupRenameDialog::browseForName()
{
    const QString chosen = platform::ui::getOpenFileName(
        this, QStringLiteral("Open"), QString(),
        QStringLiteral("Pictures (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
                       "JPEG Image File (*.jpg;*.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
                       "Metafiles (*.emf;*.wmf)|*.emf;*.wmf"));
    // A cancelled dialog returns an empty string and changes nothing. Otherwise only the file's
    // name is used, without its folder, and the sub folder text follows through textChanged.
    if (!chosen.isEmpty())
        seriesEdit->setText(QFileInfo(chosen).fileName());
}

void GroupRenameDialog::acceptSetName()
{
    // Uses nextSetName, which does not raise the number, so the first takeNextSetName afterwards
    // returns this same name if the controls are untouched. The browser pointer is used unchecked
    // and has to be set by the time NEXT is pressed.
    imageBrowser_->addNumberedSetName(nextSetName());
    accept();
}
