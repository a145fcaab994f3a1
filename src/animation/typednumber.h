// Number boxes typed as text beside a spin box that holds the number taken.
#pragma once

class QLineEdit;
class QSpinBox;

// The typed number within 0..high goes to the spin box, which keeps it within
// its own range; the text shows the number taken.
void takeTypedNumber(QLineEdit* edit, QSpinBox* box, int high);
