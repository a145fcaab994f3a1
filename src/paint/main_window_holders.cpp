// The 20 extra clipboard holders: the holder panel over the main window, and
// the four moves between a holder's file, its picture and the clipboard.
#include "app/main_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "app/windows.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "paint/clipholders.h"
#include "platform/clipboard.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

void clipboardUnavailable(QWidget* parent)
{
    platform::ui::messageBox(parent, QStringLiteral("Clipboard Unavailable."), QStringLiteral("Clipboard Error"));
}

QPushButton* holderCommand(QWidget* parent, const char* name, const QString& caption)
{
    return named(new QPushButton(caption, parent), name);
}

} // namespace

// Builds the panel hidden and free-floating over the window. connectHolderCommands uses the
// buttons made here, so it must run later. clpnumber must already have its value, because the
// label shows it at once.
void MainWindow::buildHolderPanel()
{
    Panel19 = panel(this, "Panel19");
    auto* column = new QVBoxLayout(Panel19);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);
    auto* title = new QLabel(tr("Extra Clipboards"), Panel19);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);

    auto* row = new QHBoxLayout;
    Image4 = named(new platform::ImageControl(Panel19), "Image4");
    Image4->setStretch(true);
    Image4->setFixedSize(80, 68);
    Image4->setBitmap(clipholders::blankPicture());
    row->addWidget(Image4);
    auto* numbers = new QVBoxLayout;
    Label21 = named(new QLabel(Panel19), "Label21");
    Label21->setText(QStringLiteral("Number: %1").arg(clpnumber));
    numbers->addWidget(Label21);
    ToolBar1 = named(new QFrame(Panel19), "ToolBar1");
    auto* grid = new QGridLayout(ToolBar1);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* group = new QButtonGroup(ToolBar1);
    // Together with the checkable buttons this keeps one holder marked at a time: pressing or
    // checking a button releases the one before.
    group->setExclusive(true);
    QFont small = font();
    small.setPointSize(7);
    for (int i = 0; i < clipholders::kCount; ++i) {
        // The caption is more than a label: holderButtonClick reads the holder number back from
        // it. Index 12 gets the caption "13" and goes to row 1, column 2.
        QToolButton* button = speedButton(ToolBar1, "", QString::number(i + 1));
        button->setObjectName(QStringLiteral("ToolButton%1").arg(i + 1));
        button->setFont(small);
        button->setCheckable(true);
        button->setMinimumWidth(22);
        group->addButton(button);
        grid->addWidget(button, i / 10, i % 10);
        holderButtons[i] = button;
        connect(button, &QToolButton::clicked, this, [this, button] { holderButtonClick(button); });
    }
    numbers->addWidget(ToolBar1);
    numbers->addStretch(1);
    row->addLayout(numbers);
    column->addLayout(row);

    auto* commands = new QGridLayout;
    commands->setSpacing(2);
    Replbut = holderCommand(Panel19, "Replbut", tr("Paste File"));
    Button3 = holderCommand(Panel19, "Button3", tr("Copy File"));
    Button4 = holderCommand(Panel19, "Button4", tr("Delete File"));
    Button5 = holderCommand(Panel19, "Button5", tr("Browse All"));
    Button2 = holderCommand(Panel19, "Button2", tr("Done"));
    commands->addWidget(Replbut, 0, 0);
    commands->addWidget(Button3, 0, 1);
    commands->addWidget(Button4, 0, 2);
    commands->addWidget(Button5, 1, 0);
    commands->addWidget(Button2, 1, 2);
    column->addLayout(commands);
    // The panel belongs to no layout of the main window, so nothing else would give it a size that
    // fits its contents.
    Panel19->resize(Panel19->sizeHint());
    Panel19->move(400, 100);
    Panel19->hide();
}

// Both the tool button and the menu item open the panel. The commands read clpnumber when pressed,
// so they act on the holder chosen last.
void MainWindow::connectHolderCommands()
{
    connect(SpeedButton49, &QToolButton::clicked, this, &MainWindow::showHolderPanel);
    connect(ExtraClipboardHolders1, &QAction::triggered, this, &MainWindow::showHolderPanel);
    connect(Replbut, &QPushButton::clicked, this, [this] {
        Label21->setText(QStringLiteral("Number: %1").arg(clpnumber));
        putclpProp(clpnumber);
    });
    connect(Button3, &QPushButton::clicked, this, [this] { getclpProp(clpnumber); });
    connect(Button4, &QPushButton::clicked, this, &MainWindow::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &MainWindow::Button5Click);
    connect(Button2, &QPushButton::clicked, this, &MainWindow::Button2Click);
}

// Shows holder n without touching the clipboard. The label is taken from clpnumber, not from n, so
// callers set clpnumber to the same holder first, as holderButtonClick does.
void MainWindow::showclpProp(int n)
{
    Label21->setText(QStringLiteral("Number: %1").arg(clpnumber));
    platform::ui::letRun();
    const QString file = clipholders::filePath(n);
    // A holder without a file gives a null picture, which becomes the blank one below.
    const QImage picture = QFile::exists(file) ? platform::readBmp(file) : QImage();
    // A damaged holder file shows as an empty holder; the file stays for the user.
    Image4->setBitmap(picture.isNull() ? clipholders::blankPicture() : picture);
}

// Clipboard to holder: the picture is shown and then written to the holder's file, replacing what
// was there. If the clipboard has no usable bitmap, both the shown picture and the file stay as
// they were.
void MainWindow::putclpProp(int n)
{
    const platform::ClipboardBitmap clip = platform::readClipboardBitmap();
    if (clip.status != platform::ClipboardBitmap::Status::Ok) {
        clipboardUnavailable(this);
        return;
    }
    Image4->setBitmap(clip.bitmap);
    platform::CodecResult result;
    // The picture is already on show at this point and stays so if the write fails, even though
    // the file does not hold it.
    if (!platform::writeBmp(Image4->bitmap(), clipholders::filePath(n), &result))
        platform::ui::showCannotCreate(this, clipholders::filePath(n), result.message);
}

// Holder file to clipboard. A missing or unreadable file shows the blank picture and leaves the
// clipboard alone; unlike showclpProp, an unreadable file also brings up the codec's message.
void MainWindow::getclpProp(int n)
{
    const QString file = clipholders::filePath(n);
    if (!QFile::exists(file)) {
        Image4->setBitmap(clipholders::blankPicture());
        return;
    }
    platform::CodecResult result;
    const QImage picture = platform::readBmp(file, &result);
    if (picture.isNull()) {
        Image4->setBitmap(clipholders::blankPicture());
        platform::ui::messageBox(this, result.message, tr("Error"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Error);
        return;
    }
    Image4->setBitmap(picture);
    platform::writeClipboardBitmap(picture);
    // The write's outcome is judged by reading the clipboard back: no image there means the
    // picture did not arrive.
    if (QGuiApplication::clipboard()->image().isNull())
        clipboardUnavailable(this);
}

// Empties a holder by writing the blank picture over its file; the file itself is not removed. A
// holder that has no file yet does not get one.
void MainWindow::delclpProp(int n)
{
    Image4->setBitmap(clipholders::blankPicture());
    const QString file = clipholders::filePath(n);
    if (!QFile::exists(file))
        return;
    platform::CodecResult result;
    if (!platform::writeBmp(Image4->bitmap(), file, &result))
        platform::ui::showCannotCreate(this, file, result.message);
}

void MainWindow::holderButtonClick(QToolButton* button)
{
    // The caption names the holder, whatever the button's place on the bar.
    const int n = button->text().toInt();
    // toInt gives 0 for a caption that is not a number, so that is refused here too. This keeps
    // clpnumber within 1 to kCount, which showHolderPanel relies on when it uses clpnumber - 1 as
    // an index.
    if (n < 1 || n > clipholders::kCount)
        return;
    clpnumber = n;
    showclpProp(n);
}

void MainWindow::showHolderPanel()
{
    CoolBar1->show();
    PageControl1->setCurrentWidget(TabSheet1);
    // It lies over the page and its text area, never over the tool pane or the
    // side bar with Undo and Redo, whatever the window's size.
    const QRect area(Splitter1->mapTo(this, QPoint(0, 0)), Splitter1->size());
    // right() is the last pixel inside, hence the + 1. With the area from 60 to 859 and a panel
    // 300 wide, x is held between 60 and 560. If the panel is wider than the area, the outer max
    // wins and it starts at the left edge. Downwards there is no limit, just the top edge is kept.
    Panel19->move(std::max(area.left(), std::min(Panel19->x(), area.right() + 1 - Panel19->width())),
                  std::max(area.top(), Panel19->y()));
    Panel19->show();
    Panel19->raise();
    showclpProp(clpnumber);
    Label21->setText(QStringLiteral("Number: %1").arg(clpnumber));
    // Marks the current holder's button. Checking it from code does not emit clicked, so
    // holderButtonClick does not run and load the picture a second time.
    holderButtons[clpnumber - 1]->setChecked(true);
}

void MainWindow::Button4Click()
{
    const QString question = QStringLiteral("Delete %1?").arg(clipholders::deleteQuestionName(clpnumber));
    // "No", "Cancel" and closing the question without "Yes" leave the holder as it is.
    if (platform::ui::confirm(this, question, platform::ui::Buttons::YesNoCancel) == platform::ui::Answer::Yes)
        delclpProp(clpnumber);
}

void MainWindow::Button5Click()
{
    // The folder is set before the thumbnails are made, so that they come from the holders'
    // folder.
    imageBrowser->folderList->setDirectory(platform::programFolder() + QStringLiteral("clpcache"));
    imageBrowser->show();
    imageBrowser->createThumbnails();
}

void MainWindow::Button2Click()
{
    Panel19->hide();
    // One pixel more and back again makes the window lay itself out anew.
    QList<int> sizes = Splitter1->sizes();
    QList<int> taller = sizes;
    // The splitter must have at least two panes. Sizes of 300 and 100 become 299 and 101 and then
    // go back; a first pane of height 0 stays at 0 rather than going negative.
    taller[1] += 1;
    taller[0] = std::max(0, taller[0] - 1);
    Splitter1->setSizes(taller);
    platform::ui::letRun();
    Splitter1->setSizes(sizes);
    platform::ui::letRun();
}
