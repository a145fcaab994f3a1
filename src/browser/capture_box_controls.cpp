#include "browser/capture_box_controls.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "animation/framename.h"
#include "app/buttonicons.h"
#include "app/information_dialog.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "paint/capturebox.h"
#include "paint/captureframe.h"
#include "platform/clipboard.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

CaptureBoxControls::CaptureBoxControls(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("captureBoxControls"));
    setWindowTitle(QStringLiteral("Capture Box Controls"));

    auto* grid = new QGridLayout;
    build(this, grid, 352, 288);
    Edit1 = named(new QLineEdit(QStringLiteral("clip"), this), QStringLiteral("Edit1"));
    SpinEdit5 = named(new QSpinBox(this), QStringLiteral("SpinEdit5"));
    SpinEdit5->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    Label1 = named(new QLabel(QStringLiteral(".BMP"), this), QStringLiteral("Label1"));
    grid->addWidget(new QLabel(QStringLiteral("Filename Prefix"), this), 5, 0);
    grid->addWidget(Edit1, 5, 1);
    auto* number = new QHBoxLayout;
    number->addWidget(SpinEdit5, 1);
    number->addWidget(Label1);
    grid->addWidget(new QLabel(QStringLiteral("Frame number"), this), 6, 0);
    grid->addLayout(number, 6, 1);
    grid->setColumnStretch(1, 1);

    BitBtn1 = named(new QPushButton(QStringLiteral("Clipboard"), this), QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Capture to clipboard"));
    BitBtn2 = named(new QPushButton(QStringLiteral("Disk"), this), QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Capture to file"));
    BitBtn3 = named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("BitBtn3"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn3})
        buttons->addWidget(button);

    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(new QLabel(QStringLiteral("Capture to disk, move, capture again, move... "), this));
    column->addWidget(new QLabel(QStringLiteral("to create animation frames"), this));
    column->addLayout(buttons);
    column->addStretch(1);
    setMinimumSize(minimumSizeHint());
    resize(sizeHint());

    connectSteps(this);
    for (QSpinBox* box : {spleft, sptop, spwid, sphit})
        connect(box, &QSpinBox::valueChanged, this, &CaptureBoxControls::placeBox);
    connect(BitBtn1, &QPushButton::clicked, this, &CaptureBoxControls::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &CaptureBoxControls::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);

    applyIcons(this);
    platform::setStayOnTop(this);
    placeWindow();
}

void CaptureBoxControls::placeWindow()
{
    move(platform::screenSize().width() - frameGeometry().width(), 100);
}

void CaptureBoxControls::placeBox()
{
    if (!imageBrowser || !imageBrowser->capbox)
        return;
    // The box keeps its last size through sizes it cannot have.
    QRect box = imageBrowser->capbox->geometry();
    box.moveTopLeft(QPoint(spleft->value() - 2, sptop->value() - 2));
    if (spwid->value() >= 1)
        box.setWidth(spwid->value() + 4);
    if (sphit->value() >= 1)
        box.setHeight(sphit->value() + 4);
    imageBrowser->capbox->setGeometry(box);
    imageBrowser->capbox->raise();
}

QImage CaptureBoxControls::capture() const
{
    if (spwid->value() < 1 || sphit->value() < 1)
        return QImage();
    platform::ImageControl* picture = imageBrowser->Image1;
    const QPoint offset = picture->mapTo(imageBrowser->ScrollBox1->viewport(), QPoint(0, 0));
    const QRect area(spleft->value() - offset.x(), sptop->value() - offset.y(), spwid->value(), sphit->value());
    return capturebox::capturedArea(picture->bitmap(), area);
}

void CaptureBoxControls::BitBtn1Click()
{
    const QImage captured = capture();
    if (captured.isNull())
        return;
    platform::writeClipboardBitmap(captured);
    if (QGuiApplication::clipboard()->image().isNull())
        informationDialog->mbox(QStringLiteral("Clipboard Not Available"), QString(), QString(), QString(), QString(),
                        InformationDialog::OkOnly);
    imageBrowser->setFileListFolder(imageBrowser->fileListFolder());
    close();
}

void CaptureBoxControls::BitBtn2Click()
{
    const QImage captured = capture();
    if (captured.isNull())
        return;
    const QString proposed = Edit1->text() + frameFileName(SpinEdit5->value());
    const QString chosen = platform::ui::getSaveFileName(this, QString(), proposed,
                                                         QStringLiteral("Windows Bitmap (*.BMP)|*.bmp"));
    if (!chosen.isEmpty()) {
        platform::CodecResult result;
        if (platform::writeBmp(captured, chosen, &result))
            SpinEdit5->setValue(SpinEdit5->value() + 1);
        else
            platform::ui::messageBox(this, result.message, QStringLiteral("Error"), platform::ui::Buttons::Ok,
                                     platform::ui::Icon::Error);
    }
    imageBrowser->setFileListFolder(imageBrowser->fileListFolder());
}

void CaptureBoxControls::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeWindow();
    if (isMinimized())
        showNormal();
    if (event->spontaneous())
        return; // back from the task bar: the box stays as it was
    spleft->setValue(0);
    sptop->setValue(0);
    spwid->setValue(352);
    sphit->setValue(288);
    placeBox();
    if (imageBrowser && imageBrowser->capbox)
        imageBrowser->capbox->show();
    followBoxes();
}

void CaptureBoxControls::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised window still counts as open: only a close hides the box.
    if (!event->spontaneous() && imageBrowser && imageBrowser->capbox)
        imageBrowser->capbox->hide();
}
