#include "app/resize_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "app/main_window.h"
#include "app/resizearithmetic.h"
#include "app/updown.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "controls/label3d.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/screenplace.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"

namespace {

using platform::ui::named;

QSize pageSize()
{
    return mainWindow && mainWindow->ptbox1 ? mainWindow->ptbox1->bitmap().size() : QSize();
}

QSize pictureBufferSize()
{
    return imageBrowser && imageBrowser->pictureBox ? imageBrowser->pictureBox->bitmap().size() : QSize();
}

} // namespace

ResizeDialog::ResizeDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("resizeDialog"));
    setWindowTitle(QStringLiteral("Resize"));
    buildControls();
    platform::setStayOnTop(this);
    platform::centreOnScreen(this);

    resized = 0;
    const QSize page = pageSize();
    setFields(page.width(), page.height());
    showFields();

    // Runs its four ticks once at start-up, so the fields settle on the
    // picture buffer's size before anyone opens the window.
    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &ResizeDialog::Timer1Timer);
    Timer1->start();
}

void ResizeDialog::buildControls()
{
    SpinEdit1 = named(new QSpinBox(this), "SpinEdit1");
    SpinEdit2 = named(new QSpinBox(this), "SpinEdit2");
    for (QSpinBox* field : {SpinEdit1, SpinEdit2}) {
        field->setRange(0, resizearithmetic::maxSide);
        field->hide(); // the edit boxes show and take the numbers
    }
    Edit4 = named(new QLineEdit(this), "Edit4");
    Edit1 = named(new QLineEdit(this), "Edit1");
    UpDown4 = named(new UpDown(Edit4, resizearithmetic::maxSide, this), "UpDown4");
    UpDown1 = named(new UpDown(Edit1, resizearithmetic::maxSide, this), "UpDown1");
    connect(Edit4, &QLineEdit::textChanged, this, [this] { sizeTyped(Edit4, SpinEdit1); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { sizeTyped(Edit1, SpinEdit2); });

    widthLabel = named(new TLabel3d(this), "widthLabel");
    widthLabel->setCaption(QStringLiteral("Width"));
    heightLabel = named(new TLabel3d(this), "heightLabel");
    heightLabel->setCaption(QStringLiteral("Height"));
    Label4 = named(new QLabel(QStringLiteral("640"), this), "Label4");
    Label5 = named(new QLabel(QStringLiteral("480"), this), "Label5");

    checknot = named(new QCheckBox(this), "checknot");
    checknot->setChecked(true);
    chkpic = named(new QCheckBox(this), "chkpic");
    checknot->hide();
    chkpic->hide();

    SpeedButton1 = named(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("X 2"));
    SpeedButton2 = named(new QToolButton(this), "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("1 / 2"));
    BitBtn3 = named(new QPushButton(QStringLiteral("Adjust Width Based on Height"), this), "BitBtn3");
    BitBtn4 = named(new QPushButton(QStringLiteral("Adjust Height Based on Width"), this), "BitBtn4");
    BitBtn1 = named(new QPushButton(QStringLiteral("OK"), this), "BitBtn1");
    BitBtn2 = named(new QPushButton(QStringLiteral("Cancel"), this), "BitBtn2");
    BitBtn1->setDefault(true);
    connect(SpeedButton1, &QToolButton::clicked, this, &ResizeDialog::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &ResizeDialog::SpeedButton2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &ResizeDialog::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &ResizeDialog::BitBtn4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    RadioGroup2 = named(new platform::RadioGroup(QStringLiteral("When reducing by half"),
                                                 {QStringLiteral("Best Quality"), QStringLiteral("Speed")},
                                                 this),
                        "RadioGroup2");
    RadioGroup2->setItemIndex(1);
    auto* qualityNote = new QLabel(
        tr("Best Quality keeps the most detail, but not transparency."), this);
    qualityNote->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(widthLabel, 0, 0);
    grid->addWidget(Edit4, 0, 1);
    grid->addWidget(UpDown4, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("WIDTH"), this), 0, 3);
    grid->addWidget(Label4, 0, 4);
    grid->addWidget(heightLabel, 1, 0);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(UpDown1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("HEIGHT"), this), 1, 3);
    grid->addWidget(Label5, 1, 4);
    auto* scale = new QHBoxLayout;
    scale->addWidget(SpeedButton1);
    scale->addWidget(SpeedButton2);
    scale->addStretch();
    grid->addLayout(scale, 2, 0, 1, 5);
    grid->addWidget(BitBtn3, 3, 0, 1, 2);
    grid->addWidget(BitBtn4, 3, 2, 1, 3);
    grid->addWidget(RadioGroup2, 4, 0, 1, 2);
    grid->addWidget(qualityNote, 4, 2, 1, 3);
    auto* answer = new QHBoxLayout;
    answer->addStretch();
    answer->addWidget(BitBtn1);
    answer->addWidget(BitBtn2);
    grid->addLayout(answer, 5, 0, 1, 5);
}

void ResizeDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void ResizeDialog::FormShow()
{
    if (chkpic->isChecked()) {
        const QSize buffer = pictureBufferSize();
        setFields(buffer.width(), buffer.height());
    }
    platform::ui::letRun();
    resized = 0;
    if (checknot->isChecked()) {
        const QSize page = pageSize();
        setFields(page.width(), page.height());
    }
    showFields();
    if (SpinEdit1->value() != 0)
        Label4->setText(Edit4->text());
    if (SpinEdit2->value() != 0)
        Label5->setText(Edit1->text());
    ticks_ = 0;
    if (chkpic->isChecked()) {
        // The picture buffer may still be filling; its size is read again
        // on each tick until it has had time to settle.
        setLocked(true);
        Timer1->start();
    }
}

void ResizeDialog::Timer1Timer()
{
    const QSize buffer = pictureBufferSize();
    setFields(buffer.width(), buffer.height());
    showFields();
    Label4->setText(QString::number(buffer.width()));
    Label5->setText(QString::number(buffer.height()));
    ++ticks_;
    if (ticks_ > 3) {
        setLocked(false);
        Timer1->stop();
    }
}

void ResizeDialog::setLocked(bool locked)
{
    for (QWidget* control : std::initializer_list<QWidget*>{Edit4, Edit1, SpeedButton1, SpeedButton2,
                                                            BitBtn1, BitBtn2})
        control->setEnabled(!locked);
    if (locked)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void ResizeDialog::SpeedButton1Click()
{
    setFields(resizearithmetic::doubled(SpinEdit1->value()),
              resizearithmetic::doubled(SpinEdit2->value()));
    showFields();
}

void ResizeDialog::SpeedButton2Click()
{
    setFields(resizearithmetic::halved(SpinEdit1->value()),
              resizearithmetic::halved(SpinEdit2->value()));
    showFields();
}

void ResizeDialog::BitBtn4Click()
{
    SpinEdit2->setValue(resizearithmetic::heightFromWidth(SpinEdit1->value(), Label4->text().toInt(),
                                                          Label5->text().toInt()));
    showFields();
}

void ResizeDialog::BitBtn3Click()
{
    SpinEdit1->setValue(resizearithmetic::widthFromHeight(SpinEdit2->value(), Label4->text().toInt(),
                                                          Label5->text().toInt()));
    showFields();
}

void ResizeDialog::sizeTyped(QLineEdit* box, QSpinBox* field)
{
    if (box->text().isEmpty())
        return;
    int value = 0;
    QString checked;
    mainWindow->checkspin(box->text(), value, checked);
    value = std::clamp(value, 0, resizearithmetic::maxSide);
    field->setValue(value);
    const QString text = QString::number(value);
    if (box->text() != text)
        box->setText(text);
}

void ResizeDialog::setFields(int width, int height)
{
    SpinEdit1->setValue(width);
    SpinEdit2->setValue(height);
}

void ResizeDialog::showFields()
{
    Edit4->setText(QString::number(SpinEdit1->value()));
    Edit1->setText(QString::number(SpinEdit2->value()));
}
