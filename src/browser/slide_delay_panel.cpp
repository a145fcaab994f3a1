/*
 * Offers the slide delay as a choice of fixed times and as a spin box in milliseconds. The spin
 * box holds the value that counts: picking a time writes into it, and delay() reads it back. The
 * choice does not follow when the arrows change the spin box.
 */
#include "browser/slide_delay_panel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <iterator>

#include "app/buttonicons.h"
#include "platform/radiogroup.h"
#include "platform/ui/named.h"

using platform::ui::named;

SlideDelayPanel::SlideDelayPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("slideDelayPanel"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::Panel);
    auto* delay = new QVBoxLayout(this);
    delayTimesGroup = named(new platform::RadioGroup(QStringLiteral("DelayTimes"),
                                                 {QStringLiteral("1/10th second"), QStringLiteral("1 second"),
                                                  QStringLiteral("2 seconds"), QStringLiteral("3 seconds"),
                                                  QStringLiteral("5 seconds"), QStringLiteral("10 seconds")},
                                                 this),
                        QStringLiteral("delayTimesGroup"));
    // Index 2 is "2 seconds" and has to agree with the 2000 set in the spin box below, since
    // setting the value there does not update the choice.
    delayTimesGroup->setItemIndex(2);
    delay->addWidget(delayTimesGroup);
    slideDelaySpin = named(new QSpinBox(this), QStringLiteral("slideDelaySpin"));
    // The top of the range must reach the longest time offered, 10000, or QSpinBox would cut that
    // value down.
    slideDelaySpin->setRange(0, 10000);
    slideDelaySpin->setSingleStep(100);
    slideDelaySpin->setValue(2000);
    slideDelaySpin->setSuffix(QStringLiteral(" ms"));
    slideDelaySpin->findChild<QLineEdit*>()->setReadOnly(true); // the arrows set it, typing does not
    delay->addWidget(slideDelaySpin);
    delayOkButton = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("delayOkButton"));
    delay->addWidget(delayOkButton);
    applyIcons(this);
    adjustSize();
    hide();

    // OK just hides the panel; there is nothing to apply, as the spin box already holds the delay.
    connect(delayOkButton, &QPushButton::clicked, this, &QWidget::hide);
    for (QRadioButton* item : delayTimesGroup->findChildren<QRadioButton*>())
        connect(item, &QRadioButton::clicked, this, &SlideDelayPanel::pickDelayTime);
}

int SlideDelayPanel::delay() const
{
    return slideDelaySpin->value();
}

void SlideDelayPanel::showAt(int top)
{
    adjustSize();
    move(2, top);
    raise();
    show();
}

void SlideDelayPanel::pickDelayTime()
{
    // In the order of the captions given to delayTimesGroup: item 0, "1/10th second", is 100 ms. A
    // time added to one list needs its entry at the same place in the other.
    static constexpr int kDelays[] = {100, 1000, 2000, 3000, 5000, 10000};
    const int index = delayTimesGroup->itemIndex();
    // With no item chosen or an index past the table, the delay stays as it was.
    if (index >= 0 && index < int(std::size(kDelays)))
        slideDelaySpin->setValue(kDelays[index]);
}
