#include "app/jpeg_quality_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "platform/screenplace.h"

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

JpegQualityDialog::JpegQualityDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("jpegQualityDialog"));
    setWindowTitle(QStringLiteral("Jpeg Save Image Quality Options"));

    Label1 = label(this, "Label1", QStringLiteral("JPEG"));
    Label2 = label(this, "Label2", QStringLiteral("<-----   Smaller Files Less Quality"));
    Label3 = label(this, "Label3", QStringLiteral("Better Quality Larger Files ------>"));
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(10, 100);
    TrackBar1->setTickInterval(2);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setValue(100);
    TrackBar1->setMinimumWidth(240);
    Label4 = label(this, "Label4", QStringLiteral("10%"));
    Label5 = label(this, "Label5", QStringLiteral("100%"));
    Label6 = label(this, "Label6", QStringLiteral("Unless space is at a premium set at 100% for best quality"));
    Label7 = label(this, "Label7", QStringLiteral("Save as GIF for smaller file sizes or BMP for best quality"));

    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->hide();

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &JpegQualityDialog::BitBtn1Click);
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    connect(BitBtn2, &QPushButton::clicked, this, &JpegQualityDialog::BitBtn2Click);

    // Every text whole, at any font: the rows take what their words need.
    auto* column = new QVBoxLayout(this);
    column->addWidget(Label1, 0, Qt::AlignHCenter);
    auto* ends = new QHBoxLayout;
    ends->addWidget(Label2);
    ends->addStretch(1);
    ends->addWidget(Label3);
    column->addLayout(ends);
    auto* slider = new QHBoxLayout;
    slider->addWidget(Label4);
    slider->addWidget(TrackBar1, 1);
    slider->addWidget(Label5);
    column->addLayout(slider);
    column->addWidget(Label6);
    column->addWidget(Label7);
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch(1);
    column->addLayout(buttons);
    resize(sizeHint().expandedTo(QSize(345, 202)));

    platform::centreOnScreen(this);
}

void JpegQualityDialog::BitBtn1Click()
{
    accept();
}

void JpegQualityDialog::BitBtn2Click()
{
    CheckBox1->setChecked(true);
    reject();
}
