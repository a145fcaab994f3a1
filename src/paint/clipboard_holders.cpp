// The 20 extra clipboard holders: the holder panel over the Paint tab, and
// the four moves between a holder's file, its picture and the clipboard.
#include "paint/clipboard_holders.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "paint/clipholders.h"
#include "platform/clipboard.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"
#include "platform/localfiles.h"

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

QString numberText(int n)
{
    return QStringLiteral("Number: %1").arg(n);
}

} // namespace

// Builds the panel hidden, with its holder number at 1 and no holder file read yet. The browser
// slot is kept as a reference to the pointer, so a browser made later is seen through it; the slot
// itself must outlive the panel.
ClipboardHolders::ClipboardHolders(ImageBrowser* const& imageBrowserSlot, QWidget* parent)
    : QFrame(parent), imageBrowser_(imageBrowserSlot)
{
    setObjectName(QStringLiteral("clipboardHolders"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);
    auto* title = new QLabel(tr("Extra Clipboards"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);

    auto* row = new QHBoxLayout;
    holderPicture = named(new platform::ImageControl(this), "holderPicture");
    holderPicture->setStretch(true);
    holderPicture->setFixedSize(80, 68);
    // Blank until showOver() reads the current holder's file.
    holderPicture->setBitmap(clipholders::blankPicture());
    row->addWidget(holderPicture);
    auto* numbers = new QVBoxLayout;
    holderNumberLabel = named(new QLabel(this), "holderNumberLabel");
    holderNumberLabel->setText(numberText(currentHolder_));
    numbers->addWidget(holderNumberLabel);
    holderButtonBar = named(new QFrame(this), "holderButtonBar");
    auto* grid = new QGridLayout(holderButtonBar);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* group = new QButtonGroup(holderButtonBar);
    // With checkable buttons in an exclusive group, checking one holder unchecks the one before
    // it.
    group->setExclusive(true);
    QFont small = font();
    small.setPointSize(7);
    // holderButtons is declared with a fixed size of 20, so a larger kCount needs a larger array
    // as well.
    for (int i = 0; i < clipholders::kCount; ++i) {
        QToolButton* button = speedButton(holderButtonBar, "", QString::number(i + 1));
        button->setObjectName(QStringLiteral("holderButton%1").arg(i + 1));
        button->setToolTip(tr("Extra clipboard holder %1").arg(i + 1));
        button->setFont(small);
        button->setCheckable(true);
        button->setMinimumWidth(22);
        group->addButton(button);
        // Ten buttons to a row: i = 12, captioned "13", goes to row 1, column 2.
        grid->addWidget(button, i / 10, i % 10);
        holderButtons[i] = button;
        connect(button, &QToolButton::clicked, this, [this, button] { chooseHolder(button); });
    }
    numbers->addWidget(holderButtonBar);
    numbers->addStretch(1);
    row->addLayout(numbers);
    column->addLayout(row);

    auto* commands = new QGridLayout;
    commands->setSpacing(2);
    pasteFileButton = holderCommand(this, "pasteFileButton", tr("Paste File"));
    copyFileButton = holderCommand(this, "copyFileButton", tr("Copy File"));
    deleteFileButton = holderCommand(this, "deleteFileButton", tr("Delete File"));
    browseAllButton = holderCommand(this, "browseAllButton", tr("Browse All"));
    doneButton = holderCommand(this, "doneButton", tr("Done"));
    commands->addWidget(pasteFileButton, 0, 0);
    commands->addWidget(copyFileButton, 0, 1);
    commands->addWidget(deleteFileButton, 0, 2);
    commands->addWidget(browseAllButton, 1, 0);
    commands->addWidget(doneButton, 1, 2);
    column->addLayout(commands);
    resize(sizeHint());
    // A starting place only: showOver() takes it from x() and y() and fits it to the area.
    move(400, 100);
    // A child widget that was not hidden explicitly would appear together with its parent.
    hide();

    connect(pasteFileButton, &QPushButton::clicked, this, [this] {
        holderNumberLabel->setText(numberText(currentHolder_));
        pasteClipboardIntoHolder(currentHolder_);
    });
    connect(copyFileButton, &QPushButton::clicked, this, [this] { copyHolderToClipboard(currentHolder_); });
    connect(deleteFileButton, &QPushButton::clicked, this, &ClipboardHolders::deleteHolderFile);
    connect(browseAllButton, &QPushButton::clicked, this, &ClipboardHolders::browseAllHolders);
    connect(doneButton, &QPushButton::clicked, this, &ClipboardHolders::finish);
}

// Reads the current holder's file again at each call, so the panel shows what is on disk now, then
// fits the panel into the area.
void ClipboardHolders::showOver(const QRect& area)
{
    showHolder(currentHolder_);
    holderNumberLabel->setText(numberText(currentHolder_));
    // Holder n sits at index n - 1. setChecked() does not emit clicked, so chooseHolder() does not
    // run a second time.
    holderButtons[currentHolder_ - 1]->setChecked(true);
    show();
    // Sized for what it shows once shown in the window's own fonts and style.
    resize(sizeHint().expandedTo(minimumSizeHint()));
    // Pulls the panel left when it would pass the right edge: in an area from 0 to 599, a panel
    // 300 wide at x = 400 moves to 599 + 1 - 300 = 300. The left bound is applied last, so a panel
    // wider than the area starts at its left edge. Vertically only the top is bounded.
    move(std::max(area.left(), std::min(x(), area.right() + 1 - width())), std::max(area.top(), y()));
    raise();
}

// Puts the picture in holder n's file on the panel. The number label is taken from currentHolder_
// and not from n, so a caller changing holders must set currentHolder_ first, as chooseHolder()
// does.
void ClipboardHolders::showHolder(int n)
{
    holderNumberLabel->setText(numberText(currentHolder_));
    platform::ui::letRun();
    const QString file = clipholders::filePath(n);
    // A missing file gives a null image, which takes the same path below as a file that cannot be
    // read.
    const QImage picture = platform::localPathExists(file) ? platform::readBmp(file) : QImage();
    // A damaged holder file shows as an empty holder; the file stays for the user.
    holderPicture->setBitmap(picture.isNull() ? clipholders::blankPicture() : picture);
}

// Replaces the holder's picture, on the panel and in its file, with the clipboard's. When the
// clipboard gives no bitmap, both stay as they were.
void ClipboardHolders::pasteClipboardIntoHolder(int n)
{
    const platform::ClipboardBitmap clip = platform::readClipboardBitmap();
    if (clip.status != platform::ClipboardBitmap::Status::Ok) {
        clipboardUnavailable(window());
        return;
    }
    // The converted picture is both shown and saved, so the panel and the file agree once the
    // write succeeds.
    const QImage picture = platform::toPageBitmap(clip.bitmap);
    holderPicture->setBitmap(picture);
    platform::CodecResult result;
    // The picture is already on the panel here. If the write fails it stays there, and the next
    // showHolder() goes back to whatever the file holds.
    if (!platform::writeBmp(picture, clipholders::filePath(n), &result))
        platform::ui::showCannotCreate(window(), clipholders::filePath(n), result.message);
}

// Reads the file afresh instead of using the picture on the panel. The clipboard is written only
// after a successful read, so an empty or damaged holder leaves its content alone.
void ClipboardHolders::copyHolderToClipboard(int n)
{
    const QString file = clipholders::filePath(n);
    // A holder without a file is simply empty, so this shows blank with no message.
    if (!platform::localPathExists(file)) {
        holderPicture->setBitmap(clipholders::blankPicture());
        return;
    }
    platform::CodecResult result;
    const QImage picture = platform::readBmp(file, &result);
    // The file exists but cannot be read: unlike an empty holder, this is reported, with the
    // reader's own message.
    if (picture.isNull()) {
        holderPicture->setBitmap(clipholders::blankPicture());
        platform::ui::messageBox(window(), result.message, tr("Error"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Error);
        return;
    }
    holderPicture->setBitmap(picture);
    platform::writeClipboardBitmap(picture);
    // Reads the clipboard back to find out whether the picture arrived; a null image means it did
    // not.
    if (QGuiApplication::clipboard()->image().isNull())
        clipboardUnavailable(window());
}

// Empties a holder by writing the blank picture over its file; the file itself is not removed.
// Afterwards the holder therefore counts as present and can still be copied, as a blank picture.
void ClipboardHolders::blankHolder(int n)
{
    const QImage blank = clipholders::blankPicture();
    holderPicture->setBitmap(blank);
    const QString file = clipholders::filePath(n);
    // A holder that never had a file is already empty, and no file is made for it.
    if (!platform::localPathExists(file))
        return;
    platform::CodecResult result;
    if (!platform::writeBmp(blank, file, &result))
        platform::ui::showCannotCreate(window(), file, result.message);
}

void ClipboardHolders::chooseHolder(QToolButton* button)
{
    // The caption names the holder, whatever the button's place on the bar.
    const int n = button->text().toInt();
    // toInt() gives 0 for a caption that is no number, so this check turns that away too. It also
    // keeps currentHolder_ within 1 to kCount, which the index in showOver() relies on.
    if (n < 1 || n > clipholders::kCount)
        return;
    // Must come before showHolder(), which writes the label from currentHolder_.
    currentHolder_ = n;
    showHolder(n);
}

void ClipboardHolders::deleteHolderFile()
{
    const QString question = QStringLiteral("Delete %1?").arg(clipholders::deleteQuestionName(currentHolder_));
    // No and Cancel both leave the holder as it is.
    if (platform::ui::confirm(window(), question, platform::ui::Buttons::YesNoCancel) == platform::ui::Answer::Yes)
        blankHolder(currentHolder_);
}

// The slot must be filled by the time this button can be clicked, as the pointer is used without a
// check.
void ClipboardHolders::browseAllHolders()
{
    // The same folder as in clipholders::filePath(); the two must change together.
    imageBrowser_->showFolder(platform::programFolder() + QStringLiteral("clpcache"));
    imageBrowser_->show();
    imageBrowser_->createThumbnails();
}

void ClipboardHolders::finish()
{
    // Hidden before the signal goes out, so whatever is connected to done() finds the panel
    // already gone.
    hide();
    emit done();
}
