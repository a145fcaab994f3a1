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

    jpegLabel = label(this, "jpegLabel", QStringLiteral("JPEG"));
    smallerFilesLabel = label(this, "smallerFilesLabel", QStringLiteral("<-----   Smaller Files Less Quality"));
    betterQualityLabel = label(this, "betterQualityLabel", QStringLiteral("Better Quality Larger Files ------>"));
    qualitySlider = new QSlider(Qt::Horizontal, this);
    qualitySlider->setObjectName(QStringLiteral("qualitySlider"));
    qualitySlider->setRange(10, 100);
    qualitySlider->setTickInterval(2);
    qualitySlider->setTickPosition(QSlider::TicksBelow);
    qualitySlider->setValue(100);
    qualitySlider->setMinimumWidth(240);
    lowestQualityLabel = label(this, "lowestQualityLabel", QStringLiteral("10%"));
    highestQualityLabel = label(this, "highestQualityLabel", QStringLiteral("100%"));
    qualityAdviceLabel = label(this, "qualityAdviceLabel",
                               QStringLiteral("Unless space is at a premium set at 100% for best quality"));
    otherFormatsLabel = label(this, "otherFormatsLabel",
                              QStringLiteral("Save as GIF for smaller file sizes or BMP for best quality"));

    cancelledCheck = new QCheckBox(this);
    cancelledCheck->setObjectName(QStringLiteral("cancelledCheck"));
    cancelledCheck->hide();

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &JpegQualityDialog::acceptQuality);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(cancelButton, &QPushButton::clicked, this, &JpegQualityDialog::cancelSave);

    // Every text whole, at any font: the rows take what their words need.
    auto* column = new QVBoxLayout(this);
    column->addWidget(jpegLabel, 0, Qt::AlignHCenter);
    auto* ends = new QHBoxLayout;
    ends->addWidget(smallerFilesLabel);
    ends->addStretch(1);
    ends->addWidget(betterQualityLabel);
    column->addLayout(ends);
    auto* slider = new QHBoxLayout;
    slider->addWidget(lowestQualityLabel);
    slider->addWidget(qualitySlider, 1);
    slider->addWidget(highestQualityLabel);
    column->addLayout(slider);
    column->addWidget(qualityAdviceLabel);
    column->addWidget(otherFormatsLabel);
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);
    column->addLayout(buttons);
    resize(sizeHint().expandedTo(QSize(345, 202)));

    platform::centreOnScreen(this);
}

void JpegQualityDialog::acceptQuality()
{
    accept();
}

void JpegQualityDialog::cancelSave()
{
    cancelledCheck->setChecked(true);
    reject();
}

int JpegQualityDialog::quality() const
{
    return qualitySlider->value();
}

void JpegQualityDialog::setQuality(int quality)
{
    qualitySlider->setValue(quality);
}

bool JpegQualityDialog::askQuality()
{
    cancelledCheck->setChecked(false);
    // Opened earlier to preset the quality, the window becomes the save's own
    // question. A window takes its modality only as it is shown, so it is
    // shown again where it stands; else the save would wait unseen behind a
    // window that looks unchanged while the page goes on being edited.
    if (isVisible())
        hide();
    exec();
    // Only Cancel marks the save as unwanted: the close box saves as OK does.
    return !cancelledCheck->isChecked();
}
