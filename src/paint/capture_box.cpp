#include "paint/capture_box.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "animation/framename.h"
#include "app/buttonicons.h"
#include "app/main_window.h"
#include "app/updown.h"
#include "app/windows.h"
#include "paint/capturebox.h"
#include "paint/captureframe.h"
#include "platform/clipboard.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

// A spin edit changed only by its arrows: its text cannot be typed into.
QSpinBox* arrowsOnlySpin(QWidget* parent, const char* name, int low, int high, int value)
{
    auto* box = named(new QSpinBox(parent), QString::fromLatin1(name));
    box->setRange(low, high);
    box->setValue(value);
    if (auto* text = box->findChild<QLineEdit*>())
        text->setReadOnly(true);
    return box;
}

} // namespace

CaptureBox::CaptureBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("captureBox"));
    setWindowTitle(QStringLiteral("Capture Box"));

    spleft = arrowsOnlySpin(this, "spleft", -2000, 10000, 0);
    sptop = arrowsOnlySpin(this, "sptop", -2000, 10000, 0);
    spwid = arrowsOnlySpin(this, "spwid", -2000, 2000, 200);
    sphit = arrowsOnlySpin(this, "sphit", -2000, 2000, 200);
    CheckBox1 = named(new QCheckBox(QStringLiteral("X 2"), this), QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(QStringLiteral("Increment/Decrement by 2"));
    CheckBox2 = named(new QCheckBox(QStringLiteral("X 10"), this), QStringLiteral("CheckBox2"));
    Edit1 = named(new QLineEdit(QStringLiteral("clip"), this), QStringLiteral("Edit1"));
    Edit4 = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("Edit4"));
    UpDown1 = named(new UpDown(Edit4, 10000, this), QStringLiteral("UpDown1"));
    SpinEdit5 = named(new QSpinBox(this), QStringLiteral("SpinEdit5"));
    SpinEdit5->setRange(0, std::numeric_limits<int>::max());
    SpinEdit5->hide();
    Label1 = named(new QLabel(QStringLiteral(".bmp"), this), QStringLiteral("Label1"));
    BitBtn1 = named(new QPushButton(QStringLiteral("Capture to the clipboard"), this), QStringLiteral("BitBtn1"));
    BitBtn3 = named(new QPushButton(QStringLiteral("Capture the area to disk"), this), QStringLiteral("BitBtn3"));
    BitBtn2 = named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("BitBtn2"));

    auto* grid = new QGridLayout;
    const struct {
        const char* caption;
        QSpinBox* box;
    } spins[] = {{"Left", spleft}, {"Top", sptop}, {"Width", spwid}, {"Height", sphit}};
    int row = 0;
    for (const auto& s : spins) {
        grid->addWidget(new QLabel(QString::fromLatin1(s.caption), this), row, 0);
        grid->addWidget(s.box, row, 1);
        ++row;
    }
    auto* steps = new QHBoxLayout;
    steps->addWidget(CheckBox1);
    steps->addWidget(CheckBox2);
    steps->addStretch(1);
    grid->addLayout(steps, row++, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Filename Prefix"), this), row, 0);
    grid->addWidget(Edit1, row++, 1);
    auto* frame = new QHBoxLayout;
    frame->setSpacing(2);
    frame->addWidget(Edit4, 1);
    frame->addWidget(UpDown1);
    frame->addWidget(Label1);
    grid->addWidget(new QLabel(QStringLiteral("frame "), this), row, 0);
    grid->addLayout(frame, row++, 1);
    grid->setColumnStretch(1, 1);

    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(BitBtn1);
    column->addWidget(BitBtn3);
    column->addWidget(BitBtn2);
    column->addStretch(1);
    setMinimumSize(minimumSizeHint());
    resize(sizeHint().expandedTo(QSize(240, 0)));

    connect(spleft, &QSpinBox::valueChanged, this, [this](int v) {
        capturebox::setLeft(box_, v);
        placeBox();
    });
    connect(sptop, &QSpinBox::valueChanged, this, [this](int v) {
        capturebox::setTop(box_, v);
        placeBox();
    });
    connect(spwid, &QSpinBox::valueChanged, this, [this](int v) {
        capturebox::setWidth(box_, v);
        placeBox();
    });
    connect(sphit, &QSpinBox::valueChanged, this, [this](int v) {
        capturebox::setHeight(box_, v);
        placeBox();
    });
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) { setStep(on ? 2 : 1); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool on) { setStep(on ? 10 : 1); });
    connect(Edit4, &QLineEdit::textChanged, this, &CaptureBox::Edit4Change);
    connect(BitBtn1, &QPushButton::clicked, this, &CaptureBox::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &CaptureBox::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);

    applyIcons(this);
    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}

void CaptureBox::setStep(int step)
{
    for (QSpinBox* box : {spleft, sptop, spwid, sphit})
        box->setSingleStep(step);
}

void CaptureBox::placeBox()
{
    if (!mainWindow || !mainWindow->capbox)
        return;
    mainWindow->capbox->setGeometry(box_.translated(mainWindow->ptbox1->pos()));
    mainWindow->capbox->raise();
}

void CaptureBox::Edit4Change()
{
    if (Edit4->text().isEmpty())
        return;
    int value = 0;
    QString checked;
    mainWindow->checkspin(Edit4->text(), value, checked);
    value = std::clamp(value, 0, 10000);
    SpinEdit5->setValue(value);
    const QString shown = QString::number(value);
    if (Edit4->text() != shown)
        Edit4->setText(shown);
}

QImage CaptureBox::capture()
{
    const QRect inner = capturebox::innerArea(box_);
    // The box kept its size through values it could not take; the spin
    // edits show the size that is captured.
    spwid->setValue(inner.width());
    sphit->setValue(inner.height());
    return capturebox::capturedArea(mainWindow->ptbox1->bitmap(), inner);
}

void CaptureBox::BitBtn1Click()
{
    const QImage captured = capture();
    mainWindow->ptbox1->update();
    platform::ui::letRun();
    platform::writeClipboardBitmap(captured);
    if (QGuiApplication::clipboard()->image().isNull())
        platform::ui::messageBox(this, QStringLiteral("Clipboard Unavailable."), QStringLiteral("Clipboard Error"));
}

void CaptureBox::BitBtn3Click()
{
    const QImage captured = capture();
    const QString proposed = Edit1->text() + frameFileName(SpinEdit5->value());
    platform::ui::FileDialogOptions options;
    options.defaultSuffix = QStringLiteral("bmp");
    const QString chosen = platform::ui::getSaveFileName(this, QString(), proposed,
                                                         QStringLiteral("Windows Bitmap (*.BMP)|*.bmp"), nullptr, options);
    if (chosen.isEmpty())
        return;
    platform::CodecResult result;
    if (!platform::writeBmp(captured, chosen, &result)) {
        platform::ui::messageBox(this, result.message, QStringLiteral("Error"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Error);
        return;
    }
    SpinEdit5->setValue(SpinEdit5->value() + 1);
}

void CaptureBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeBox();
    if (mainWindow && mainWindow->capbox)
        mainWindow->capbox->show();
}

void CaptureBox::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised window still counts as open: only a close hides the box.
    if (!event->spontaneous() && mainWindow && mainWindow->capbox)
        mainWindow->capbox->hide();
}
