// Name and count rules of the in-between frame maker, apart from its window.
#pragma once

#include <QString>

namespace inbetween {

// folder + "/" + series + the frame number text + ".bmp".
QString framePath(const QString& folder, const QString& series, int counter);

// Whether any frame numbered first..last (both included) already exists.
bool anyFrameExists(const QString& folder, const QString& series, int first, int last);

// The series letter one step up (toward z) or down (toward a); it stays at
// either end, and any text that is not one of a..z becomes a.
QString stepSeriesLetter(const QString& text, bool up);

// Pass i blends picture i of one list with picture i + 1 of the other, so a
// pass needs both; lists of equal length give count - 1 passes.
int movingPasses(int movingCount, int singleCount);

} // namespace inbetween
