/*
 * Places a pasted picture over the picture in picform1, stamps it in at the chosen place and size,
 * and offers to save the result. The spin boxes drive placePaste(), which moves the floating paste
 * and its frame; "Stamp it" draws that paste into the picture itself. Each new paste goes through
 * beginPaste(), which keeps a copy of the picture for "Undo" and resets the boxes. picform1 holds
 * the pictures, so it must exist before a paste is begun or stamped.
 */
#include "browser/cappastefrm.h"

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
#include "app/mydialog1.h"
#include "app/windows.h"
#include "browser/pastestamp.h"
#include "browser/picform1.h"
#include "browser/selectionframe.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

Tcappastefrm::Tcappastefrm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cappastefrm"));
    setWindowTitle(QStringLiteral("Paste positioner"));

    auto* grid = new QGridLayout;
    build(this, grid, 200, 200);
    grid->setColumnStretch(1, 1);
    chktransp = named(new QCheckBox(QStringLiteral("Transparent"), this), QStringLiteral("chktransp"));
    chktransp->setChecked(true);
    // Never shown: it serves as a flag that something was stamped. beginPaste() clears it, "Stamp
    // it" sets it and "Done" reads it to decide whether to ask about saving.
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
    // Connected after build() has set the first values, so those do not reach placePaste().
    for (QSpinBox* box : {spleft, sptop, spwid, sphit})
        connect(box, &QSpinBox::valueChanged, this, &Tcappastefrm::placePaste);
    connect(BitBtn1, &QPushButton::clicked, this, &Tcappastefrm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tcappastefrm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tcappastefrm::BitBtn3Click);

    applyIcons(this);
    platform::setStayOnTop(this);
    placeWindow();
}

void Tcappastefrm::placeWindow()
{
    // Against the right edge of the screen, 100 down: a window 240 wide on a 1920 screen goes to x
    // 1680. showEvent() repeats this because the width of the window frame may not be known before
    // the window is shown.
    move(platform::screenSize().width() - frameGeometry().width(), 100);
}

QPoint Tcappastefrm::pictureCorner() const
{
    // The boxes count from the corner of the visible part, so scrolling has to be added: with the
    // picture scrolled 50 to the right, Left 10 is x 60 in the picture. The floating paste and the
    // stamp both take their corner from here, which keeps them together.
    return picform1->Image1->mapFrom(picform1->ScrollBox1->viewport(), QPoint(spleft->value(), sptop->value()));
}

void Tcappastefrm::placePaste()
{
    if (!picform1)
        return;
    // The paste keeps its last size through sizes it cannot have.
    QRect paste = picform1->clpmap1->geometry();
    paste.moveTopLeft(pictureCorner());
    if (spwid->value() >= 1)
        paste.setWidth(spwid->value());
    if (sphit->value() >= 1)
        paste.setHeight(sphit->value());
    picform1->clpmap1->setGeometry(paste);
    // The frame lies 2 pixels outside the paste on each side: a 200 x 200 paste has a 204 x 204
    // frame.
    picform1->clpshape->setGeometry(paste.adjusted(-2, -2, 2, 2));
}

void Tcappastefrm::BitBtn1Click()
{
    const QSize size(spwid->value(), sphit->value());
    if (size.width() < 1 || size.height() < 1 || picform1->clpmap1->bitmap().isNull())
        return;
    picform1->clpshape->hide();
    // The resized picture replaces the clip, so "Save Clip?" writes the clip at its stamped size,
    // and a further stamp starts from this one.
    picform1->clpmap1->setBitmap(pastestamp::stampSized(picform1->clpmap1->bitmap(), size));
    // A GIF is converted before bitmap() is asked for, since the stamp is drawn into that bitmap.
    if (picform1->Image1->pictureKind() == platform::ImageControl::PictureKind::Gif)
        picform1->cnvtbit();
    pastestamp::stampOnto(picform1->Image1->bitmap(), pictureCorner(), picform1->clpmap1->bitmap(),
                          chktransp->isChecked());
    picform1->Image1->update();
    platform::ui::letRun();
    chkpasted->setChecked(true);
}

// Goes back to the copy beginPaste() took, so it removes every stamp made since then and not just
// the last.
void Tcappastefrm::BitBtn3Click()
{
    if (shownPicture_.isNull())
        return;
    picform1->Image1->setBitmap(shownPicture_);
    picform1->Image1->update();
    platform::ui::letRun();
}

void Tcappastefrm::BitBtn2Click()
{
    // An answer of 0 is taken as yes. Both questions come before the clip is cleared below,
    // because dosaveclip() still needs its bitmap.
    if (chkpasted->isChecked()) {
        if (mydialog1->mbox(QStringLiteral("Save image?"), QString(), QString(), QString(), QString(),
                            Tmydialog1::YesNo) == 0)
            picform1->butsaveClick();
        if (mydialog1->mbox(QStringLiteral("Save Clip?"), QString(), QString(), QString(), QString(),
                            Tmydialog1::YesNo) == 0)
            dosaveclip();
    }
    picform1->clpshape->hide();
    picform1->clpmap1->clear();
    picform1->clpmap1->hide();
    close();
}

void Tcappastefrm::dosaveclip()
{
    const QString chosen = platform::ui::getSaveFileName(this, QString(), QStringLiteral("tempclip.bmp"),
                                                         QStringLiteral("Bitmaps (*.bmp)|*.bmp"));
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty())
        return;
    platform::CodecResult result;
    if (!platform::writeBmp(picform1->clpmap1->bitmap(), chosen, &result))
        platform::ui::messageBox(this, result.message, QStringLiteral("Error"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Error);
}

void Tcappastefrm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeWindow();
    if (isMinimized())
        showNormal();
    if (event->spontaneous())
        return; // back from the task bar: the paste stays as it was
    beginPaste();
}

void Tcappastefrm::startPaste()
{
    // show() leads to showEvent(), which begins the paste; calling beginPaste() here as well would
    // run it twice.
    if (!isVisible()) {
        show();
        return;
    }
    // Already open for an earlier paste: the new picture starts afresh.
    beginPaste();
    raise();
    activateWindow();
}

void Tcappastefrm::beginPaste()
{
    chkpasted->setChecked(false);
    // A separate copy, so that stamps drawn into the picture do not reach what "Undo" restores.
    shownPicture_ = picform1->Image1->bitmap().copy();
    // The boxes start from the pasted picture itself: the frame around it is
    // only placed by "Paste into image", and "Stamp it" then needs no typing.
    const QSize pasted = picform1->clpmap1->bitmap().size();
    spleft->setValue(0);
    sptop->setValue(0);
    spwid->setValue(pasted.width());
    sphit->setValue(pasted.height());
    // setValue() signals only a change, so a paste of the same size at 0, 0 would not be placed
    // without this call.
    placePaste();
    followBoxes();
}
