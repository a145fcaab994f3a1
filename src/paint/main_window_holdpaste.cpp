// The hold-paste holder on the paste panel's page "3": a picture kept in
// memory beside the clipboard, taken from the floating clip and handed on to
// the clipboard, the page or a bitmap file.
#include "app/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "app/clipboard_unavailable_dialog.h"
#include "app/framebuilding.h"
#include "app/windows.h"
#include "paint/clipholders.h"
#include "platform/clipboard.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

// Builds the holder inside panelclip along with its menu and buttons. Image9 itself stores the
// held picture: a null bitmap there means the holder is empty, and the copy, load and save
// handlers test for that.
void MainWindow::buildHoldPaste()
{
    auto* inside = new QVBoxLayout(panelclip);
    inside->setContentsMargins(0, 0, 0, 0);
    holdpastebox = named(new QGroupBox(tr("Clipboard"), panelclip), "holdpastebox");
    QFont small = holdpastebox->font();
    small.setPointSize(7);
    holdpastebox->setFont(small);
    inside->addWidget(holdpastebox);
    auto* column = new QVBoxLayout(holdpastebox);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(1);

    Image9 = named(new platform::ImageControl(holdpastebox), "Image9");
    Image9->setToolTip(tr("Right Click for menu"));
    Image9->setStretch(true);
    Image9->setMinimumSize(40, 34);
    // With this policy Qt emits customContextMenuRequested, which opens the menu below; with the
    // default policy the signal would not come.
    Image9->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(Image9);

    holdPasteMenu = named(new QMenu(this), "holdPasteMenu");
    QAction* copy = holdPasteMenu->addAction(tr("&Copy"));
    copy->setObjectName(QStringLiteral("Copy2"));
    QAction* load = holdPasteMenu->addAction(tr("&Load as Main Image"));
    load->setObjectName(QStringLiteral("LoadasMainImage1"));
    QAction* clear = holdPasteMenu->addAction(tr("Cle&ar"));
    clear->setObjectName(QStringLiteral("Clear1"));

    // Gives the four buttons the same small font and lets them share the row's width equally while
    // their height stays fixed.
    const auto button = [&](const char* name, const QString& caption, const QString& hint) {
        QToolButton* b = speedButton(holdpastebox, name, caption, hint);
        b->setFont(small);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return b;
    };
    Button1 = button("Button1", tr("Hold Paste"), tr("Hold Paste"));
    holdLoadButton = button("holdLoadButton", tr("Load"), tr("Load clip as main image"));
    BitBtn46 = button("BitBtn46", tr("Save"), tr("Save Clipboard"));
    BitBtn52 = button("BitBtn52", tr("Clear"), tr("New Clipboard"));
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->addWidget(Button1, 0, 0);
    grid->addWidget(holdLoadButton, 0, 1);
    grid->addWidget(BitBtn46, 1, 0);
    grid->addWidget(BitBtn52, 1, 1);
    column->addLayout(grid);

    // The signal reports the point relative to Image9, while popup expects screen coordinates.
    connect(Image9, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { holdPasteMenu->popup(Image9->mapToGlobal(at)); });
    connect(copy, &QAction::triggered, this, &MainWindow::Copy1Click);
    connect(load, &QAction::triggered, this, &MainWindow::loadHoldPaste);
    connect(clear, &QAction::triggered, this, [this] { Image9->clear(); });
    // A deep copy, so the held picture shares no pixels with the clip and stays as it was when the
    // clip is later changed or turned.
    connect(Button1, &QToolButton::clicked, this, [this] { Image9->setBitmap(clpmap1->bitmap().copy()); });
    connect(holdLoadButton, &QToolButton::clicked, this, &MainWindow::loadHoldPaste);
    connect(BitBtn46, &QToolButton::clicked, this, &MainWindow::BitBtn46Click);
    connect(BitBtn52, &QToolButton::clicked, this, [this] { Image9->clear(); });
}

// Brings the side panel to the hold-paste page: the two other panels are hidden and panelclip is
// shown.
void MainWindow::SpeedButton13Click()
{
    ppanel->hide();
    ppanel2->hide();
    showColorPanel();
    panelclip->show();
    // setChecked does not emit triggered, so marking the menu item does not open the extra
    // holders' panel that is connected to it.
    ExtraClipboardHolders1->setChecked(true);
}

// An empty holder hands nothing on: the clipboard, the page and the user's
// files stay as they are.
void MainWindow::Copy1Click()
{
    if (Image9->bitmap().isNull())
        return;
    platform::writeClipboardBitmap(Image9->bitmap());
    // As in getclpProp, success is judged by whether the clipboard has an image afterwards. The
    // notice is opened with show, so this method does not wait for it to be closed.
    if (QGuiApplication::clipboard()->image().isNull()) {
        clipboardUnavailableDialog->messageLabel->setText(QStringLiteral("Clipboard Not Available or Empty"));
        clipboardUnavailableDialog->show();
    }
}

// Reached from both the menu and the "Load" button. Nothing is replaced until the holder is known
// to have a picture and checktosave has agreed.
void MainWindow::loadHoldPaste()
{
    if (Image9->bitmap().isNull())
        return;
    // The page and its undo copy are both replaced, so an unsaved page is
    // offered for saving first.
    if (!checktosave())
        return;
    // The page gets its own deep copy, so painting on it does not alter the held picture, which
    // can be loaded again.
    ptbox1->setBitmap(Image9->bitmap().copy());
    initpages();
    // Set after initpages, so the loaded picture counts as unsaved whatever initpages does with
    // the flag.
    pagemodified = true;
}

void MainWindow::BitBtn46Click()
{
    if (Image9->bitmap().isNull())
        return;
    const QString chosen = platform::ui::getSaveFileName(this, tr("Save Clipboard"), QStringLiteral("*.BMP"),
                                                         QStringLiteral("Windows Bitmap (*.BMP)|*.bmp"));
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty())
        return;
    platform::CodecResult result;
    // The name goes through bitmapSaveName for the write and again for the message, so an error
    // names the file that was really tried and not what was typed.
    if (!platform::writeBmp(Image9->bitmap(), clipholders::bitmapSaveName(chosen), &result))
        platform::ui::showCannotCreate(this, clipholders::bitmapSaveName(chosen), result.message);
}
