// Stamping the user's logo, faded, into the bottom-right corner of the page.
#pragma once

#include <QImage>

// The fade amount of each of the five strengths (1 lightest .. 5 darkest).
int logoAmount(int strength);

// Only a page below 200 pixels on both sides is too small for the logo.
bool tooSmallForLogo(const QSize& page);

// The logo, its top-left corner at (W - lw - 21, H - lh - 21), faded into the
// page by amount / (240 + round(c * r / 120)) where c and r count the columns
// and rows to the page's bottom-right corner; white logo pixels fade too.
void logofade(QImage& page, int amount, const QImage& logo);

// The stamp at one of the five strengths; false, and the page untouched, when
// the page is too small for the logo.
bool logopaste(QImage& page, int strength, const QImage& logo);
