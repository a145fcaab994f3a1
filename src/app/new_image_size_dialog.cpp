/*
 * Lets the user type an image size or pick a standard one, and keeps the result in two hidden spin
 * boxes. Picking a preset writes both the spin boxes and the visible edits, while typing changes
 * only the edits. OK passes the typed texts through newimagesize::acceptedSide into the spin boxes
 * and then closes the dialog. The chosen size is read from the spin boxes, so typed numbers count
 * only after OK.
 */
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

    widthField = named(new QSpinBox(this), "widthField");
    heightField = named(new QSpinBox(this), "heightField");
    for (QSpinBox* field : {widthField, heightField}) {
        // The range must come before the values below: with the default maximum of 99, both 640
        // and 480 would be cut to 99.
        field->setRange(0, newimagesize::maxField);
        field->hide(); // the edit boxes show and take the numbers
    }
    widthField->setValue(640);
    heightField->setValue(480);
    widthEdit = named(new QLineEdit(QStringLiteral("640"), this), "widthEdit");
    heightEdit = named(new QLineEdit(QStringLiteral("480"), this), "heightEdit");
    // The arrows run up to maxTyped, which is above what the hidden field can hold;
    // acceptTypedSize brings the number down.
    widthUpDown = named(new UpDown(widthEdit, newimagesize::maxTyped, this), "widthUpDown");
    heightUpDown = named(new UpDown(heightEdit, newimagesize::maxTyped, this), "heightUpDown");

    QStringList captions;
    for (const newimagesize::Preset& preset : newimagesize::presets)
        captions << QString::fromLatin1(preset.caption);
    standardSizes = named(new platform::RadioGroup(QStringLiteral("Standard Image and Movie Frame Sizes"),
                                                  captions, this),
                         "standardSizes");
    // Item 4 is the 640x480 preset and matches the starting numbers above. It is selected before
    // the signals are connected, so takeStandardSize does not run for it.
    standardSizes->setItemIndex(4);
    // A button's place in this list is used as its index into presets, so the buttons have to come
    // in caption order.
    const QList<QRadioButton*> items = standardSizes->findChildren<QRadioButton*>();
    for (int i = 0; i < items.size(); ++i)
        connect(items[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                takeStandardSize(i);
        });

    okButton = named(new QPushButton(QStringLiteral("OK"), this), "okButton");
    cancelButton = named(new QPushButton(QStringLiteral("Cancel"), this), "cancelButton");
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &NewImageSizeDialog::acceptTypedSize);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(standardSizes, 0, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Width"), this), 1, 0);
    grid->addWidget(widthEdit, 1, 1);
    grid->addWidget(widthUpDown, 1, 2);
    grid->addWidget(new QLabel(tr("Height"), this), 2, 0);
    grid->addWidget(heightEdit, 2, 1);
    grid->addWidget(heightUpDown, 2, 2);
    auto* answer = new QHBoxLayout;
    answer->addStretch();
    answer->addWidget(okButton);
    answer->addWidget(cancelButton);
    grid->addLayout(answer, 3, 0, 1, 4);

    platform::centreOnScreen(this);
}

// The index is not checked, so it must lie within presets. Fields and edits are written together;
// otherwise OK would read an old text and overwrite the preset.
void NewImageSizeDialog::takeStandardSize(int item)
{
    const newimagesize::Preset& preset = newimagesize::presets[item];
    widthField->setValue(preset.width);
    heightField->setValue(preset.height);
    widthEdit->setText(QString::number(preset.width));
    heightEdit->setText(QString::number(preset.height));
}

// The current field value goes in as the fallback for a number that is out of range. Both fields
// are stored before accept(), because callers read the size once the dialog has closed.
void NewImageSizeDialog::acceptTypedSize()
{
    widthField->setValue(newimagesize::acceptedSide(widthEdit->text(), widthField->value()));
    heightField->setValue(newimagesize::acceptedSide(heightEdit->text(), heightField->value()));
    accept();
}

// Before OK this gives the last preset picked, or 640 x 480, and ignores text typed since.
QSize NewImageSizeDialog::chosenSize() const
{
    return {widthField->value(), heightField->value()};
}
