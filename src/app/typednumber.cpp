/*
 * Reads a number from typed text, limits it, and brings both the spin box and the text box into
 * line with the result.
 */
#include "app/typednumber.h"

#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

#include "app/numbercheck.h"
#include "platform/ui/letrun.h"

void readTypedNumber(const QString& text, int& value, QString& normalised)
{
    const NumberCheck checked = checkNumberText(text);
    value = checked.value;
    normalised = checked.text;
    if (checked.rejected)
        platform::ui::letRun();
}

void takeTypedNumber(QLineEdit* edit, QSpinBox* box, int high)
{
    int typed = 0;
    QString normalised;
    readTypedNumber(edit->text(), typed, normalised);
    // high must not be below 0; with 100, a typed 250 becomes 100.
    const int value = std::clamp(typed, 0, high);
    box->setValue(value);
    const QString text = QString::number(value);
    // Setting equal text again would still move the cursor to the end.
    if (edit->text() != text)
        edit->setText(text);
}
