// The faded transparent paste: the page under the clip's pixels moves a fixed
// share of the way towards them, so the clip shows through lightly.
#pragma once

#include <QImage>
#include <QPoint>

// Each page pixel under a non-white clip pixel (clip at `at`) moves
// intensity/241 of the way towards that clip pixel; the rest stays.
void fadeClipIntoPage(QImage& page, QPoint at, const QImage& clip, int intensity);
