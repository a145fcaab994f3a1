// The hold-paste holder: its picture, its menu and its four buttons.
#include "paint/hold_paste_panel.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "app/image_page.h"
#include "model/page.h"
#include "paint/clipboardpicture.h"
#include "paint/clipholders.h"
#include "platform/clipboard.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

// The bitmap in heldPicture is the state that the menu and the buttons share: Hold Paste fills it,
// copying, loading and saving read it, and both Clear commands empty it. The floating clip comes
// through a function, so it is asked for at the moment of the click and not when the panel is
// built.
HoldPastePanel::HoldPastePanel(ImagePage& page, std::function<QImage()> floatingClip,
                               ClipboardUnavailableDialog* const& clipboardUnavailableDialogSlot, QWidget* parent)
    : QGroupBox(tr("Clipboard"), parent),
      page_(page),
      floatingClip_(std::move(floatingClip)),
      clipboardUnavailableDialog_(clipboardUnavailableDialogSlot)
{
    setObjectName(QStringLiteral("holdPastePanel"));
    QFont small = font();
    small.setPointSize(7);
    setFont(small);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(1);

    heldPicture = named(new platform::ImageControl(this), "heldPicture");
    heldPicture->setToolTip(tr("Right Click for menu"));
    heldPicture->setStretch(true);
    heldPicture->setMinimumSize(40, 34);
    // With this policy the control reports a right click through customContextMenuRequested, which
    // is connected below; the menu depends on both.
    heldPicture->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(heldPicture);

    heldPictureMenu = named(new QMenu(this), "heldPictureMenu");
    QAction* copy = heldPictureMenu->addAction(tr("&Copy"));
    copy->setObjectName(QStringLiteral("copyHeldPicture"));
    QAction* load = heldPictureMenu->addAction(tr("&Load as Main Image"));
    load->setObjectName(QStringLiteral("loadHeldPictureAsPage"));
    QAction* clear = heldPictureMenu->addAction(tr("Cle&ar"));
    clear->setObjectName(QStringLiteral("clearHeldPicture"));

    // Gives the four buttons one look: the panel's small font, and a width that grows with the
    // grid while the height stays fixed.
    const auto button = [&](const char* name, const QString& caption, const QString& hint) {
        QToolButton* b = speedButton(this, name, caption, hint);
        b->setFont(small);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return b;
    };
    holdPasteButton = button("holdPasteButton", tr("Hold Paste"), tr("Hold Paste"));
    loadButton = button("loadButton", tr("Load"), tr("Load clip as main image"));
    saveButton = button("saveButton", tr("Save"), tr("Save Clipboard"));
    clearButton = button("clearButton", tr("Clear"), tr("New Clipboard"));
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->addWidget(holdPasteButton, 0, 0);
    grid->addWidget(loadButton, 0, 1);
    grid->addWidget(saveButton, 1, 0);
    grid->addWidget(clearButton, 1, 1);
    column->addLayout(grid);

    // The signal reports the place in the picture's own coordinates, while popup() wants a place
    // on the screen.
    connect(heldPicture, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { heldPictureMenu->popup(heldPicture->mapToGlobal(at)); });
    connect(copy, &QAction::triggered, this, &HoldPastePanel::copyToClipboard);
    // The menu entry and the Load button lead to the same method, so both ask about unsaved
    // changes.
    connect(load, &QAction::triggered, this, &HoldPastePanel::loadAsPage);
    connect(clear, &QAction::triggered, this, [this] { heldPicture->clear(); });
    // The holder gets pixels of its own, so later changes to the floating clip do not show in it.
    connect(holdPasteButton, &QToolButton::clicked, this,
            [this] { heldPicture->setBitmap(floatingClip_().copy()); });
    connect(loadButton, &QToolButton::clicked, this, &HoldPastePanel::loadAsPage);
    connect(saveButton, &QToolButton::clicked, this, &HoldPastePanel::saveAsBitmap);
    connect(clearButton, &QToolButton::clicked, this, [this] { heldPicture->clear(); });
}

// An empty holder hands nothing on: the clipboard, the page and the user's
// files stay as they are.
void HoldPastePanel::copyToClipboard()
{
    if (heldPicture->bitmap().isNull())
        return;
    // The write is checked by reading the clipboard back: if no image comes out, the user gets the
    // notice instead of a silent failure.
    platform::writeClipboardBitmap(heldPicture->bitmap());
    if (QGuiApplication::clipboard()->image().isNull())
        clipboardEmptyNotice(*clipboardUnavailableDialog_);
}

void HoldPastePanel::loadAsPage()
{
    if (heldPicture->bitmap().isNull())
        return;
    // The page and its undo copy are both replaced, so an unsaved page is
    // offered for saving first.
    if (!page_.askToSaveChanges())
        return;
    // A copy again, so that drawing on the page leaves the held picture as it was and it can be
    // loaded a second time.
    page_.pageView()->setBitmap(heldPicture->bitmap().copy());
    // The held picture may differ in size from the page it replaces, so the refit has to follow
    // the new bitmap.
    page_.refitPage();
    page_.page().change(Page::Undo::Keep); // a page made from the holder counts as changed
}

void HoldPastePanel::saveAsBitmap()
{
    if (heldPicture->bitmap().isNull())
        return;
    const QString chosen = platform::ui::getSaveFileName(window(), tr("Save Clipboard"), QStringLiteral("*.BMP"),
                                                         QStringLiteral("Windows Bitmap (*.BMP)|*.bmp"));
    // No name chosen means nothing is written and no message is shown.
    if (chosen.isEmpty())
        return;
    platform::CodecResult result;
    // The name passes through bitmapSaveName both for writing and for the message, so a failure is
    // reported under the name that was really tried, along with the codec's own reason.
    if (!platform::writeBmp(heldPicture->bitmap(), clipholders::bitmapSaveName(chosen), &result))
        platform::ui::showCannotCreate(window(), clipholders::bitmapSaveName(chosen), result.message);
}
