/*
 * Stacks one radio button per text and keeps them in list order, so a button's place in buttons_
 * is the index used for reading, setting and signalling.
 */
#include "platform/radiogroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace platform {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent)
{
    auto* layout = new QVBoxLayout(this);
    for (const QString& text : items) {
        auto* button = new QRadioButton(text, this);
        layout->addWidget(button);
        const int index = int(buttons_.size());
        // Changing the choice toggles two buttons, the old one off and the new one on; only the
        // latter is reported.
        connect(button, &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                emit itemChosen(index);
        });
        buttons_ << button;
    }
}

int RadioGroup::itemIndex() const
{
    for (int i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked())
            return i;
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    // An index out of range is ignored, so -1 does not clear the choice.
    if (index >= 0 && index < buttons_.size())
        buttons_[index]->setChecked(true);
}

} // namespace platform
