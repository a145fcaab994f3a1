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
#include "app/windows.h"
#include "browser/pastestamp.h"
#include "browser/image_browser.h"
#include "browser/selectionframe.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

PastePositioner::PastePositioner(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pastePositioner"));
    setWindowTitle(QStringLiteral("Paste positioner"));

    auto* grid = new QGridLayout;
    build(this, grid, 200, 200);
    grid->setColumnStretch(1, 1);
    chktransp = named(new QCheckBox(QStringLiteral("Transparent"), this), QStringLiteral("chktransp"));
    chktransp->setChecked(true);
    chkpasted = named(new QCheckBox(this), QStringLiteral("chkpasted"));
    chkpasted->hide();
    BitBtn1 = named(new QPushButton(QStringLiteral("Stamp it"), this), QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Paste at this location and size"));
    BitBtn2 = named(new QPushButton(QStringLiteral("Done"), this), QStringLiteral("BitBtn2"));
    BitBtn3 = named(new QPushButton(QStringLiteral("Undo"), this), QStringLiteral("BitBtn3"));

    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(chktransp);
    column->addWidget(new QLabel(QStringLiteral("Bottom left pixel "), this));
    column->addWidget(new QLabel(QStringLiteral("is transparent color"), this));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {BitBtn1, BitBtn3, BitBtn2})
        buttons->addWidget(button);
    column->addLayout(buttons);
    column->addStretch(1);
    setMinimumSize(minimumSizeHint());
    resize(sizeHint());

    connectSteps(this);
    for (QSpinBox* box : {spleft, sptop, spwid, sphit})
        connect(box, &QSpinBox::valueChanged, this, &PastePositioner::placePaste);
    connect(BitBtn1, &QPushButton::clicked, this, &PastePositioner::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &PastePositioner::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &PastePositioner::BitBtn3Click);

    applyIcons(this);
    platform::setStayOnTop(this);
    placeWindow();
}

void PastePositioner::placeWindow()
{
    move(platform::screenSize().width() - frameGeometry().width(), 100);
}

QPoint PastePositioner::pictureCorner() const
{
    return imageBrowser->Image1->mapFrom(imageBrowser->ScrollBox1->viewport(), QPoint(spleft->value(), sptop->value()));
}

void PastePositioner::placePaste()
{
    if (!imageBrowser)
        return;
    // The paste keeps its last size through sizes it cannot have.
    QRect paste = imageBrowser->clpmap1->geometry();
    paste.moveTopLeft(pictureCorner());
    if (spwid->value() >= 1)
        paste.setWidth(spwid->value());
    if (sphit->value() >= 1)
        paste.setHeight(sphit->value());
    imageBrowser->clpmap1->setGeometry(paste);
    imageBrowser->clpshape->setGeometry(paste.adjusted(-2, -2, 2, 2));
}

void PastePositioner::BitBtn1Click()
{
    const QSize size(spwid->value(), sphit->value());
    if (size.width() < 1 || size.height() < 1 || imageBrowser->clpmap1->bitmap().isNull())
        return;
    imageBrowser->clpshape->hide();
    imageBrowser->clpmap1->setBitmap(pastestamp::stampSized(imageBrowser->clpmap1->bitmap(), size));
    if (imageBrowser->Image1->pictureKind() == platform::ImageControl::PictureKind::Gif)
        imageBrowser->cnvtbit();
    pastestamp::stampOnto(imageBrowser->Image1->bitmap(), pictureCorner(), imageBrowser->clpmap1->bitmap(),
                          chktransp->isChecked());
    imageBrowser->Image1->update();
    platform::ui::letRun();
    chkpasted->setChecked(true);
}

void PastePositioner::BitBtn3Click()
{
    if (shownPicture_.isNull())
        return;
    imageBrowser->Image1->setBitmap(shownPicture_);
    imageBrowser->Image1->update();
    platform::ui::letRun();
}

void PastePositioner::BitBtn2Click()
{
    if (chkpasted->isChecked()) {
        if (informationDialog->mbox(QStringLiteral("Save image?"), QString(), QString(), QString(), QString(),
                            InformationDialog::YesNo) == 0)
            imageBrowser->butsaveClick();
        if (informationDialog->mbox(QStringLiteral("Save Clip?"), QString(), QString(), QString(), QString(),
                            InformationDialog::YesNo) == 0)
            dosaveclip();
    }
    imageBrowser->clpshape->hide();
    imageBrowser->clpmap1->clear();
    imageBrowser->clpmap1->hide();
    close();
}

void PastePositioner::dosaveclip()
{
    const QString chosen = platform::ui::getSaveFileName(this, QString(), QStringLiteral("tempclip.bmp"),
                                                         QStringLiteral("Bitmaps (*.bmp)|*.bmp"));
    if (chosen.isEmpty())
        return;
    platform::CodecResult result;
    if (!platform::writeBmp(imageBrowser->clpmap1->bitmap(), chosen, &result))
        platform::ui::messageBox(this, result.message, QStringLiteral("Error"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Error);
}

void PastePositioner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeWindow();
    if (isMinimized())
        showNormal();
    if (event->spontaneous())
        return; // back from the task bar: the paste stays as it was
    beginPaste();
}

void PastePositioner::startPaste()
{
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
    chkpasted->setChecked(false);
    shownPicture_ = imageBrowser->Image1->bitmap().copy();
    // The boxes start from the pasted picture itself: the frame around it is
    // only placed by "Paste into image", and "Stamp it" then needs no typing.
    const QSize pasted = imageBrowser->clpmap1->bitmap().size();
    spleft->setValue(0);
    sptop->setValue(0);
    spwid->setValue(pasted.width());
    sphit->setValue(pasted.height());
    placePaste();
    followBoxes();
}
