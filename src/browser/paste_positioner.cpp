/*
 * Runs the small window that moves, sizes and stamps a pasted picture, while the picture and the
 * paste themselves stay in the image browser. Showing the window leads to beginPaste, which keeps
 * a copy of the picture for Undo and sets the boxes to the paste's size. Each change of a box then
 * goes through placePaste to the browser. stamp draws the paste and sets the hidden stampedBox,
 * which finishPaste reads to decide whether to offer saving.
 */
#include "browser/paste_positioner.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/buttonicons.h"
#include "app/information_dialog.h"
#include "browser/pastestamp.h"
#include "browser/image_browser.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

// Both pointers are held by reference, so each use reads the caller's variable as it is then.
// Those variables may be filled after this constructor, but they must outlive the window.
PastePositioner::PastePositioner(ImageBrowser* const& browser, InformationDialog* const& information,
                                  QWidget* parent)
    : QWidget(parent), imageBrowser_(browser), informationDialog_(information)
{
    setObjectName(QStringLiteral("pastePositioner"));
    setWindowTitle(QStringLiteral("Paste positioner"));

    auto* grid = new QGridLayout;
    build(this, grid, 200, 200);
    grid->setColumnStretch(1, 1);
    transparentBox = named(new QCheckBox(QStringLiteral("Transparent"), this), QStringLiteral("transparentBox"));
    transparentBox->setChecked(true);
    stampedBox = named(new QCheckBox(this), QStringLiteral("stampedBox"));
    stampedBox->hide();
    stampButton = named(new QPushButton(QStringLiteral("Stamp it"), this), QStringLiteral("stampButton"));
    stampButton->setToolTip(QStringLiteral("Paste at this location and size"));
    doneButton = named(new QPushButton(QStringLiteral("Done"), this), QStringLiteral("doneButton"));
    undoButton = named(new QPushButton(QStringLiteral("Undo"), this), QStringLiteral("undoButton"));

    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(transparentBox);
    column->addWidget(new QLabel(QStringLiteral("Bottom left pixel "), this));
    column->addWidget(new QLabel(QStringLiteral("is transparent color"), this));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {stampButton, undoButton, doneButton})
        buttons->addWidget(button);
    column->addLayout(buttons);
    column->addStretch(1);
    setMinimumSize(minimumSizeHint());
    resize(sizeHint());

    connectSteps(this);
    for (QSpinBox* box : {leftSpin, topSpin, widthSpin, heightSpin})
        connect(box, &QSpinBox::valueChanged, this, &PastePositioner::placePaste);
    connect(stampButton, &QPushButton::clicked, this, &PastePositioner::stamp);
    connect(doneButton, &QPushButton::clicked, this, &PastePositioner::finishPaste);
    connect(undoButton, &QPushButton::clicked, this, &PastePositioner::undoStamps);

    applyIcons(this);
    platform::setStayOnTop(this);
    placeWindow();
}

// Top right of the screen: with a screen 1920 wide and a frame 300 wide, x is 1620.
void PastePositioner::placeWindow()
{
    move(platform::screenSize().width() - frameGeometry().width(), 100);
}

// The boxes count from another origin than the picture. With boxes at (50, 40) and the picture's
// origin at (10, 10), the corner is (40, 30); it turns negative when the paste starts left of or
// above the picture.
QPoint PastePositioner::pictureCorner() const
{
    return QPoint(leftSpin->value(), topSpin->value()) - imageBrowser_->pictureOrigin();
}

void PastePositioner::placePaste()
{
    // A box may change while the browser's pointer is still null. This check must stay ahead of
    // pictureCorner, which uses the pointer unchecked.
    if (!imageBrowser_)
        return;
    // The paste keeps its last size through sizes it cannot have.
    QRect paste = imageBrowser_->pasteArea();
    // Moving keeps the size, and the width and height set afterwards keep the top-left corner, so
    // the paste grows to the right and downwards.
    paste.moveTopLeft(pictureCorner());
    if (widthSpin->value() >= 1)
        paste.setWidth(widthSpin->value());
    if (heightSpin->value() >= 1)
        paste.setHeight(heightSpin->value());
    imageBrowser_->placePaste(paste);
}

void PastePositioner::stamp()
{
    const QSize size(widthSpin->value(), heightSpin->value());
    if (size.width() < 1 || size.height() < 1 || imageBrowser_->pastedImage().isNull())
        return;
    imageBrowser_->hidePasteFrame();
    // The stretched picture replaces the paste. A later stamp at another size starts from it, so
    // going from 400 to 100 pixels and back does not bring the detail back, and saveClip writes
    // the paste at the size last stamped.
    imageBrowser_->setPastedImage(pastestamp::stampSized(imageBrowser_->pastedImage(), size));
    imageBrowser_->stampPaste(pictureCorner(), transparentBox->isChecked());
    platform::ui::letRun();
    // Stays set through further stamps until beginPaste clears it for the next paste.
    stampedBox->setChecked(true);
}

// Takes back all stamps since beginPaste at once, not just the last one. The kept copy is not used
// up, so stamping and undoing can be repeated.
void PastePositioner::undoStamps()
{
    if (shownPicture_.isNull())
        return;
    imageBrowser_->storePicture(shownPicture_);
    platform::ui::letRun();
}

// An answer of 0 from mbox is taken as yes. The two questions are independent, and without a stamp
// neither is asked.
void PastePositioner::finishPaste()
{
    if (stampedBox->isChecked()) {
        if (informationDialog_->mbox(QStringLiteral("Save image?"), QString(), QString(), QString(), QString(),
                            InformationDialog::YesNo) == 0)
            imageBrowser_->savePicture();
        if (informationDialog_->mbox(QStringLiteral("Save Clip?"), QString(), QString(), QString(), QString(),
                            InformationDialog::YesNo) == 0)
            saveClip();
    }
    // Must follow the questions, since saveClip still reads the pasted picture from the browser.
    imageBrowser_->endPaste();
    close();
}

void PastePositioner::saveClip()
{
    const QString chosen = platform::ui::getSaveFileName(this, QString(), QStringLiteral("tempclip.bmp"),
                                                         QStringLiteral("Bitmaps (*.bmp)|*.bmp"));
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty())
        return;
    platform::CodecResult result;
    if (!platform::writeBmp(imageBrowser_->pastedImage(), chosen, &result))
        platform::ui::messageBox(this, result.message, QStringLiteral("Error"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Error);
}

void PastePositioner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window returns to its corner at each show, including one from the task bar; only the
    // paste is left alone then.
    placeWindow();
    if (isMinimized())
        showNormal();
    if (event->spontaneous())
        return; // back from the task bar: the paste stays as it was
    beginPaste();
}

void PastePositioner::startPaste()
{
    // Showing a hidden window brings showEvent, which calls beginPaste itself, so returning here
    // keeps the paste from being started twice.
    if (!isVisible()) {
        show();
        return;
    }
    // Already open for an earlier paste: the new picture starts afresh.
    beginPaste();
    raise();
    activateWindow();
}

void PastePositioner::beginPaste()
{
    stampedBox->setChecked(false);
    // A deep copy, so that stamps drawn into the browser's picture cannot reach the one kept for
    // Undo.
    shownPicture_ = imageBrowser_->picture().copy();
    // The boxes start from the pasted picture itself: the frame around it is
    // only placed by "Paste into image", and "Stamp it" then needs no typing.
    const QSize pasted = imageBrowser_->pastedImage().size();
    leftSpin->setValue(0);
    topSpin->setValue(0);
    widthSpin->setValue(pasted.width());
    heightSpin->setValue(pasted.height());
    // Setting a box to the value it already has sends no signal. A second paste of the same size
    // with the corner still at 0, 0 would otherwise not be placed.
    placePaste();
    followBoxes();
}
