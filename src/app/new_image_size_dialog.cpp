#include "app/new_image_size_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "app/newimagesize.h"
#include "app/updown.h"
#include "platform/radiogroup.h"
#include "platform/screenplace.h"
#include "platform/ui/named.h"

namespace {

using platform::ui::named;

} // namespace

NewImageSizeDialog::NewImageSizeDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("newImageSizeDialog"));
    setWindowTitle(QStringLiteral("New Image Size"));

    SpinEdit1 = named(new QSpinBox(this), "SpinEdit1");
    SpinEdit2 = named(new QSpinBox(this), "SpinEdit2");
    for (QSpinBox* field : {SpinEdit1, SpinEdit2}) {
        field->setRange(0, newimagesize::maxField);
        field->hide(); // the edit boxes show and take the numbers
    }
    SpinEdit1->setValue(640);
    SpinEdit2->setValue(480);
    Edit4 = named(new QLineEdit(QStringLiteral("640"), this), "Edit4");
    Edit5 = named(new QLineEdit(QStringLiteral("480"), this), "Edit5");
    UpDown4 = named(new UpDown(Edit4, newimagesize::maxTyped, this), "UpDown4");
    UpDown5 = named(new UpDown(Edit5, newimagesize::maxTyped, this), "UpDown5");

    QStringList captions;
    for (const newimagesize::Preset& preset : newimagesize::presets)
        captions << QString::fromLatin1(preset.caption);
    RadioButton1 = named(new platform::RadioGroup(QStringLiteral("Standard Image and Movie Frame Sizes"),
                                                  captions, this),
                         "RadioButton1");
    RadioButton1->setItemIndex(4);
    const QList<QRadioButton*> items = RadioButton1->findChildren<QRadioButton*>();
    for (int i = 0; i < items.size(); ++i)
        connect(items[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                RadioButton1Click(i);
        });

    Button1 = named(new QPushButton(QStringLiteral("OK"), this), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("Cancel"), this), "Button2");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &NewImageSizeDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(RadioButton1, 0, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Width"), this), 1, 0);
    grid->addWidget(Edit4, 1, 1);
    grid->addWidget(UpDown4, 1, 2);
    grid->addWidget(new QLabel(tr("Height"), this), 2, 0);
    grid->addWidget(Edit5, 2, 1);
    grid->addWidget(UpDown5, 2, 2);
    auto* answer = new QHBoxLayout;
    answer->addStretch();
    answer->addWidget(Button1);
    answer->addWidget(Button2);
    grid->addLayout(answer, 3, 0, 1, 4);

    platform::centreOnScreen(this);
}

void NewImageSizeDialog::RadioButton1Click(int item)
{
    const newimagesize::Preset& preset = newimagesize::presets[item];
    SpinEdit1->setValue(preset.width);
    SpinEdit2->setValue(preset.height);
    Edit4->setText(QString::number(preset.width));
    Edit5->setText(QString::number(preset.height));
}

void NewImageSizeDialog::Button1Click()
{
    SpinEdit1->setValue(newimagesize::acceptedSide(Edit4->text(), SpinEdit1->value()));
    SpinEdit2->setValue(newimagesize::acceptedSide(Edit5->text(), SpinEdit2->value()));
    accept();
}
