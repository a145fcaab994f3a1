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
#include "app/windows.h"
#include "browser/image_browser.h"
#include "browser/setnames.h"
#include "platform/screenplace.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/named.h"

using platform::ui::named;

GroupRenameDialog::GroupRenameDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("groupRenameDialog"));
    setWindowTitle(QStringLiteral("File Group File Rename"));

    Edit1 = named(new QLineEdit(QStringLiteral("MyImageSet"), this), QStringLiteral("Edit1"));
    SpinEdit3 = named(new QSpinBox(this), QStringLiteral("SpinEdit3"));
    SpinEdit3->setRange(0, 99999999);
    Label3 = named(new QLabel(QStringLiteral(".ext"), this), QStringLiteral("Label3"));
    CheckBox1 = named(new QCheckBox(QStringLiteral("Use Own Sub Folder for files"), this), QStringLiteral("CheckBox1"));
    Edit2 = named(new QLineEdit(Edit1->text(), this), QStringLiteral("Edit2"));
    Edit2->setEnabled(false);
    BitBtn1 = named(new QPushButton(QStringLiteral("&Browse"), this), QStringLiteral("BitBtn1"));
    Button2 = named(new QPushButton(QStringLiteral("&NEXT >>"), this), QStringLiteral("Button2"));
    Button3 = named(new QPushButton(QStringLiteral("<< &Back"), this), QStringLiteral("Button3"));
    Button1 = named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("Button1"));
    Button2->setDefault(true);

    auto* name = new QGridLayout;
    name->addWidget(new QLabel(QStringLiteral("Target Filename"), this), 0, 0, 1, 3);
    name->addWidget(new QLabel(QStringLiteral("Filename "), this), 1, 0);
    name->addWidget(Edit1, 1, 1);
    name->addWidget(Label3, 1, 2);
    name->addWidget(BitBtn1, 1, 3);
    name->addWidget(new QLabel(QStringLiteral("Frame number"), this), 2, 0);
    name->addWidget(SpinEdit3, 2, 1);
    name->addWidget(CheckBox1, 3, 0, 1, 4);
    name->addWidget(Edit2, 4, 1);
    name->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button3);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name);
    layout->addStretch(1);
    layout->addLayout(buttons);
    applyIcons(this);
    setMinimumSize(sizeHint());

    connect(Edit1, &QLineEdit::textChanged, Edit2, &QLineEdit::setText);
    connect(CheckBox1, &QCheckBox::toggled, Edit2, &QLineEdit::setEnabled);
    connect(BitBtn1, &QPushButton::clicked, this, &GroupRenameDialog::BitBtn1Click);
    connect(Button2, &QPushButton::clicked, this, &GroupRenameDialog::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    platform::centreOnScreen(this);
}

QString GroupRenameDialog::checkforsave() const
{
    return Edit1->text() + setDigits(SpinEdit3->value());
}

void GroupRenameDialog::BitBtn1Click()
{
    const QString chosen = platform::ui::getOpenFileName(
        this, QStringLiteral("Open"), QString(),
        QStringLiteral("Pictures (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
                       "JPEG Image File (*.jpg;*.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
                       "Metafiles (*.emf;*.wmf)|*.emf;*.wmf"));
    if (!chosen.isEmpty())
        Edit1->setText(QFileInfo(chosen).fileName());
}

void GroupRenameDialog::Button2Click()
{
    imageBrowser->ListBox2->addItem(checkforsave());
    accept();
}
