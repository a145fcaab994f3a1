/*
 * Clamps the number read from the text to 0..high, so 250 with a high of 100 becomes 100, and
 * rewrites the text only where it differs.
 */
#include "animation/typednumber.h"

#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

#include "app/numbercheck.h"
#include "platform/ui/letrun.h"

void takeTypedNumber(QLineEdit* edit, QSpinBox* box, int high)
{
    const NumberCheck checked = checkNumberText(edit->text());
    if (checked.rejected)
        platform::ui::letRun();
    const int value = std::clamp(checked.value, 0, high);
    box->setValue(value);
    const QString text = QString::number(value);
    if (edit->text() != text)
        edit->setText(text);
}
