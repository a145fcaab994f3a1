// The page list (the pictures shown as pages, kept as a play list) and the
// batch list (the pictures collected for the batch commands).
#include "browser/picform1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "animation/animcap1.h"
#include "animation/playlist.h"
#include "app/mydialog1.h"
#include "app/windows.h"
#include "browser/addressbox.h"
#include "browser/pagepaths.h"
#include "browser/picturefilenames.h"
#include "platform/radiogroup.h"
#include "platform/ui/messagebox.h"

// Opens the entry that was clicked and puts Panel12 away; SpeedButton33 brings it back.
void Tpicform1::ListBox3Click()
{
    const QListWidgetItem* item = ListBox3->currentItem();
    if (!item)
        return;
    dogotofile(item->text());
    Panel12->hide();
}

// Replaces the page list with the entries of a play list file. The old list is cleared only after
// the file has been read without error, so a cancelled dialog or a bad file leaves it untouched.
void Tpicform1::LoadFileList1Click()
{
    const QString name = AnimCap1->OpenDialog1(this);
    if (name.isEmpty())
        return;
    const PlayListRead read = readPlayList(name);
    if (!read.ok()) {
        platform::ui::messageBox(this, read.error, QStringLiteral("Error"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Error);
        return;
    }
    ListBox3->clear();
    ListBox3->addItems(read.entries);
}

// Writes the entries in the order shown. An empty list is written as well, and a cancelled dialog
// gives an empty name and writes nothing.
void Tpicform1::SaveFileList1Click()
{
    const QString name = AnimCap1->SaveDialog1(this);
    if (name.isEmpty())
        return;
    QStringList entries;
    for (int i = 0; i < ListBox3->count(); ++i)
        entries << ListBox3->item(i)->text();
    if (QString reason; !writePlayList(name, entries, &reason))
        platform::ui::showCannotCreate(this, name, reason);
}

// Puts the file named in the address box on the batch list. Web addresses and files of other kinds
// get a message, while a very short address or a missing file is passed over silently. Duplicates
// are not looked for, so adding a file twice lists it twice.
void Tpicform1::SpeedButton45Click()
{
    QString address = edit1->text();
    if (address.size() < 3)
        return;
    if (isWebAddress(address)) {
        mydialog1->mbox(QStringLiteral("File does not appear to be on disk"),
                        QStringLiteral("save the file first by right clicking"),
                        QStringLiteral("on the image, and select SAVE AS"), QString(), QString(), Tmydialog1::OkOnly);
        return;
    }
    if (address.contains(QLatin1String("file://")))
        address = fileofurl(address);
    if (!QFileInfo(address).isFile())
        return;
    // The extension comes in upper case with its dot, so photo.jpg is compared as .JPG and passes,
    // while photo.png gets the message.
    const QString ext = upperExtension(address);
    if (ext != QLatin1String(".JPG") && ext != QLatin1String(".JPEG") && ext != QLatin1String(".GIF") &&
        ext != QLatin1String(".BMP")) {
        mydialog1->mbox(QStringLiteral("Click on image first"), QStringLiteral("This is for image files only"),
                        QStringLiteral("JPG JPEG BMP or GIF"), QString(), QString(), Tmydialog1::OkOnly);
        return;
    }
    Listbox4->addItem(address);
    // Selects the entry just added: with three entries the index is 2. OpenFile1Click() and the
    // remove command both act on the selected entry.
    Listbox4->setCurrentIndex(Listbox4->count() - 1);
    // The batch list's row sits in the tool bar's panel, which grows with it.
    Panel3->show();
}

// Opens the selected batch entry. An empty list gives an empty text, which is no file and so ends
// in the same message as a missing one.
void Tpicform1::OpenFile1Click()
{
    const QString file = Listbox4->currentText();
    if (!QFileInfo(file).isFile()) {
        mydialog1->mbox(QStringLiteral("File not found"), QString(), QString(), QString(), QString(),
                        Tmydialog1::OkOnly);
        return;
    }
    openthefile(file);
    Label1->setText(file);
    // The file has already been opened into the picture buffer at this point; the two boxes only
    // decide whether it is seen in the picture view or in the web view.
    if (zmchk1->isChecked() || zmchk2->isChecked()) {
        selectPictureView();
        fitPicture();
    } else {
        do_openweb(file);
        RadioButton1->setChecked(true);
    }
}

// Meant to run once, after the widgets and actions exist. A second call would add a second set of
// connections, and each click would then run its handler twice.
void Tpicform1::connectSlidesAndLists()
{
    // clicked and triggered carry a bool, which the lambdas drop so that handlers without
    // parameters can be used. Naming this as the context ends the connections with the window.
    auto click = [this](QAbstractButton* button, void (Tpicform1::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    auto trigger = [this](QAction* action, void (Tpicform1::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    // A button and its menu entry share one handler, so a change to the handler holds for both.
    click(SpeedButton4, &Tpicform1::SpeedButton4Click);
    trigger(Slides1, &Tpicform1::SpeedButton4Click);
    click(SpeedButton16, &Tpicform1::SpeedButton16Click);
    trigger(Pause1, &Tpicform1::SpeedButton16Click);
    click(SpeedButton17, &Tpicform1::SpeedButton17Click);
    trigger(Play1, &Tpicform1::SpeedButton17Click);
    click(SpeedButton18, &Tpicform1::SpeedButton18Click);
    trigger(Prev1, &Tpicform1::SpeedButton18Click);
    click(SpeedButton19, &Tpicform1::SpeedButton19Click);
    trigger(Next1, &Tpicform1::SpeedButton19Click);
    trigger(Stop1, &Tpicform1::SpeedButton3Click);
    click(SpeedButton41, &Tpicform1::SpeedButton41Click);
    click(SpeedButton9, &Tpicform1::SpeedButton9Click);
    connect(BitBtn1, &QPushButton::clicked, Panel5, &QWidget::hide);
    // clicked comes from the user's choice alone. toggled would also fire on setChecked() and for
    // the button that is switched off.
    for (QRadioButton* item : RadioGroup1->findChildren<QRadioButton*>())
        connect(item, &QRadioButton::clicked, this, &Tpicform1::RadioGroup1Click);
    connect(Timer1, &QTimer::timeout, this, &Tpicform1::Timer1Timer);
    connect(SlideShowMenu1, &QAction::triggered, this, [this] {
        selectPictureView();
        Panel4->show();
        // popup() takes a screen position, here 100 to the right of and 50 below the window's top
        // left corner: a window at (200, 100) opens the menu at (300, 150).
        SlideMenu->popup(geometry().topLeft() + QPoint(100, 50));
    });

    connect(SpeedButton33, &QToolButton::clicked, this, [this] {
        Panel12->raise();
        Panel12->show();
    });
    connect(SpeedButton34, &QToolButton::clicked, Panel12, &QWidget::hide);
    connect(ListBox3, &QListWidget::itemClicked, this, &Tpicform1::ListBox3Click);
    // A list widget is a scroll area and reports this position relative to its viewport, so the
    // viewport has to do the mapping. The combo box further down maps with its own origin.
    connect(ListBox3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PageListMenu->popup(ListBox3->viewport()->mapToGlobal(at)); });
    trigger(LoadFileList1, &Tpicform1::LoadFileList1Click);
    trigger(SaveFileList1, &Tpicform1::SaveFileList1Click);
    connect(ClearFileList1, &QAction::triggered, ListBox3, &QListWidget::clear);

    connect(SpeedButton15, &QToolButton::clicked, Listbox4, &QComboBox::clear);
    click(bitbtn2, &Tpicform1::SpeedButton45Click);
    connect(Listbox4, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { BatchListMenu->popup(Listbox4->mapToGlobal(at)); });
    // Takes the entry off the list only; the file stays on the disk. The index is -1 when nothing
    // is selected.
    connect(RemoveSelectedfilefromlist1, &QAction::triggered, this, [this] {
        if (Listbox4->currentIndex() >= 0)
            Listbox4->removeItem(Listbox4->currentIndex());
    });
    trigger(OpenFile1, &Tpicform1::OpenFile1Click);
}
