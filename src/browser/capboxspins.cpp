/*
 * Makes four spin boxes and two step boxes in a caller's window and keeps the spin step in line
 * with the ticks. build() has to come first, since the other two methods use the controls it
 * creates; connectSteps() then ties the clicks to followBoxes(), which sets the step.
 */
#include "browser/capboxspins.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "paint/capturebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

void CapboxSpins::build(QWidget* window, QGridLayout* grid, int width, int height)
{
    const auto spin = [window](const char* name, int low, int high, int value) {
        auto* box = named(new QSpinBox(window), QString::fromLatin1(name));
        // The range goes first: a new QSpinBox spans 0 to 99 and would cut a value such as 352
        // down to 99.
        box->setRange(low, high);
        box->setValue(value);
        return box;
    };
    leftSpin = spin("leftSpin", -2000, 10000, 0);
    topSpin = spin("topSpin", -2000, 10000, 0);
    // Zero and negative sizes can be entered, so whoever reads these boxes must test for them.
    widthSpin = spin("widthSpin", -2000, 2000, width);
    heightSpin = spin("heightSpin", -2000, 2000, height);
    const struct {
        const char* caption;
        QSpinBox* box;
    } rows[] = {{"Left", leftSpin}, {"Top", topSpin}, {"Width", widthSpin}, {"Height", heightSpin}};
    // Ends at 4, the row of the step boxes; a caller adds its own rows from 5.
    int row = 0;
    for (const auto& r : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(r.caption), window), row, 0);
        grid->addWidget(r.box, row++, 1);
    }
    stepByTwoBox = named(new QCheckBox(QStringLiteral("X 2"), window), QStringLiteral("stepByTwoBox"));
    stepByTenBox = named(new QCheckBox(QStringLiteral("X 10"), window), QStringLiteral("stepByTenBox"));
    for (QCheckBox* box : {stepByTwoBox, stepByTenBox})
        box->setToolTip(QStringLiteral("Increment/Decrement by 2"));
    stepByTenBox->setChecked(true);
    auto* steps = new QHBoxLayout;
    steps->addWidget(stepByTwoBox);
    steps->addWidget(stepByTenBox);
    steps->addStretch(1);
    grid->addLayout(steps, row, 0, 1, 2);
    followBoxes();
}

void CapboxSpins::connectSteps(QObject* context)
{
    // clicked() comes from the user and not from setChecked(), so unticking the partner does not
    // set off its handler.
    QObject::connect(stepByTwoBox, &QCheckBox::clicked, context, [this](bool on) {
        if (on)
            stepByTenBox->setChecked(false);
        followBoxes();
    });
    QObject::connect(stepByTenBox, &QCheckBox::clicked, context, [this](bool on) {
        if (on)
            stepByTwoBox->setChecked(false);
        followBoxes();
    });
}

void CapboxSpins::followBoxes()
{
    // Both ticked counts as "X 10"; both unticked goes to browserStep() as it is.
    if (stepByTenBox->isChecked())
        stepByTwoBox->setChecked(false);
    const int step = capturebox::browserStep(stepByTwoBox->isChecked(), stepByTenBox->isChecked());
    for (QSpinBox* box : {leftSpin, topSpin, widthSpin, heightSpin})
        box->setSingleStep(step);
}
