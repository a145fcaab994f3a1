// The number check of the size and step boxes: a text counts as a number only
// when every character is a decimal digit.
#pragma once

#include <QString>

struct NumberCheck {
    int value = 0;
    QString text;        // the text to show back: the input, or "0" when rejected
    bool rejected = false;
};

// "12a" -> 0 and "0" (rejected); "" -> 0 and "0"; "0042" -> 42 and "0042".
// Callers clamp the value to their own range, so a digit string too long for
// an int saturates rather than wrapping.
NumberCheck checkNumberText(const QString& text);
