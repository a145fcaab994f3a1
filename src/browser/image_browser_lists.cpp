// The page list (the pictures shown as pages, kept as a play list) and the
// batch list (the pictures collected for the batch commands).
#include "browser/image_browser.h"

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

#include "animation/animation_manager.h"
#include "animation/playlist.h"
#include "app/information_dialog.h"
#include "app/windows.h"
#include "browser/addressbox.h"
#include "browser/pagepaths.h"
#include "browser/picturefilenames.h"
#include "platform/radiogroup.h"
#include "platform/ui/messagebox.h"

void ImageBrowser::ListBox3Click()
{
    const QListWidgetItem* item = ListBox3->currentItem();
    if (!item)
        return;
    dogotofile(item->text());
    Panel12->hide();
}

void ImageBrowser::LoadFileList1Click()
{
    const QString name = animationManager->choosePlayListToOpen(this);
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

void ImageBrowser::SaveFileList1Click()
{
    const QString name = animationManager->choosePlayListToSave(this);
    if (name.isEmpty())
        return;
    QStringList entries;
    for (int i = 0; i < ListBox3->count(); ++i)
        entries << ListBox3->item(i)->text();
    if (QString reason; !writePlayList(name, entries, &reason))
        platform::ui::showCannotCreate(this, name, reason);
}

void ImageBrowser::SpeedButton45Click()
{
    QString address = edit1->text();
    if (address.size() < 3)
        return;
    if (isWebAddress(address)) {
        informationDialog->mbox(QStringLiteral("File does not appear to be on disk"),
                        QStringLiteral("save the file first by right clicking"),
                        QStringLiteral("on the image, and select SAVE AS"), QString(), QString(), InformationDialog::OkOnly);
        return;
    }
    if (address.contains(QLatin1String("file://")))
        address = fileofurl(address);
    if (!QFileInfo(address).isFile())
        return;
    const QString ext = upperExtension(address);
    if (ext != QLatin1String(".JPG") && ext != QLatin1String(".JPEG") && ext != QLatin1String(".GIF") &&
        ext != QLatin1String(".BMP")) {
        informationDialog->mbox(QStringLiteral("Click on image first"), QStringLiteral("This is for image files only"),
                        QStringLiteral("JPG JPEG BMP or GIF"), QString(), QString(), InformationDialog::OkOnly);
        return;
    }
    Listbox4->addItem(address);
    Listbox4->setCurrentIndex(Listbox4->count() - 1);
    // The batch list's row sits in the tool bar's panel, which grows with it.
    Panel3->show();
}

void ImageBrowser::OpenFile1Click()
{
    const QString file = Listbox4->currentText();
    if (!QFileInfo(file).isFile()) {
        informationDialog->mbox(QStringLiteral("File not found"), QString(), QString(), QString(), QString(),
                        InformationDialog::OkOnly);
        return;
    }
    openthefile(file);
    Label1->setText(file);
    if (zmchk1->isChecked() || zmchk2->isChecked()) {
        selectPictureView();
        fitPicture();
    } else {
        do_openweb(file);
        RadioButton1->setChecked(true);
    }
}

void ImageBrowser::connectSlidesAndLists()
{
    auto click = [this](QAbstractButton* button, void (ImageBrowser::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    auto trigger = [this](QAction* action, void (ImageBrowser::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    click(SpeedButton4, &ImageBrowser::SpeedButton4Click);
    trigger(Slides1, &ImageBrowser::SpeedButton4Click);
    click(SpeedButton16, &ImageBrowser::SpeedButton16Click);
    trigger(Pause1, &ImageBrowser::SpeedButton16Click);
    click(SpeedButton17, &ImageBrowser::SpeedButton17Click);
    trigger(Play1, &ImageBrowser::SpeedButton17Click);
    click(SpeedButton18, &ImageBrowser::SpeedButton18Click);
    trigger(Prev1, &ImageBrowser::SpeedButton18Click);
    click(SpeedButton19, &ImageBrowser::SpeedButton19Click);
    trigger(Next1, &ImageBrowser::SpeedButton19Click);
    trigger(Stop1, &ImageBrowser::SpeedButton3Click);
    click(SpeedButton41, &ImageBrowser::SpeedButton41Click);
    click(SpeedButton9, &ImageBrowser::SpeedButton9Click);
    connect(BitBtn1, &QPushButton::clicked, Panel5, &QWidget::hide);
    for (QRadioButton* item : RadioGroup1->findChildren<QRadioButton*>())
        connect(item, &QRadioButton::clicked, this, &ImageBrowser::RadioGroup1Click);
    connect(Timer1, &QTimer::timeout, this, &ImageBrowser::Timer1Timer);
    connect(SlideShowMenu1, &QAction::triggered, this, [this] {
        selectPictureView();
        Panel4->show();
        SlideMenu->popup(geometry().topLeft() + QPoint(100, 50));
    });

    connect(SpeedButton33, &QToolButton::clicked, this, [this] {
        Panel12->raise();
        Panel12->show();
    });
    connect(SpeedButton34, &QToolButton::clicked, Panel12, &QWidget::hide);
    connect(ListBox3, &QListWidget::itemClicked, this, &ImageBrowser::ListBox3Click);
    connect(ListBox3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PageListMenu->popup(ListBox3->viewport()->mapToGlobal(at)); });
    trigger(LoadFileList1, &ImageBrowser::LoadFileList1Click);
    trigger(SaveFileList1, &ImageBrowser::SaveFileList1Click);
    connect(ClearFileList1, &QAction::triggered, ListBox3, &QListWidget::clear);

    connect(SpeedButton15, &QToolButton::clicked, Listbox4, &QComboBox::clear);
    click(bitbtn2, &ImageBrowser::SpeedButton45Click);
    connect(Listbox4, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { BatchListMenu->popup(Listbox4->mapToGlobal(at)); });
    connect(RemoveSelectedfilefromlist1, &QAction::triggered, this, [this] {
        if (Listbox4->currentIndex() >= 0)
            Listbox4->removeItem(Listbox4->currentIndex());
    });
    trigger(OpenFile1, &ImageBrowser::OpenFile1Click);
}
