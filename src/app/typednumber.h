// Numbers typed as text: a number box takes what it can read, and the text is
// put right, as the user sees it, when it held something else.
#pragma once

#include <QString>

class QLineEdit;
class QSpinBox;

// The number the text holds and the text it should show; a rejected text lets
// the interface run once, so the box shows what was typed before it changes.
void readTypedNumber(const QString& text, int& value, QString& normalised);

// The typed number within 0..high goes to the spin box, which keeps it within
// its own range; the text shows the number taken.
void takeTypedNumber(QLineEdit* edit, QSpinBox* box, int high);
