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
        box->setRange(low, high);
        box->setValue(value);
        return box;
    };
    spleft = spin("spleft", -2000, 10000, 0);
    sptop = spin("sptop", -2000, 10000, 0);
    spwid = spin("spwid", -2000, 2000, width);
    sphit = spin("sphit", -2000, 2000, height);
    const struct {
        const char* caption;
        QSpinBox* box;
    } rows[] = {{"Left", spleft}, {"Top", sptop}, {"Width", spwid}, {"Height", sphit}};
    int row = 0;
    for (const auto& r : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(r.caption), window), row, 0);
        grid->addWidget(r.box, row++, 1);
    }
    CheckBox1 = named(new QCheckBox(QStringLiteral("X 2"), window), QStringLiteral("CheckBox1"));
    CheckBox2 = named(new QCheckBox(QStringLiteral("X 10"), window), QStringLiteral("CheckBox2"));
    for (QCheckBox* box : {CheckBox1, CheckBox2})
        box->setToolTip(QStringLiteral("Increment/Decrement by 2"));
    CheckBox2->setChecked(true);
    auto* steps = new QHBoxLayout;
    steps->addWidget(CheckBox1);
    steps->addWidget(CheckBox2);
    steps->addStretch(1);
    grid->addLayout(steps, row, 0, 1, 2);
    followBoxes();
}

void CapboxSpins::connectSteps(QObject* context)
{
    QObject::connect(CheckBox1, &QCheckBox::clicked, context, [this](bool on) {
        if (on)
            CheckBox2->setChecked(false);
        followBoxes();
    });
    QObject::connect(CheckBox2, &QCheckBox::clicked, context, [this](bool on) {
        if (on)
            CheckBox1->setChecked(false);
        followBoxes();
    });
}

void CapboxSpins::followBoxes()
{
    if (CheckBox2->isChecked())
        CheckBox1->setChecked(false);
    const int step = capturebox::browserStep(CheckBox1->isChecked(), CheckBox2->isChecked());
    for (QSpinBox* box : {spleft, sptop, spwid, sphit})
        box->setSingleStep(step);
}
